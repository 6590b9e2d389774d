#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// Development endpoints standing in for the phone and the SMS gateway, and
// the fault switches for tests.
class DevEndpoints {
public:
    explicit DevEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

private:
    Reply sms(RequestContext &c);
    Reply pendingScans(RequestContext &c);
    Reply confirmScan(RequestContext &c);
    Reply setFault(RequestContext &c);
    Reply clearFaults(RequestContext &c);
    Reply setVip(RequestContext &c);

    ServiceContext &m_ctx;
};
