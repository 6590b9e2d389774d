#include "HostLogging.h"

Q_LOGGING_CATEGORY(lcHostChannel, "zurma.host", QtInfoMsg)
