#pragma once

#include "mine/Favourite.h"
#include "mine/RecordPage.h"

// The signed-in user's favourites. Stateless: one function per endpoint.
class FavouritesClient
{
public:
    using Page = RecordPage<Favourite>;
    using Entry = Page::Entry;

    static constexpr const char *kListPath = "/urm/queryCollectList";
    static constexpr const char *kStarPath = "/urm/collectOption";

    // One page, newest first; an entry that cannot be read is left out.
    ServiceFuture<Page> page(int pageNum, int pageSize) const;
    // Stars or un-stars the entry, with what the star records.
    ServiceFuture<Done> setStarred(const Favourite &entry, bool starred) const;

    static ServiceResult<Page> pageFrom(const Json &body);
};
