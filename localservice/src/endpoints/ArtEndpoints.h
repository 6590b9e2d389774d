/*
 * Declares a handler group with one public entry point: addTo registers the private handlers,
 * which take a request context and return a reply. The const helpers below them build the JSON
 * that several handlers share.
 */
#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// Art-training organisations: home banner and categories, recommendations,
// search with filters, detail and introduction, cities and their districts.
class ArtEndpoints {
public:
    explicit ArtEndpoints(ServiceContext &ctx);
    // The registered routes call back into this object, so it must not be destroyed or moved while
    // the table is in use.
    void addTo(RouteTable &table);

private:
    // The input of searchResult, filled by recommend and search. Numeric filters are off at 0 and
    // text filters when empty; maxDistance is in metres.
    struct Query {
        std::string district;
        long long categoryFirst = 0, categorySecond = 0, categoryThird = 0;
        long long maxDistance = 0;
        long long order = 1;
        std::string text;
        double lat = 0, lng = 0;
        long long pageNum = 1, pageSize = 20;
    };

    Reply banner(RequestContext &c);
    Reply homeCategories(RequestContext &c);
    Reply recommend(RequestContext &c);
    Reply firstCategories(RequestContext &c);
    Reply subCategories(RequestContext &c);
    Reply orders(RequestContext &c);
    Reply areas(RequestContext &c);
    Reply cities(RequestContext &c);
    Reply search(RequestContext &c);
    Reply detail(RequestContext &c);
    Reply intro(RequestContext &c);

    nlohmann::ordered_json searchResult(const Query &q) const;
    nlohmann::ordered_json category(const nlohmann::ordered_json &c, long long parent, int deep,
                                    long long first) const;
    nlohmann::ordered_json detailRecord(const nlohmann::ordered_json &org, double lat, double lng,
                                        bool withOthers) const;
    std::string categoryText(const nlohmann::ordered_json &org) const;
    static void location(const RequestContext &c, const char *latKey, const char *lngKey,
                         double &lat, double &lng);

    // Borrowed, not owned: the context must outlive this object.
    ServiceContext &m_ctx;
};
