/*
 * Defines lcMpv with debug messages off by default.
 */
#include "media/MediaLogging.h"

Q_LOGGING_CATEGORY(lcMpv, "zurma.mpv", QtInfoMsg)
