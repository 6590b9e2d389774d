#pragma once

#include "core/Json.h"

#include <QString>

// The send step of statistics events.
class QUROCommonModel
{
public:
    // Completes the event ("pj", "os", "uid", "did" as this platform has
    // them) and sends it to the beacon. Failures are dropped.
    static void report(Json event);

    // The beacon address for a completed event: every entry as key=value&,
    // in map order, values as they are.
    static QString beaconUrl(const Json &event);

    // Adds the platform keys to an event.
    static void complete(Json &event);
};
