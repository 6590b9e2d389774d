#pragma once

#include "FaultInjector.h"
#include "RequestGate.h"
#include "Route.h"
#include "RouteTable.h"
#include "SignVerifier.h"

#include <httplib.h>

#include <functional>
#include <mutex>
#include <optional>

// Serves the endpoint table: faults, parameters, sign, token, parameter
// checks, the handler under the state lock, then the envelope.
class Router {
public:
    using TokenLookup = std::function<std::optional<UserRecord>(const std::string &token)>;

    Router(const SignVerifier &signs, FaultInjector &faults, std::mutex &stateMutex,
           TokenLookup tokens, bool checkSign, bool quiet);

    // Requests must name the loopback address and this port as Host.
    void setLocalPort(int port) { m_gate = RequestGate(port); }

    void install(httplib::Server &server, const RouteTable &table);

private:
    struct Answer {
        int status = 200;
        std::string content;
        std::string contentType = "application/json; charset=utf-8";
    };

    void serve(const Route &route, const httplib::Request &req, httplib::Response &res);
    Answer answer(const Route &route, const httplib::Request &req);
    // The sign header is a digest (or the literal one the route takes).
    bool signShaped(const Route &route, const httplib::Request &req) const;
    bool signAccepted(const Route &route, const httplib::Request &req,
                      const nlohmann::ordered_json &params, bool fromQuery) const;
    static bool closesConnection(const httplib::Request &req);
    static void refuse(httplib::Response &res, int status, const std::string &code, const std::string &info);
    static Answer refusal(Host host, int status, const std::string &code, const std::string &info);
    static Answer json(int status, const nlohmann::ordered_json &body);
    static void applyBodyFault(Fault::Body body, httplib::Response &res);

    const SignVerifier &m_signs;
    FaultInjector &m_faults;
    std::mutex &m_stateMutex;
    TokenLookup m_tokens;
    bool m_checkSign;
    bool m_quiet;
    RequestGate m_gate{0};
};
