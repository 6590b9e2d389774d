/*
 * Defines the desktop logging category, which prints from info level up by default.
 */
#include "DesktopLogging.h"

Q_LOGGING_CATEGORY(lcHostDesktop, "zurma.host.desktop", QtInfoMsg)
