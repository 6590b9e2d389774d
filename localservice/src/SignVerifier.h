#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// Checks the "sign" header: MD5 of the parameter text followed by the salt.
class SignVerifier {
public:
    explicit SignVerifier(std::string salt);

    std::string signOf(std::string_view text) const;
    bool matchesText(std::string_view text, std::string_view sign) const;
    // Parameters from a JSON body; a floating-point value may be written
    // either with or without a zero fraction by the client, both are taken.
    bool matchesParams(const nlohmann::ordered_json &params, std::string_view sign) const;

private:
    std::string m_salt;
};
