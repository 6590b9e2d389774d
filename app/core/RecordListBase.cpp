/*
 * Copies one row into a map through the model's own roleNames() and data(), so a subclass needs no
 * extra code.
 */
#include "core/RecordListBase.h"

QVariantMap RecordListBase::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= count())
        return values;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return values;
}

#include "moc_RecordListBase.cpp"
