#include "mine/MessagesClient.h"

#include "core/Logging.h"

#include <algorithm>
#include <limits>

ServiceFuture<MessagesClient::Page> MessagesClient::page(int pageNum, int pageSize) const
{
    const Json params{{"pageNum", pageNum}, {"pageSize", pageSize}};
    return service::map(service::post(QString::fromLatin1(kListPath), params, false), &pageFrom);
}

ServiceFuture<int> MessagesClient::unreadCount() const
{
    return service::map(service::post(QString::fromLatin1(kUnreadPath), Json::object(), false), &unreadFrom);
}

ServiceFuture<int> MessagesClient::markRead(const QString &messageId) const
{
    return service::map(service::post(QString::fromLatin1(kReadPath), Json{{"messageId", messageId.toStdString()}}, false),
                        &unreadFrom);
}

ServiceFuture<int> MessagesClient::markAllRead() const
{
    return service::map(service::post(QString::fromLatin1(kReadAllPath), Json::object(), false), &unreadFrom);
}

ServiceResult<MessagesClient::Page> MessagesClient::pageFrom(const Json &body)
{
    if (!body.is_object() || !body.contains("resItems") || !body["resItems"].is_array())
        return service::unreadable(QStringLiteral("resItems: expected a list"));
    Page page;
    if (body.contains("total") && body["total"].is_number_integer())
        page.total = body["total"].get<qint64>();
    for (const Json &item : body["resItems"]) {
        auto entry = Message::fromJson(item);
        if (!entry.ok()) {
            qCWarning(lcMine).noquote() << "消息条目无法识别：" + entry.error().toString();
            continue;
        }
        page.entries << entry.value();
    }
    page.total = std::max<qint64>(page.total, page.entries.size());
    return page;
}

ServiceResult<int> MessagesClient::unreadFrom(const Json &body)
{
    if (!body.is_object() || !body.contains("unreadCount") || !body["unreadCount"].is_number_integer())
        return service::unreadable(QStringLiteral("unreadCount: expected a whole number"));
    const auto count = body["unreadCount"].get<qint64>();
    if (count < 0 || count > std::numeric_limits<int>::max())
        return service::unreadable(QStringLiteral("unreadCount: out of range"));
    return int(count);
}
