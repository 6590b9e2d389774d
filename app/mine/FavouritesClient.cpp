#include "mine/FavouritesClient.h"

#include "core/Logging.h"
#include "network/QUROUserInfoViewModel.h"

#include <algorithm>

ServiceFuture<FavouritesClient::Page> FavouritesClient::page(int pageNum, int pageSize) const
{
    const Json params{{"pageNum", pageNum}, {"pageSize", pageSize}};
    return service::map(service::post(QString::fromLatin1(kListPath), params, false), &pageFrom);
}

ServiceFuture<Done> FavouritesClient::setStarred(const Favourite &entry, bool starred) const
{
    const Json params{{"associatedId", entry.associatedId.toStdString()},
                      {"userId", QUROUserInfoViewModel::shareInstance()->userId().toStdString()},
                      {"title", entry.title.toStdString()},
                      {"resUrl", entry.coverUrl.toStdString()},
                      {"descript", entry.descript.toStdString()},
                      {"colType", entry.colType.toStdString()},
                      {"enable", starred ? 1 : 0}};
    return service::map(service::post(QString::fromLatin1(kStarPath), params, false),
                        [](const Json &) -> ServiceResult<Done> { return Done{}; });
}

ServiceResult<FavouritesClient::Page> FavouritesClient::pageFrom(const Json &body)
{
    if (!body.is_object() || !body.contains("resItems") || !body["resItems"].is_array())
        return service::unreadable(QStringLiteral("resItems: expected a list"));
    Page page;
    if (body.contains("total") && body["total"].is_number_integer())
        page.total = body["total"].get<qint64>();
    for (const Json &item : body["resItems"]) {
        auto entry = Favourite::fromJson(item);
        if (!entry.ok()) {
            qCWarning(lcMine).noquote() << "收藏条目无法识别：" + entry.error().toString();
            continue;
        }
        page.entries << entry.value();
    }
    page.total = std::max<qint64>(page.total, page.entries.size());
    return page;
}
