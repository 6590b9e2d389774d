#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Lenient reads of reply maps: a missing key or a value of another type
// gives the empty value, never a failure.
namespace mapreader {

// Strings as they are; whole numbers as their decimal text.
QString text(const QVariantMap &map, const char *key);
// Numbers, and strings holding a whole number.
qint64 integer(const QVariantMap &map, const char *key);
// Booleans, numbers (non-zero) and "true".
bool boolean(const QVariantMap &map, const char *key);
QVariantMap map(const QVariantMap &map, const char *key);
QVariantList list(const QVariantMap &map, const char *key);

} // namespace mapreader
