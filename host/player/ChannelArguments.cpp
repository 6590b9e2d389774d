/*
 * Builds the log text of a channel value, replacing a non-null top-level "token" in a copy, so the
 * value itself stays unchanged.
 */
#include "ChannelArguments.h"

namespace channelarguments {

QString logText(const EncodableValue &value)
{
    if (const auto *map = value.getIf<EncodableMap>()) {
        EncodableMap masked = *map;
        const auto token = masked.find(EncodableValue("token"));
        if (token != masked.end() && !token->second.isNull())
            token->second = EncodableValue("***");
        return QString::fromStdString(EncodableValue(masked).debugString());
    }
    return QString::fromStdString(value.debugString());
}

} // namespace channelarguments
