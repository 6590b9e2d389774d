#pragma once

#include "ParentalGuard.h"

#include <QString>

// What the guard's state reads as, for every window that shows it (App's
// rest screen and the host's player window).
namespace guardwording {
QString reason(ParentalGuard::Reason reason);
// One line on a player while playback is held; empty when it is not.
QString heldLine(const ParentalGuard &guard);
} // namespace guardwording
