#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// The user's own lists: the favourites page and the upkeep of the watch
// history (one entry, or all of it).
class LibraryEndpoints {
public:
    explicit LibraryEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

private:
    Reply favourites(RequestContext &c);
    Reply forgetEntry(RequestContext &c);
    Reply clearHistory(RequestContext &c);
    // One favourite as the list shows it, from the catalogue while it still
    // has the entry, else from what was stored with the star.
    nlohmann::ordered_json favouriteEntry(const UserLibrary::Favourite &favourite) const;

    ServiceContext &m_ctx;
};
