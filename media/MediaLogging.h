#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMpv) // zurma.mpv: the libmpv wrapper
