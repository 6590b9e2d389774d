#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// Mall categories, category banners, goods lists, recommendation positions
// and the stand-in mall web pages.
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
    // The stand-in web page of a mall address.
    void webPage(const httplib::Request &req, httplib::Response &res) const;

    ServiceContext &m_ctx;
};
