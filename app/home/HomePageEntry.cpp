#include "home/HomePageEntry.h"

#include <QFile>

HomePageEntry HomePageEntry::placeholder()
{
    const QmlType type{QStringLiteral("Zurma.Home"), QString::fromLatin1(kPlaceholderTypeName)};
    return {type.name, type.url(), {}};
}

bool HomePageEntry::exists(const QmlType &type)
{
    return QFile::exists(QLatin1Char(':') + type.url().path());
}

HomePageEntry HomePageEntry::modulePage(const QmlType &type)
{
    return {type.name, exists(type) ? type.url() : placeholder().component, {}};
}
