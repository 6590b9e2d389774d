#pragma once

#include <QString>

// Lower-case operating-system name as the platform reports it:
// "macos", "windows", "linux", "android" or "ios".
QString operatingSystemName();
