/*
 * Registers one httplib handler per table row and carries each request through it. The pre-routing
 * step turns requests down at the gate or marks their connection for closing; serve() then applies
 * an injected fault, calls a raw handler or takes an Answer from answer(), and logs the outcome
 * unless quiet. answer() works from sign shape, nesting, parsing, sign and parameter rules to the
 * token and the handler. httplib calls in from several worker threads, and the state mutex keeps
 * the handlers run by answer() one at a time.
 */
#include "Router.h"

#include "netlimits/JsonDepth.h"
#include "ParamValidator.h"
#include "QueryString.h"
#include "ServiceError.h"
#include "SignText.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Bytes that are not valid UTF-8 become U+FFFD; with the default handling dump() would throw on
// them. The indent of -1 keeps the text on one line.
std::string dump(const nlohmann::ordered_json &j)
{
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const char *methodName(Method m)
{
    switch (m) {
    case Method::Get: return "GET";
    case Method::Post: return "POST";
    case Method::Put: return "PUT";
    case Method::Delete: return "DELETE";
    }
    return "";
}

// Parameters nest a level or two.
constexpr int kMaxDepth = 16;

// The sign must be exactly 32 characters from 0-9 and a-f; upper-case digits fail.
bool isHexDigest(const std::string &text)
{
    return text.size() == 32
           && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); });
}

// A text of blanks alone comes back empty, which answer() treats as no body. For " {} " a is 1 and
// b is 2, so two characters are kept.
std::string trimmed(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

} // namespace

Router::Router(const SignVerifier &signs, FaultInjector &faults, std::mutex &stateMutex,
               TokenLookup tokens, bool checkSign, bool quiet)
    : m_signs(signs)
    , m_faults(faults)
    , m_stateMutex(stateMutex)
    , m_tokens(std::move(tokens))
    , m_checkSign(checkSign)
    , m_quiet(quiet)
{
}

// Requests whose connection closes after the answer (it says "Connection:
// close"), because the server would misread what follows them:
// - GET bodies: the client sends its parameters as a body with GET too; the
//   server does not read GET bodies, so the bytes would be taken for the
//   next request on a kept-alive connection.
// - pictures: picture loaders pipeline their requests, and the server keeps
//   no bytes read past the current request, so the requests queued behind it
//   would be lost and the loader would pair later answers with the wrong
//   pictures. Closing makes the client send them again.
bool Router::closesConnection(const httplib::Request &req)
{
    // A Content-Length of "0" announces no bytes to misread, so it is no reason to close.
    if ((req.method == "GET" || req.method == "HEAD") && !req.get_header_value("Content-Length").empty()
        && req.get_header_value("Content-Length") != "0")
        return true;
    return req.path.rfind("/media/img/", 0) == 0 || req.path.rfind("/media/avatar/", 0) == 0;
}

// Runs before routing, when no route and so no host is known; the answer takes the catalogue
// shape.
void Router::refuse(httplib::Response &res, int status, const std::string &code, const std::string &info)
{
    Answer a = refusal(Host::Catalogue, status, code, info);
    res.status = a.status;
    res.set_content(a.content, a.contentType);
}

// The handlers keep this router and references into the table's vector. Both must live as long as
// the server serves, and no route may be added after this call, because a growing vector would
// move the rows.
void Router::install(httplib::Server &server, const RouteTable &table)
{
    server.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        // httplib looks at the request's Connection header when it decides whether to close, so
        // the answer is steered by editing the request. Headers are a multimap: without the erase
        // a client's "keep-alive" would stay beside the new value.
        auto &headers = const_cast<httplib::Request &>(req).headers;
        if (auto refusal = m_gate.check(req)) {
            // The body stays unread: the connection cannot carry another request.
            headers.erase("Connection");
            headers.emplace("Connection", "close");
            refuse(res, refusal->status, refusal->code, refusal->info);
            return httplib::Server::HandlerResponse::Handled;
        }
        // Byte ranges are for media; JSON answers are always whole.
        if (req.path.rfind("/media/", 0) != 0)
            const_cast<httplib::Request &>(req).ranges.clear();
        if (closesConnection(req)) {
            headers.erase("Connection");
            headers.emplace("Connection", "close");
        }
        // Unhandled lets httplib go on to the route handlers; Handled above ends the request with
        // the refusal.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    for (const Route &route : table.routes()) {
        auto handler = [this, &route](const httplib::Request &req, httplib::Response &res) {
            serve(route, req, res);
        };
        switch (route.method) {
        case Method::Get: server.Get(route.pattern, handler); break;
        case Method::Post: server.Post(route.pattern, handler); break;
        case Method::Put: server.Put(route.pattern, handler); break;
        case Method::Delete: server.Delete(route.pattern, handler); break;
        }
    }
}

void Router::serve(const Route &route, const httplib::Request &req, httplib::Response &res)
{
    auto started = std::chrono::steady_clock::now();
    // Paths under /dev/ take no fault, so the development endpoints answer normally whatever is
    // injected.
    std::optional<Fault> fault;
    if (req.path.rfind("/dev/", 0) != 0)
        fault = m_faults.take(req.path);
    // The delay is slept before answer() takes the state mutex, so it holds up this worker and not
    // the handlers of other requests.
    if (fault && fault->delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));

    if (fault && fault->drop) {
        // Headers go out, then the connection closes before any body byte.
        res.status = fault->status ? fault->status : 200;
        res.set_content_provider(
            1024, "application/json",
            [](size_t, size_t, httplib::DataSink &) { return false; });
    } else if (fault && fault->status) {
        Answer a = refusal(route.host, fault->status, "SYS" + std::to_string(fault->status),
                           fault->status >= 500 ? "服务器繁忙" : "请求失败");
        res.status = a.status;
        res.set_content(fault->withResult ? a.content : Fault::withoutResult(a.content), a.contentType);
    } else if (route.raw) {
        // The router takes no state mutex here, so raw handlers can run at the same time as each
        // other and as the handlers in answer().
        route.raw(req, res);
    } else {
        Answer a = answer(route, req);
        res.status = a.status;
        res.set_content(a.content, a.contentType);
    }
    // A body fault also applies to the refusal made from a fault status above.
    if (fault && !fault->drop && fault->body != Fault::Body::Intact)
        applyBodyFault(fault->body, res);

    if (!m_quiet) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started)
                      .count();
        // The status is still -1 when a raw handler set none. The library picks it later, so the
        // log assumes 200, or 206 when the request names ranges.
        int status = res.status != -1 ? res.status : req.ranges.empty() ? 200 : 206;
        std::cout << methodName(route.method) << ' ' << req.path << " -> " << status << " ("
                  << ms << " ms)" << (fault ? " [fault]" : "") << std::endl;
    }
}

void Router::applyBodyFault(Fault::Body body, httplib::Response &res)
{
    if (body == Fault::Body::Malformed) {
        res.set_content("{\"msgCd\":\"00000\",\"msgInfo\":\"成功\",\"body\":{,]<html>",
                        "application/json; charset=utf-8");
        return;
    }
    if (body == Fault::Body::Nested || body == Fault::Body::Oversized) {
        res.set_content(Fault::bodyText(body), "application/json; charset=utf-8");
        return;
    }
    // Truncated: the full length is announced, half of the bytes are sent.
    auto content = std::make_shared<std::string>(res.body);
    std::string type = res.get_header_value("Content-Type");
    if (type.empty())
        type = "application/json";
    res.body.clear();
    res.set_content_provider(
        content->size(), type, [content](size_t offset, size_t, httplib::DataSink &sink) {
            // For a 101-byte body half is 50: bytes 0 to 49 go out, then the false return ends the
            // transfer with 51 bytes still owed.
            size_t half = content->size() / 2;
            if (offset < half)
                sink.write(content->data() + offset, half - offset);
            return false;
        });
}

Router::Answer Router::json(int status, const nlohmann::ordered_json &body)
{
    Answer a;
    a.status = status;
    a.content = dump(body);
    return a;
}

// An envelope refusal with 200 holds msgCd, msgInfo and a null body. A catalogue refusal with 400
// holds result 400, msgCd, msgInfo and the same text again as message. An envelope refusal with
// 403 has result but no body field.
Router::Answer Router::refusal(Host host, int status, const std::string &code,
                               const std::string &info)
{
    nlohmann::ordered_json body;
    if (status != 200)
        body["result"] = status;
    body["msgCd"] = code;
    body["msgInfo"] = info;
    if (host == Host::Envelope && status == 200)
        body["body"] = nullptr;
    if (host == Host::Catalogue)
        body["message"] = info;
    return json(status, body);
}

bool Router::signShaped(const Route &route, const httplib::Request &req) const
{
    if (!route.signedRequest || !m_checkSign)
        return true;
    const std::string sign = req.get_header_value("sign");
    return isHexDigest(sign) || (route.literalSign && sign == "sign");
}

bool Router::signAccepted(const Route &route, const httplib::Request &req,
                          const nlohmann::ordered_json &params, bool fromQuery) const
{
    if (!route.signedRequest || !m_checkSign)
        return true;
    const std::string sign = req.get_header_value("sign");
    if (route.literalSign && sign == "sign")
        return true;
    if (fromQuery) {
        // A GET carries its parameters in the query; a full URL with its own
        // query and no parameter map is signed over "{}".
        if (m_signs.matchesText("{}", sign))
            return true;
        // Empty parameters were covered by the "{}" text above, so only a filled map is tried
        // here.
        return !params.empty() && m_signs.matchesText(SignText::of(params), sign);
    }
    return m_signs.matchesParams(params, sign);
}

Router::Answer Router::answer(const Route &route, const httplib::Request &req)
{
    // Checked on the raw request before any parsing: a sign that cannot be
    // right and a body nested deeper than parameters ever are.
    if (!signShaped(route, req))
        return refusal(route.host, 403, "SIGN00403", "签名校验失败");
    // The envelope host reports a bad body through msgCd under HTTP 200; the catalogue host uses
    // the HTTP status.
    const int formatStatus = route.host == Host::Envelope ? 200 : 400;
    nlohmann::ordered_json params;
    bool fromQuery = route.method == Method::Get || route.method == Method::Delete;
    if (!fromQuery) {
        std::string body = trimmed(req.body);
        if (jsondepth::nestsDeeperThan(body, kMaxDepth))
            return refusal(route.host, formatStatus, "SYS00400", "请求参数嵌套过深");
        // A POST or PUT without a body takes its parameters from the query, and its sign is then
        // checked by the query rules. A body of "null" skips both branches and leaves params null.
        if (body.empty()) {
            fromQuery = true;
        } else if (body != "null") {
            // The last argument turns exceptions off, so bad text gives a discarded value. Valid
            // JSON that is not an object, such as an array, is refused too.
            params = nlohmann::ordered_json::parse(body, nullptr, false);
            if (params.is_discarded() || !params.is_object())
                return refusal(route.host, formatStatus, "SYS00400", "请求参数格式错误");
        }
    }
    if (fromQuery)
        params = QueryString::parse(req.target);

    if (!signAccepted(route, req, params, fromQuery))
        return refusal(route.host, 403, "SIGN00403", "签名校验失败");

    // Null parameters are checked as an empty object, so the route's rules run on them as well.
    if (auto problem = ParamValidator::check(params.is_null() ? nlohmann::ordered_json::object()
                                                              : params,
                                             route.params))
        return refusal(route.host, route.host == Host::Envelope ? 200 : 400, "VALID00001",
                       *problem);

    // Held until the return, over the token lookup, the handler and the writing of its JSON. A
    // handler must not lock this mutex again, as std::mutex is not recursive.
    std::lock_guard lock(m_stateMutex);
    RequestContext ctx{req, params.is_null() ? nlohmann::ordered_json::object() : params, {}};
    // A missing token, or one the lookup does not find, leaves ctx.user empty. OptionalUser then
    // goes on without a user and User stops with 401; Public does not look at the token here.
    if (route.access != Access::Public) {
        std::string token = req.get_header_value("token");
        if (!token.empty())
            ctx.user = m_tokens(token);
        if (route.access == Access::User && !ctx.user)
            return refusal(route.host, 401, "URM00401", "请先登录");
    }
    try {
        Reply reply = route.handler(ctx);
        // reply.raw sends the body without the envelope even on the envelope host.
        if (reply.raw)
            return json(reply.status, reply.body);
        if (route.host == Host::Catalogue)
            return json(reply.status, reply.body);
        nlohmann::ordered_json envelope;
        envelope["msgCd"] = "00000";
        envelope["msgInfo"] = "成功";
        envelope["body"] = std::move(reply.body);
        return json(reply.status, envelope);
    } catch (const ServiceError &e) {
        // A 401 stays an HTTP status on both hosts. Other service errors on the envelope host
        // travel under HTTP 200 with their own code in msgCd.
        if (e.httpStatus() == 401)
            return refusal(route.host, 401, e.code(), e.info());
        if (route.host == Host::Envelope)
            return refusal(route.host, 200, e.code(), e.info());
        return refusal(route.host, e.httpStatus(), e.code(), e.info());
    } catch (const std::exception &e) {
        // The exception text goes to the error stream only; the client gets a general code and
        // message.
        std::cerr << "handler of " << route.pattern << " failed: " << e.what() << std::endl;
        return refusal(route.host, 500, "SYS99999", "服务器繁忙");
    }
}
