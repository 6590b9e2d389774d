/*
 * Defines the category once, for sources that include the header.
 */
#include "downloads/DownloadLogging.h"

Q_LOGGING_CATEGORY(lcDownloads, "zurma.downloads")
