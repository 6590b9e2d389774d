#pragma once

#include <QString>

// Web pages the desktop shows in the default browser: the host opens them
// ("openH5" on the desktop channel).
namespace BrowserPage {

// Asks the host to open `url` (http or https); false when there is nothing
// to open or no engine to ask.
bool open(const QString &url);

} // namespace BrowserPage
