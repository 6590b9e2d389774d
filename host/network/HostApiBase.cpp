/*
 * Holds two addresses in function-local statics, set from build macros on first use. They are
 * handed out by value, so a caller that read one before applyHostServiceHosts() keeps the old
 * text.
 */
#include "HostApiBase.h"

namespace {
QString &apiBase()
{
    static QString value = QStringLiteral(ZURMA_HOST_API_BASE_URL);
    return value;
}

QString &h5Base()
{
    static QString value = QStringLiteral(ZURMA_HOST_H5_WEB_BASE_URL);
    return value;
}
} // namespace

QString kApiBaseUrl()
{
    return apiBase();
}

QString kH5WebBaseUrl()
{
    return h5Base();
}

void applyHostServiceHosts(const QVariantMap &hosts)
{
    // An absent key leaves the current address, so an empty map changes nothing.
    if (const auto api = hosts.find(QStringLiteral("apiBaseUrl")); api != hosts.end())
        apiBase() = api->toString();
    if (const auto h5 = hosts.find(QStringLiteral("h5WebBaseUrl")); h5 != hosts.end())
        h5Base() = h5->toString();
}
