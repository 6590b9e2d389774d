/*
 * Builds the entries for tab pages, with the placeholder as fallback and no initial properties.
 */
#include "home/HomePageEntry.h"

#include "shell/TabPages.h"

HomePageEntry HomePageEntry::placeholder()
{
    const QmlType type{QStringLiteral("Zurma.Home"), QString::fromLatin1(kPlaceholderTypeName)};
    return {type.name, type.url(), {}};
}

HomePageEntry HomePageEntry::tabPage(const QString &slot)
{
    const auto type = TabPages::table().type(slot);
    if (!type)
        return placeholder();
    // A registered type that does not exist keeps its own name and borrows only the placeholder's
    // component.
    return {type->name, type->exists() ? type->url() : placeholder().component, {}};
}
