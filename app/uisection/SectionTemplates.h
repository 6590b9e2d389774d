#pragma once

#include "core/QmlTypeTable.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The section templates by name, and the templates the section centre picks
// by section code. The table starts with this module's own templates; other
// feature modules add theirs when they register.
class SectionTemplates
{
public:
    using CodeRows = QList<std::pair<QString, QString>>;

    static SectionTemplates &instance();

    QmlTypeTable &table() { return m_table; }
    const QmlTypeTable &table() const { return m_table; }
    // code -> template name, for the section centre.
    void addCodes(const CodeRows &rows);
    std::optional<QString> templateForCode(const QString &code) const;

private:
    SectionTemplates();

    QmlTypeTable m_table;
    QHash<QString, QString> m_codes;
};
