#pragma once

#include <httplib.h>

#include <optional>
#include <string>

// What every request passes before it is routed: a body framing the server
// reads safely (a stated length, no transfer coding), a loopback Host with
// the service's port (a rebound DNS name is not one), and for development
// endpoints the header a cross-site form cannot add.
class RequestGate {
public:
    struct Refusal {
        int status;
        std::string code;
        std::string info;
    };

    static constexpr const char *kDevHeader = "X-Zurma-Dev";

    explicit RequestGate(int port);

    // Nothing when the request may go on; the refused request's body is
    // never read, so its connection must close.
    std::optional<Refusal> check(const httplib::Request &req) const;

    bool hostAllowed(const httplib::Request &req) const;

private:
    int m_port;
};
