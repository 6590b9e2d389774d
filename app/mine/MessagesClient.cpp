/*
 * Posts to the message endpoints and turns the JSON answers into typed results. The list goes
 * through Page::from(), while the other three calls share unreadFrom(), since they all answer with
 * the unread count.
 */
#include "mine/MessagesClient.h"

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
    return Page::from(body, "消息条目");
}

ServiceResult<int> MessagesClient::unreadFrom(const Json &body)
{
    // The order of the tests matters: a const JSON object must not be indexed with a key it lacks.
    if (!body.is_object() || !body.contains("unreadCount") || !body["unreadCount"].is_number_integer())
        return service::unreadable(QStringLiteral("unreadCount: expected a whole number"));
    // Read as 64 bits first, so that 3000000000 is refused below; cast straight to int it would
    // turn into a wrong count.
    const auto count = body["unreadCount"].get<qint64>();
    if (count < 0 || count > std::numeric_limits<int>::max())
        return service::unreadable(QStringLiteral("unreadCount: out of range"));
    return int(count);
}
