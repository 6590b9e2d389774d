#pragma once

#include "BinaryMessenger.h"
#include "EncodableValue.h"

#include <string>

// The answer to one incoming method call. Exactly one reply is sent; a result
// dropped without an answer replies "not implemented".
class MethodResult
{
public:
    explicit MethodResult(BinaryMessenger::Reply reply);
    ~MethodResult();
    MethodResult(const MethodResult &) = delete;
    MethodResult &operator=(const MethodResult &) = delete;

    void success(const EncodableValue &result = {});
    void error(const std::string &code, const std::string &message = {}, const EncodableValue &details = {});
    void notImplemented();

private:
    void send(const EncodableBytes &bytes);

    BinaryMessenger::Reply m_reply;
    bool m_done = false;
};
