/*
 * Defines the logging category for watch time.
 */
#include "WatchTimeLogging.h"

// Qt's filter rules match this string, not the C++ name.
Q_LOGGING_CATEGORY(lcWatchTime, "zurma.parental")
