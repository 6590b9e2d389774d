#include "ApiClient.h"

#include "Md5.h"

#include <httplib.h>

namespace {

// Percent-encodes byte by byte, so 熊 in UTF-8 becomes %E7%86%8A and a space %20. The loop variable
// is unsigned because isalnum must not get a negative value and the shift has to yield an index
// from 0 to 15.
std::string encode(const std::string &text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// Strings lose their quotes here, so the text "1" and the number 1 give the same output.
std::string plain(const nlohmann::ordered_json &v)
{
    return v.is_string() ? v.get<std::string>() : v.dump();
}

} // namespace

ApiClient::ApiClient(int port, std::string salt)
    : m_port(port)
    , m_salt(std::move(salt))
{
}

std::string ApiClient::signOf(const std::string &text) const
{
    return Md5::hex(text + m_salt);
}

std::string ApiClient::paramText(const Json &params)
{
    return params.is_null() ? "{}" : valueText(params);
}

// The signed text resembles JSON without quotes: {"a":1,"b":["x","y"]} turns into {a: 1, b: [x,
// y]}. Members keep their insertion order, so the same parameters in another order give another
// signature.
std::string ApiClient::valueText(const Json &params)
{
    if (params.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto &[k, v] : params.items()) {
            out += (first ? "" : ", ") + k + ": " + valueText(v);
            first = false;
        }
        return out + "}";
    }
    if (params.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < params.size(); ++i)
            out += (i ? ", " : "") + valueText(params[i]);
        return out + "]";
    }
    return plain(params);
}

std::string ApiClient::query(const Json &params)
{
    if (!params.is_object() || params.empty())
        return {};
    std::string out;
    for (const auto &[k, v] : params.items())
        out += (out.empty() ? "?" : "&") + encode(k) + "=" + encode(plain(v));
    return out;
}

ApiClient::Response ApiClient::send(const std::string &method, const std::string &pathAndQuery,
                                    const std::string &body, const std::optional<std::string> &sign,
                                    const std::string &token) const
{
    httplib::Client cli("127.0.0.1", m_port);
    cli.set_read_timeout(20, 0);
    httplib::Headers headers = {{"token", token},
                                {"appOs", "linux"},
                                {"appName", "com.zurmatv.app.vantrel"},
                                {"appversion", "4.4.9"}};
    if (sign)
        headers.emplace("sign", *sign);
    // rfind from position 0 can match just at the start, which makes this a prefix test.
    if (pathAndQuery.rfind("/dev/", 0) == 0)
        headers.emplace("X-Zurma-Dev", "1");
    // GET and DELETE drop the body, and a method name not listed goes out as POST.
    httplib::Result r = method == "GET"    ? cli.Get(pathAndQuery.c_str(), headers)
                        : method == "PUT"  ? cli.Put(pathAndQuery.c_str(), headers, body, "application/json")
                        : method == "DELETE" ? cli.Delete(pathAndQuery.c_str(), headers)
                                             : cli.Post(pathAndQuery.c_str(), headers, body, "application/json");
    Response out;
    out.json = Json(Json::value_t::discarded);
    if (!r)
        return out;
    out.status = r->status;
    out.body = r->body;
    // With exceptions turned off, text that is not JSON gives a discarded value.
    out.json = Json::parse(r->body, nullptr, false);
    return out;
}

ApiClient::Response ApiClient::post(const std::string &path, const Json &params,
                                    const std::string &token) const
{
    // Without parameters the body is the word null while the signature covers {}.
    std::string body = params.is_null() ? "null" : params.dump();
    return send("POST", path + query(params), body, signOf(paramText(params)), token);
}

ApiClient::Response ApiClient::get(const std::string &path, const Json &params,
                                   const std::string &token) const
{
    return send("GET", path + query(params), {}, signOf(paramText(params)), token);
}

ApiClient::Response ApiClient::put(const std::string &path, const Json &params,
                                   const std::string &token) const
{
    return send("PUT", path + query(params), params.dump(), signOf(paramText(params)), token);
}

ApiClient::Response ApiClient::fetch(const std::string &path, const std::string &range) const
{
    httplib::Client cli("127.0.0.1", m_port);
    httplib::Headers headers;
    if (!range.empty())
        headers.emplace("Range", range);
    auto r = cli.Get(path.c_str(), headers);
    Response out;
    if (r) {
        out.status = r->status;
        out.body = r->body;
        // json carries the Content-Range text here and stays null when the header is absent.
        if (r->has_header("Content-Range"))
            out.json = r->get_header_value("Content-Range");
    }
    return out;
}

std::string ApiClient::login(const std::string &user) const
{
    Json params;
    params["userName"] = user;
    params["userPwd"] = Md5::hex("zurma123");
    params["clientType"] = "1";
    Response r = post("/urm/login", params);
    if (r.msgCd() != "00000")
        return {};
    return r.envelopeBody().at("token").get<std::string>();
}
