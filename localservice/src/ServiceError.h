#pragma once

#include <stdexcept>
#include <string>

// A refusal the service answers with: an envelope code and a Chinese text on
// the envelope host, the HTTP status with {"result", "message"} on the
// catalogue host.
class ServiceError : public std::runtime_error {
public:
    ServiceError(std::string code, std::string info, int httpStatus = 400)
        : std::runtime_error(info)
        , m_code(std::move(code))
        , m_info(std::move(info))
        , m_httpStatus(httpStatus)
    {
    }

    const std::string &code() const { return m_code; }
    const std::string &info() const { return m_info; }
    int httpStatus() const { return m_httpStatus; }

private:
    std::string m_code;
    std::string m_info;
    int m_httpStatus;
};
