/*
 * Turns the shorthand calls of the endpoint groups into Route rows and appends them in call order.
 * Router::install() registers the rows in that same order and httplib takes the first pattern that
 * matches, so a specific pattern must be added before a general one that also covers it.
 */
#include "RouteTable.h"

void RouteTable::add(Route route)
{
    m_routes.push_back(std::move(route));
}

void RouteTable::envelope(const std::string &path, Access access, std::vector<ParamRule> params,
                          Handler handler)
{
    Route r;
    r.method = Method::Post;
    r.pattern = path;
    r.host = Host::Envelope;
    r.access = access;
    r.params = std::move(params);
    r.handler = std::move(handler);
    add(std::move(r));
}

void RouteTable::catalogue(Method method, const std::string &pattern, Access access,
                           std::vector<ParamRule> params, Handler handler)
{
    Route r;
    r.method = method;
    r.pattern = pattern;
    r.host = Host::Catalogue;
    r.access = access;
    r.params = std::move(params);
    r.handler = std::move(handler);
    add(std::move(r));
}

void RouteTable::raw(Method method, const std::string &pattern, RawHandler handler)
{
    Route r;
    r.method = method;
    r.pattern = pattern;
    r.host = Host::Catalogue;
    // With a raw handler set, Router::serve() does not call answer(), so the empty handler field
    // is never invoked.
    r.raw = std::move(handler);
    r.signedRequest = false;
    add(std::move(r));
}

void RouteTable::dev(Method method, const std::string &pattern, std::vector<ParamRule> params,
                     Handler handler)
{
    Route r;
    r.method = method;
    r.pattern = pattern;
    r.host = Host::Catalogue;
    r.access = Access::Public;
    r.params = std::move(params);
    r.handler = std::move(handler);
    r.signedRequest = false;
    add(std::move(r));
}

// Changes only rows already in the table, so call it after adding them. The pattern text is
// compared as it stands, not matched as a regular expression, and an unknown pattern changes
// nothing.
void RouteTable::acceptLiteralSign(const std::string &pattern)
{
    for (Route &route : m_routes)
        if (route.pattern == pattern)
            route.literalSign = true;
}
