#pragma once

#include <QStringList>

// What the player asks of the screen around it. Orientation names:
// "portraitUp", "portraitDown", "landscapeLeft", "landscapeRight"; system
// bars: "top", "bottom".
class ScreenServices
{
public:
    virtual ~ScreenServices() = default;

    // Keeps the screen from blanking while `awake` is true.
    virtual void setKeepAwake(bool awake) = 0;
    // Shows only the listed system bars (none: full screen).
    virtual void setVisibleSystemBars(const QStringList &bars) = 0;
    // Allows only the listed orientations.
    virtual void setAllowedOrientations(const QStringList &orientations) = 0;

    // The services of this session (freedesktop ones by default).
    static ScreenServices *instance();
    // Replaces them (tests); nullptr brings the default back.
    static void setInstance(ScreenServices *services);
};
