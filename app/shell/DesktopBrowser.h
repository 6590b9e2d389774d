#pragma once

#include <QString>

// Web pages in the user's default browser: the host opens them ("openH5" on
// the desktop channel), so the application never starts a program itself.
class DesktopBrowser
{
public:
    // Hands `url` (an http(s) address) to the host. False when there is no host to ask; a host
    // that does not open web pages is logged.
    static bool open(const QString &url);
};
