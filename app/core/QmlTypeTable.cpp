/*
 * Maps names to QML types and reports gaps at both ends: add() when the type's file is absent,
 * type() when the name is. component() goes through type(), so a missing name is reported there
 * and yields no URL.
 */
#include "core/QmlTypeTable.h"

#include "core/UnknownName.h"

QmlTypeTable::QmlTypeTable(Category category, QString what)
    : m_category(category)
    , m_what(std::move(what))
{
}

void QmlTypeTable::add(const QString &name, const QmlType &type)
{
    if (!type.exists())
        UnknownName::report(m_category(), QStringLiteral("%1 \"%2\": no linked module provides %3.%4")
                                              .arg(m_what, name, type.uri, type.name));
    // If report() returns, the row is still stored, so component() hands out its URL.
    m_types.insert(name, type);
}

std::optional<QmlType> QmlTypeTable::type(const QString &name) const
{
    const auto it = m_types.constFind(name);
    if (it == m_types.constEnd()) {
        UnknownName::report(m_category(),
                            QStringLiteral("%1 \"%2\" is not registered by any feature module").arg(m_what, name));
        return std::nullopt;
    }
    return it.value();
}

std::optional<QUrl> QmlTypeTable::component(const QString &name) const
{
    const auto found = type(name);
    return found ? std::optional<QUrl>(found->url()) : std::nullopt;
}
