#pragma once

#include <QtGlobal>

// Desktop/mobile switches. Both are true exactly on macOS, Windows and Linux.
namespace platformview {
constexpr bool isDesktopApp =
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    false;
#else
    true;
#endif
} // namespace platformview

namespace messagecenter {
constexpr bool isDeskTop = platformview::isDesktopApp;
} // namespace messagecenter

