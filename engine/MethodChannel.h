#pragma once

#include "EncodableValue.h"
#include "MethodCall.h"
#include "MethodResult.h"
#include "StandardMethodCodec.h"

#include <functional>
#include <memory>
#include <string>

class BinaryMessenger;

// Callbacks for the answer to an outgoing call; any may be empty.
struct MethodCallbacks
{
    std::function<void(const EncodableValue &)> onSuccess = {};
    std::function<void(const std::string &code, const std::string &message, const EncodableValue &details)> onError = {};
    std::function<void()> onNotImplemented = {};
};

// A named channel of method calls over a messenger.
class MethodChannel
{
public:
    using Handler = std::function<void(const MethodCall &, std::unique_ptr<MethodResult>)>;

    MethodChannel(BinaryMessenger *messenger, std::string name);

    const std::string &name() const { return m_name; }
    void invokeMethod(const std::string &method, const EncodableValue &arguments = {},
                      MethodCallbacks callbacks = {}) const;
    // An empty handler stops serving the channel. A call that cannot be
    // decoded is answered with the error "malformed-call".
    void setMethodCallHandler(Handler handler) const;

private:
    BinaryMessenger *m_messenger;
    std::string m_name;
};
