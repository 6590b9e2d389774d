/*
 * Layers method calls on the byte messenger. invokeMethod() encodes a call, sends it and turns the
 * decoded reply into one of the callbacks; setMethodCallHandler() does the reverse, decoding a
 * call and passing it on with a result object that wraps the reply. The messenger must exist when
 * either is called, and EventChannel checks its own pointer first.
 */
#include "MethodChannel.h"

#include "BinaryMessenger.h"

MethodChannel::MethodChannel(BinaryMessenger *messenger, std::string name)
    : m_messenger(messenger)
    , m_name(std::move(name))
{
}

void MethodChannel::invokeMethod(const std::string &method, const EncodableValue &arguments,
                                 MethodCallbacks callbacks) const
{
    const auto &codec = StandardMethodCodec::instance();
    // The callbacks are captured by value, so this channel object need not live until the reply.
    // If the sending messenger is destroyed first, none of them runs.
    m_messenger->send(m_name, codec.encodeMethodCall({method, arguments}),
                      [callbacks](const EncodableBytes &reply) {
                          auto env = StandardMethodCodec::instance().decodeEnvelope(reply);
                          switch (env.kind) {
                          case MethodEnvelope::Kind::Success:
                              if (callbacks.onSuccess)
                                  callbacks.onSuccess(env.result);
                              break;
                          case MethodEnvelope::Kind::Error:
                              if (callbacks.onError)
                                  callbacks.onError(env.errorCode, env.errorMessage, env.errorDetails);
                              break;
                          // A reply that cannot be decoded reaches the caller as an ordinary
                          // error, with a code of its own and no details.
                          case MethodEnvelope::Kind::Malformed:
                              if (callbacks.onError)
                                  callbacks.onError("malformed-reply", env.decodeError, {});
                              break;
                          case MethodEnvelope::Kind::NotImplemented:
                              if (callbacks.onNotImplemented)
                                  callbacks.onNotImplemented();
                              break;
                          }
                      });
}

void MethodChannel::setMethodCallHandler(Handler handler) const
{
    // An empty handler must be caught here: wrapped in the lambda below it would count as a real
    // one, and the channel would not be removed.
    if (!handler) {
        m_messenger->setMessageHandler(m_name, {});
        return;
    }
    m_messenger->setMessageHandler(
        m_name, [handler](const EncodableBytes &message, BinaryMessenger::Reply reply) {
            // The result is made before decoding so that a malformed call can be answered too.
            // Otherwise the handler takes ownership of it and may answer later.
            auto result = std::make_unique<MethodResult>(std::move(reply));
            std::string error;
            auto call = StandardMethodCodec::instance().decodeMethodCall(message, &error);
            if (!call) {
                result->error("malformed-call", error);
                return;
            }
            handler(*call, std::move(result));
        });
}
