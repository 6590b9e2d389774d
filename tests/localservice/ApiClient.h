#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Talks to the local service the way the client does: parameters as the
// query and as the JSON body, signed headers, token.
class ApiClient {
public:
    using Json = nlohmann::ordered_json;

    struct Response {
        int status = 0;  // 0 when the exchange failed in transport
        std::string body;
        Json json;       // discarded when the body is not JSON

        const Json &envelopeBody() const { return json.at("body"); }
        std::string msgCd() const { return json.value("msgCd", ""); }
    };

    static constexpr const char *kSalt = "Zt7#qLm2Vx9!pR4k";

    explicit ApiClient(int port, std::string salt = kSalt);

    Response post(const std::string &path, const Json &params = nullptr,
                  const std::string &token = {}) const;
    Response get(const std::string &path, const Json &params = nullptr,
                 const std::string &token = {}) const;
    Response put(const std::string &path, const Json &params, const std::string &token = {}) const;
    // Any method with an explicit sign (or none) and body.
    Response send(const std::string &method, const std::string &pathAndQuery,
                  const std::string &body, const std::optional<std::string> &sign,
                  const std::string &token = {}) const;
    Response fetch(const std::string &path, const std::string &range = {}) const;

    std::string signOf(const std::string &text) const;
    static std::string paramText(const Json &params);
    static std::string valueText(const Json &value);
    static std::string query(const Json &params);

    // Signs in with the demo password and returns the token.
    std::string login(const std::string &user) const;

private:
    int m_port;
    std::string m_salt;
};
