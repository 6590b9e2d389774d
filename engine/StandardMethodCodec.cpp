/*
 * Frames method calls and their replies as sequences of standard values. A call is the method name
 * followed by the arguments; a reply is a flag byte, 0 for success or 1 for an error, followed by
 * one value or by three. The empty reply has no flag and means "not implemented", which is what
 * MethodResult sends for it. The value bytes themselves are left to StandardMessageCodec, and the
 * decoders here add the checks on types and on leftover bytes.
 */
#include "StandardMethodCodec.h"

#include "ByteStreams.h"
#include "StandardMessageCodec.h"

const StandardMethodCodec &StandardMethodCodec::instance()
{
    static const StandardMethodCodec codec;
    return codec;
}

EncodableBytes StandardMethodCodec::encodeMethodCall(const MethodCall &call) const
{
    EncodableBytes out;
    ByteWriter writer(out);
    const auto &codec = StandardMessageCodec::instance();
    // The name is written as an ordinary string value, type byte included, because
    // decodeMethodCall() reads it back with the general readValue().
    codec.writeValue(writer, EncodableValue(call.method));
    codec.writeValue(writer, call.arguments);
    return out;
}

std::optional<MethodCall> StandardMethodCodec::decodeMethodCall(const EncodableBytes &bytes,
                                                                std::string *error) const
{
    // Lets each failure below store its text and return in one step; the caller may pass no error
    // string.
    auto failWith = [error](const std::string &text) -> std::optional<MethodCall> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    ByteReader reader(bytes.data(), bytes.size());
    const auto &codec = StandardMessageCodec::instance();
    EncodableValue method, arguments;
    if (!codec.readValue(reader, method))
        return failWith(reader.error());
    auto name = method.getIf<std::string>();
    if (!name)
        return failWith("method name is not a string");
    if (!codec.readValue(reader, arguments))
        return failWith(reader.error());
    if (!reader.atEnd())
        return failWith("trailing bytes after method call");
    return MethodCall{*name, std::move(arguments)};
}

EncodableBytes StandardMethodCodec::encodeSuccessEnvelope(const EncodableValue &result) const
{
    EncodableBytes out;
    ByteWriter writer(out);
    writer.writeByte(0);
    // A null result still takes a byte, so the shortest success reply is 0, 0 and cannot be
    // mistaken for the empty reply.
    StandardMessageCodec::instance().writeValue(writer, result);
    return out;
}

EncodableBytes StandardMethodCodec::encodeErrorEnvelope(const std::string &code, const std::string &message,
                                                        const EncodableValue &details) const
{
    EncodableBytes out;
    ByteWriter writer(out);
    const auto &codec = StandardMessageCodec::instance();
    writer.writeByte(1);
    codec.writeValue(writer, EncodableValue(code));
    // An empty message travels as null; decodeEnvelope() accepts that and leaves errorMessage
    // empty, so both forms read the same.
    codec.writeValue(writer, message.empty() ? EncodableValue() : EncodableValue(message));
    codec.writeValue(writer, details);
    return out;
}

MethodEnvelope StandardMethodCodec::decodeEnvelope(const EncodableBytes &bytes) const
{
    MethodEnvelope env;
    if (bytes.empty())
        return env; // not implemented
    // Fields filled before the failure keep their contents, so the kind has to be checked before
    // any of them is used.
    auto malformed = [&env](const std::string &why) {
        env.kind = MethodEnvelope::Kind::Malformed;
        env.decodeError = why;
        return env;
    };
    ByteReader reader(bytes.data(), bytes.size());
    const auto &codec = StandardMessageCodec::instance();
    uint8_t flag = 0;
    // The empty case has returned above, so there is a byte to read here.
    reader.readByte(flag);
    if (flag == 0) {
        if (!codec.readValue(reader, env.result))
            return malformed(reader.error());
        if (!reader.atEnd())
            return malformed("trailing bytes after result");
        env.kind = MethodEnvelope::Kind::Success;
        return env;
    }
    if (flag != 1)
        return malformed("unknown envelope flag");
    EncodableValue code, message;
    // The order is fixed by encodeErrorEnvelope(): code, message, details. The first failed read
    // stops the chain, and its error is the one reported.
    if (!codec.readValue(reader, code) || !codec.readValue(reader, message)
        || !codec.readValue(reader, env.errorDetails))
        return malformed(reader.error());
    if (!reader.atEnd())
        return malformed("trailing bytes after error");
    auto codeText = code.getIf<std::string>();
    if (!codeText)
        return malformed("error code is not a string");
    env.errorCode = *codeText;
    if (auto text = message.getIf<std::string>())
        env.errorMessage = *text;
    else if (!message.isNull())
        return malformed("error message is not a string");
    env.kind = MethodEnvelope::Kind::Error;
    return env;
}
