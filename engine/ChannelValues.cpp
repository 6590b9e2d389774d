/*
 * Translates recursively between channel values and Qt variants. toVariant() visits the held
 * alternative, while fromVariant() switches on the Qt type id; both call themselves for the items
 * of lists and maps. Integer width is kept where it can be, since int32 and int64 are different
 * types to a channel value.
 */
#include "ChannelValues.h"

#include <QByteArray>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace channelvalues {

namespace {
// The text of a map key; nothing for a key that has none.
std::optional<QString> keyText(const EncodableValue &key)
{
    if (const auto *text = key.getIf<std::string>())
        return QString::fromStdString(*text);
    // These types are turned into text by QVariant, so the int 7 becomes "7" and true becomes
    // "true".
    if (key.getIf<bool>() || key.getIf<int32_t>() || key.getIf<int64_t>() || key.getIf<double>())
        return toVariant(key).toString();
    return std::nullopt;
}
} // namespace

QVariant toVariant(const EncodableValue &value)
{
    return std::visit(
        [](const auto &v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(v);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                // int64_t is long on some platforms and long long on others; naming qlonglong
                // gives the variant the same type id on both.
                return QVariant::fromValue<qlonglong>(v);
            } else if constexpr (std::is_same_v<T, EncodableBytes>) {
                return QByteArray(reinterpret_cast<const char *>(v.data()), qsizetype(v.size()));
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                QVariantList list;
                for (const auto &item : v)
                    list.append(toVariant(item));
                return list;
            } else if constexpr (std::is_same_v<T, EncodableMap>) {
                QVariantMap map;
                for (const auto &[key, item] : v)
                    if (const auto text = keyText(key))
                        map.insert(*text, toVariant(item));
                return map;
            } else {
                return QVariant::fromValue(v);
            }
        },
        static_cast<const EncodableVariant &>(value));
}

EncodableValue fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return int32_t(value.toInt());
    // Unsigned 32-bit values are widened because they may exceed the int32 range: 4294967295 stays
    // positive as an int64.
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        return int64_t(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return EncodableBytes(bytes.begin(), bytes.end());
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        EncodableList list;
        for (const QVariant &item : value.toList())
            list.push_back(fromVariant(item));
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        EncodableMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.begin(); it != source.end(); ++it)
            map.insert_or_assign(EncodableValue(it.key().toStdString()), fromVariant(it.value()));
        return map;
    }
    // Strings land here too, along with types that QVariant can write as text; a type with no text
    // form becomes an empty string.
    default:
        return value.toString().toStdString();
    }
}

} // namespace channelvalues
