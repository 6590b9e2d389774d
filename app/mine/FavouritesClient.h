#pragma once

#include "mine/Favourite.h"
#include "network/ServiceResult.h"

#include <QList>

#include <memory>

// The signed-in user's favourites. Stateless: one function per endpoint.
class FavouritesClient
{
public:
    using Entry = std::shared_ptr<const Favourite>;
    struct Page
    {
        QList<Entry> entries;
        qint64 total = 0;
    };

    static constexpr const char *kListPath = "/urm/queryCollectList";
    static constexpr const char *kStarPath = "/urm/collectOption";

    // One page, newest first; an entry that cannot be read is left out.
    ServiceFuture<Page> page(int pageNum, int pageSize) const;
    // Stars or un-stars the entry, with what the star records.
    ServiceFuture<Done> setStarred(const Favourite &entry, bool starred) const;

    static ServiceResult<Page> pageFrom(const Json &body);
};
