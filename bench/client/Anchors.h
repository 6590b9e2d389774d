#pragma once

#include <QSize>
#include <QString>

#include <optional>

// What users would pick instead, measured the same way: the mpv command-line
// player and a headless Chromium. Nothing when the program is not installed.
namespace anchors {

bool installed(const QString &program);
// mpv: process start to its first decoded frame (it exits after it).
std::optional<double> mpvFirstFrameSeconds(const QString &url);
// mpv playing in a window of `size`: CPU seconds per second of playback.
std::optional<double> mpvPlaybackCpu(const QString &url, QSize size, int seconds);

struct BrowserRun
{
    double seconds = 0; // process start to the screenshot written
    double peakRssMb = 0; // all its processes together
};
// Headless Chromium: start, load the page, screenshot at 1280x800, exit.
std::optional<BrowserRun> chromiumScreenshot(const QString &url);

} // namespace anchors
