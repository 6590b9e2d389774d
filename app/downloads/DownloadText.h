#pragma once

#include <QString>

// How sizes, speeds and times left read on the downloads page.
namespace downloadtext {

// "512B", "1.5KB", "12.3MB", "1.2GB".
QString bytes(qint64 bytes);
// bytes() + "/s"; empty when not moving.
QString speed(double bytesPerSecond);
// "剩余 01:05" (or hours); empty while unknown.
QString timeLeft(qint64 seconds);

} // namespace downloadtext
