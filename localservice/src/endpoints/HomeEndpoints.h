#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// Home tabs, tab pages, programme reservations and the watch history.
class HomeEndpoints {
public:
    explicit HomeEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

private:
    Reply tabs(RequestContext &c);
    Reply page(RequestContext &c);
    Reply reserve(RequestContext &c);
    Reply history(RequestContext &c);

    ServiceContext &m_ctx;
};
