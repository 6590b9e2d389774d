#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// Keyword search, search recommendations, the label tree and album cards by label.
class SearchEndpoints {
public:
    explicit SearchEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

private:
    Reply search(RequestContext &c);
    Reply recommend(RequestContext &c);
    Reply labels(RequestContext &c);
    Reply albums(RequestContext &c);

    ServiceContext &m_ctx;
};
