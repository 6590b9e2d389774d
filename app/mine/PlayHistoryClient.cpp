/*
 * Reads and deletes the user's watch history over three endpoints. latest() and page() post the
 * same parameters to the same path and parse the entries with historyFrom(); page() also takes a
 * total from the answer. forget() and clear() make no use of the answer's body.
 */
#include "mine/PlayHistoryClient.h"

#include "core/Logging.h"

#include <algorithm>

namespace {

// Whatever the body holds, an answer that gets this far counts as done.
ServiceResult<Done> done(const Json &)
{
    return Done{};
}

} // namespace

Json PlayHistoryClient::pageParameters(int pageNum, int pageSize)
{
    Json params = Json::object();
    params["pageNum"] = pageNum;
    params["pageSize"] = pageSize;
    params["recommendStatus"] = 1;
    return params;
}

ServiceFuture<PlayHistoryClient::History> PlayHistoryClient::latest(int count, bool overlay) const
{
    // The newest entries are simply page 1 with count as its size.
    return service::map(service::post(QString::fromLatin1(kHistoryPath), pageParameters(1, count), overlay),
                        &historyFrom);
}

ServiceFuture<PlayHistoryClient::Page> PlayHistoryClient::page(int pageNum, int pageSize) const
{
    return service::map(service::post(QString::fromLatin1(kHistoryPath), pageParameters(pageNum, pageSize), false),
                        &pageFrom);
}

ServiceFuture<Done> PlayHistoryClient::forget(const QString &alyId) const
{
    // The service's key for alyId is "videoId".
    return service::map(service::post(QString::fromLatin1(kForgetPath), Json{{"videoId", alyId.toStdString()}}, false),
                        &done);
}

ServiceFuture<Done> PlayHistoryClient::clear() const
{
    return service::map(service::post(QString::fromLatin1(kClearPath), Json::object(), false), &done);
}

ServiceResult<PlayHistoryClient::History> PlayHistoryClient::historyFrom(const Json &body)
{
    if (!body.is_object() || !body.contains("videos") || !body["videos"].is_array())
        return service::unreadable(QStringLiteral("videos: expected a list"));
    History entries;
    for (const Json &video : body["videos"]) {
        auto entry = QuroVideoHistoryModel::fromJson(video);
        if (!entry.ok()) {
            qCWarning(lcMine).noquote() << "观看历史条目无法识别：" + entry.error().toString();
            // One bad entry does not cost the rest: 20 entries with one unreadable give 19.
            continue;
        }
        entries << entry.value();
    }
    return entries;
}

ServiceResult<PlayHistoryClient::Page> PlayHistoryClient::pageFrom(const Json &body)
{
    auto entries = historyFrom(body);
    if (!entries.ok())
        return entries.error();
    // The body is known to be an object from here on, because historyFrom() refuses anything else.
    Page page{entries.value()};
    if (body.contains("total") && body["total"].is_number_integer())
        page.total = body["total"].get<qint64>();
    // The total is never below the entries at hand: without one, 12 entries give 12, while a total
    // of 50 stays 50.
    page.total = std::max<qint64>(page.total, page.entries.size());
    return page;
}
