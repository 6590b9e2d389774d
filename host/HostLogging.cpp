/*
 * Defines the host's two logging categories, which print from info level up by default.
 */
#include "HostLogging.h"

Q_LOGGING_CATEGORY(lcHostChannel, "zurma.host", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHostNet, "zurma.host.net", QtInfoMsg)
