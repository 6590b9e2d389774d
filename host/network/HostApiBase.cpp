#include "HostApiBase.h"

QString kApiBaseUrl()
{
    return QStringLiteral(ZURMA_HOST_API_BASE_URL);
}
