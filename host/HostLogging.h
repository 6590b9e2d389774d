#pragma once

#include <QLoggingCategory>

// zurma.host: desktop channel and native window.
Q_DECLARE_LOGGING_CATEGORY(lcHostChannel)
// zurma.host.net: the native HTTP client (lines only with its debug flag on).
Q_DECLARE_LOGGING_CATEGORY(lcHostNet)
