#pragma once

#include "core/QmlType.h"

#include <QHash>
#include <QLoggingCategory>
#include <QString>
#include <QUrl>

#include <optional>

// Names mapped to QML types of feature modules, filled by each module when it
// registers. A type no linked module provides, or a name nobody registered,
// is reported (UnknownName) in the table's category.
class QmlTypeTable
{
public:
    using Category = const QLoggingCategory &(*)();

    // `what` names an entry in messages, e.g. "tab page".
    QmlTypeTable(Category category, QString what);

    // Later rows for a name replace earlier ones.
    void add(const QString &name, const QmlType &type);
    // The component for a name; nothing (after a report) when it is missing.
    std::optional<QUrl> component(const QString &name) const;
    std::optional<QmlType> type(const QString &name) const;
    const QHash<QString, QmlType> &types() const { return m_types; }

private:
    Category m_category;
    QString m_what;
    QHash<QString, QmlType> m_types;
};
