#pragma once

#include <QString>

// The compiled-in main API host of the native client (the same build
// setting as the application's).
inline QString kApiBaseUrl()
{
    return QStringLiteral(ZURMA_HOST_API_BASE_URL);
}
