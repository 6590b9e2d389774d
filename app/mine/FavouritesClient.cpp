/*
 * Posts the list and star requests and maps their replies: a list body is parsed by pageFrom(),
 * while a star reply is reduced to Done because only its success matters. Starring and un-starring
 * share one endpoint and differ in the "enable" value.
 */
#include "mine/FavouritesClient.h"

#include "network/QUROUserInfoViewModel.h"

ServiceFuture<FavouritesClient::Page> FavouritesClient::page(int pageNum, int pageSize) const
{
    const Json params{{"pageNum", pageNum}, {"pageSize", pageSize}};
    return service::map(service::post(QString::fromLatin1(kListPath), params, false), &pageFrom);
}

ServiceFuture<Done> FavouritesClient::setStarred(const Favourite &entry, bool starred) const
{
    // The user id is read when the call is made, so the request carries whoever is signed in at
    // that moment. The entry's details are sent for an un-star as well.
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
    return Page::from(body, "收藏条目");
}
