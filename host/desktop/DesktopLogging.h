#pragma once

#include <QLoggingCategory>

// zurma.host.desktop: single instance and window placement.
Q_DECLARE_LOGGING_CATEGORY(lcHostDesktop)
