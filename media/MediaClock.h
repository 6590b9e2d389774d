#pragma once

#include <QString>
#include <QtGlobal>

// A playback time as players show it: "mm:ss", or "hh:mm:ss" from an hour
// on; two digits each. Negative seconds read as zero.
QString formatMediaClock(qint64 seconds);
