/*
 * Turns the outcome of one method call into reply bytes; each answer, and the destructor's
 * fallback, goes through send(), whose flag lets just the first one out.
 */
#include "MethodResult.h"

#include "StandardMethodCodec.h"

MethodResult::MethodResult(BinaryMessenger::Reply reply)
    : m_reply(std::move(reply))
{
}

MethodResult::~MethodResult()
{
    if (!m_done)
        send({});
}

void MethodResult::success(const EncodableValue &result)
{
    send(StandardMethodCodec::instance().encodeSuccessEnvelope(result));
}

void MethodResult::error(const std::string &code, const std::string &message, const EncodableValue &details)
{
    send(StandardMethodCodec::instance().encodeErrorEnvelope(code, message, details));
}

void MethodResult::notImplemented()
{
    send({});
}

void MethodResult::send(const EncodableBytes &bytes)
{
    if (m_done)
        return;
    // Set before the reply runs, so an answer made from inside it is dropped.
    m_done = true;
    if (m_reply)
        m_reply(bytes);
}
