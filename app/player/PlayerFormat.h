#pragma once

#include <QString>

namespace playerformat {

// Hours, minutes within the hour and seconds, two digits each, joined by
// ":"; the hours are left out while they are 00 (75 s gives "01:15").
// Fractions of a second are dropped; a negative or unknown length reads as zero.
QString formatDuration(double milliseconds);

// A playback speed as the speed sheet writes it: "0.75", "1.0", "1.5", "2.0".
QString formatSpeed(double speed);

} // namespace playerformat
