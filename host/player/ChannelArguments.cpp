#include "ChannelArguments.h"

namespace channelarguments {

QVariant toVariant(const EncodableValue &value)
{
    if (const auto *b = value.getIf<bool>())
        return *b;
    if (const auto *i = value.getIf<int32_t>())
        return *i;
    if (const auto *l = value.getIf<int64_t>())
        return qint64(*l);
    if (const auto *d = value.getIf<double>())
        return *d;
    if (const auto *s = value.getIf<std::string>())
        return QString::fromStdString(*s);
    if (const auto *bytes = value.getIf<EncodableBytes>())
        return QByteArray(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size()));
    if (const auto *list = value.getIf<EncodableList>()) {
        QVariantList out;
        for (const EncodableValue &entry : *list)
            out.append(toVariant(entry));
        return out;
    }
    if (const auto *map = value.getIf<EncodableMap>()) {
        QVariantMap out;
        for (const auto &[key, entry] : *map) {
            if (const auto *name = key.getIf<std::string>())
                out.insert(QString::fromStdString(*name), toVariant(entry));
        }
        return out;
    }
    return {};
}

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
