#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// The user's message centre: a page of messages, the unread count, reading
// one or all; and a development endpoint that sends a user a notice.
class MessageEndpoints {
public:
    explicit MessageEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

private:
    Reply list(RequestContext &c);
    Reply unread(RequestContext &c);
    Reply read(RequestContext &c);
    Reply readAll(RequestContext &c);
    Reply devPost(RequestContext &c);

    ServiceContext &m_ctx;
};
