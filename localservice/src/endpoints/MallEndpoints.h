#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// Mall categories, category banners, goods lists and recommendation positions.
class MallEndpoints {
public:
    explicit MallEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

private:
    Reply categories(RequestContext &c);
    Reply sections(RequestContext &c);
    Reply smallCategories(RequestContext &c);
    Reply goods(RequestContext &c);
    Reply personal(RequestContext &c);
    Reply positions(RequestContext &c);
    nlohmann::ordered_json naviItem(const nlohmann::ordered_json &cat) const;

    ServiceContext &m_ctx;
};
