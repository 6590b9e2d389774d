/*
 * Reads typed values out of a QVariantMap by switching on the type actually stored, not by relying
 * on QVariant's own wider conversions. boolean() falls back to integer() for types it does not
 * handle itself, so the two agree on numbers.
 */
#include "MapReader.h"

#include <cmath>

namespace mapreader {

QString text(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double: {
        const double d = value.toDouble();
        // Whole doubles lose their fraction, so 3.0 gives "3" and 2.5 stays "2.5". The 1e15 bound
        // keeps the cast within the range of qint64.
        return d == std::floor(d) && std::abs(d) < 1e15 ? QString::number(qint64(d)) : QString::number(d);
    }
    default:
        return {};
    }
}

qint64 integer(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toLongLong();
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        const qint64 n = value.toString().toLongLong(&ok);
        // "12" gives 12, but "12.5" is not a whole number and gives 0.
        return ok ? n : 0;
    }
    default:
        return 0;
    }
}

bool boolean(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The match is exact and case-sensitive: "True" and the string "2" are false, although the
    // number 2 is true.
    if (value.typeId() == QMetaType::QString)
        return value.toString() == QLatin1String("true") || value.toString() == QLatin1String("1");
    return integer(map, key) != 0;
}

QVariantMap map(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

QVariantList list(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    // A QStringList has another type id and gives an empty list, although toList() could convert
    // it.
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

} // namespace mapreader
