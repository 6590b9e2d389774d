#pragma once

#include "Route.h"

#include <vector>

// The endpoint table the endpoint groups fill.
class RouteTable {
public:
    void add(Route route);
    // Shorthands for the common rows.
    void envelope(const std::string &path, Access access, std::vector<ParamRule> params,
                  Handler handler);
    void catalogue(Method method, const std::string &pattern, Access access,
                   std::vector<ParamRule> params, Handler handler);
    void raw(Method method, const std::string &pattern, RawHandler handler);
    // Development endpoints: bare JSON, no sign, no token.
    void dev(Method method, const std::string &pattern, std::vector<ParamRule> params,
             Handler handler);

    // Lets the routes of this exact pattern take the literal "sign" header.
    void acceptLiteralSign(const std::string &pattern);

    const std::vector<Route> &routes() const { return m_routes; }

private:
    std::vector<Route> m_routes;
};
