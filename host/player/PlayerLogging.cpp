/*
 * Defines the two logging categories; the body one lets through only warnings and above unless
 * logging rules enable more.
 */
#include "PlayerLogging.h"

Q_LOGGING_CATEGORY(lcHostPlayer, "zurma.host.player")
Q_LOGGING_CATEGORY(lcHostPlayerBody, "zurma.host.player.body", QtWarningMsg)
