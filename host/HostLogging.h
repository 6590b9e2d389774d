#pragma once

#include <QLoggingCategory>

// zurma.host: desktop channel and native window.
Q_DECLARE_LOGGING_CATEGORY(lcHostChannel)
