#pragma once

#include "EncodableValue.h"
#include "MethodCall.h"

#include <optional>
#include <string>

// A decoded reply: success with a value, an error, or "not implemented"
// (the empty reply). `malformed` is set when the bytes could not be decoded.
struct MethodEnvelope
{
    enum class Kind { Success, Error, NotImplemented, Malformed };
    Kind kind = Kind::NotImplemented;
    EncodableValue result;       // Success
    std::string errorCode;       // Error
    std::string errorMessage;    // Error
    EncodableValue errorDetails; // Error
    std::string decodeError;     // Malformed
};

// Method calls and replies on top of the standard message codec.
class StandardMethodCodec
{
public:
    static const StandardMethodCodec &instance();

    EncodableBytes encodeMethodCall(const MethodCall &call) const;
    // nullopt (with error) when the bytes are not a method call.
    std::optional<MethodCall> decodeMethodCall(const EncodableBytes &bytes, std::string *error = nullptr) const;

    EncodableBytes encodeSuccessEnvelope(const EncodableValue &result) const;
    EncodableBytes encodeErrorEnvelope(const std::string &code, const std::string &message,
                                       const EncodableValue &details = {}) const;
    MethodEnvelope decodeEnvelope(const EncodableBytes &bytes) const;
};
