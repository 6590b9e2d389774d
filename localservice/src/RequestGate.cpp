/*
 * Tests a request's framing, Host and development header in that order and returns the first
 * refusal, so a request with several problems reports only one.
 */
#include "RequestGate.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Methods whose body the server reads; without a length it would read to the
// end of the connection.
bool readsBody(const std::string &method)
{
    return method == "POST" || method == "PUT" || method == "PATCH";
}

std::string lowered(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

RequestGate::RequestGate(int port)
    : m_port(port)
{
}

bool RequestGate::hostAllowed(const httplib::Request &req) const
{
    const std::string port = ":" + std::to_string(m_port);
    // The port is part of the name: with port 8080, "LOCALHOST:8080" passes after lowering, while
    // "localhost" alone does not.
    const std::array<std::string, 3> names = {"127.0.0.1" + port, "localhost" + port, "[::1]" + port};
    const std::string host = lowered(req.get_header_value("Host"));
    return std::find(names.begin(), names.end(), host) != names.end();
}

std::optional<RequestGate::Refusal> RequestGate::check(const httplib::Request &req) const
{
    if (req.has_header("Transfer-Encoding") || (readsBody(req.method) && !req.has_header("Content-Length")))
        return Refusal{411, "SYS00411", "缺少请求长度"};
    if (!hostAllowed(req))
        return Refusal{403, "SYS00403", "只接受本机地址的请求"};
    // rfind with position 0 is a prefix test, so "/dev/x" needs the header and "/a/dev/" does not.
    if (req.path.rfind("/dev/", 0) == 0 && req.get_header_value(kDevHeader) != "1")
        return Refusal{403, "DEV00403", "开发接口只接受本机请求"};
    return std::nullopt;
}
