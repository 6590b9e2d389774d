#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDownloads)  // zurma.downloads: the download index, jobs and queue
