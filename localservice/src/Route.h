#pragma once

#include "ParamRule.h"
#include "Reply.h"
#include "RequestContext.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

enum class Method { Get, Post, Put, Delete };

// Envelope host: {"msgCd","msgInfo","body"}; catalogue host: bare JSON.
enum class Host { Envelope, Catalogue };

enum class Access { Public, OptionalUser, User };

using Handler = std::function<Reply(RequestContext &)>;
using RawHandler = std::function<void(const httplib::Request &, httplib::Response &)>;

// One row of the endpoint table. A route with a raw handler (media, pages,
// beacon) skips parameters, sign and token.
struct Route {
    Method method = Method::Post;
    std::string pattern;  // exact path, or a regular expression with groups
    Host host = Host::Envelope;
    Access access = Access::Public;
    std::vector<ParamRule> params;
    Handler handler;
    RawHandler raw;
    bool signedRequest = true;
    // Also takes the literal "sign" header the desktop host's player window sends.
    bool literalSign = false;
};
