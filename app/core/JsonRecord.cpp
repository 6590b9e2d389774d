/*
 * Builds the text recursively from the root, which adds nothing: orgList, then index 0, then
 * orgName gives orgList[0].orgName.
 */
#include "core/JsonRecord.h"

QString JsonPath::toString() const
{
    if (!m_parent)
        return QString();
    const QString parent = m_parent->toString();
    if (!m_key)
        return parent + QLatin1Char('[') + QString::number(m_index) + QLatin1Char(']');
    const QString name = QString::fromUtf8(m_key);
    return parent.isEmpty() ? name : parent + QLatin1Char('.') + name;
}
