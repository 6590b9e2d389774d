/*
 * Compares a given signature with the MD5 of a text plus the salt, trying up to two spellings of
 * the numbers when the text comes from JSON.
 */
#include "SignVerifier.h"

#include "Md5.h"
#include "SignText.h"

SignVerifier::SignVerifier(std::string salt)
    : m_salt(std::move(salt))
{
}

std::string SignVerifier::signOf(std::string_view text) const
{
    std::string data(text);
    data += m_salt;
    return Md5::hex(data);
}

bool SignVerifier::matchesText(std::string_view text, std::string_view sign) const
{
    return !sign.empty() && signOf(text) == sign;
}

bool SignVerifier::matchesParams(const nlohmann::ordered_json &params, std::string_view sign) const
{
    if (matchesText(SignText::of(params), sign))
        return true;
    // Without a floating-point value both spellings are the same text, so a second hash could not
    // change the result.
    return SignText::containsDouble(params)
           && matchesText(SignText::of(params, SignText::Doubles::Trimmed), sign);
}
