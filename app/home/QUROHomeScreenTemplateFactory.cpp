/*
 * Maps a tab to a page entry made of type name, QML address and initial properties. A web address
 * takes precedence; otherwise the block key and title are handed to the template page.
 */
#include "home/QUROHomeScreenTemplateFactory.h"

#include "home/HomeBarItem.h"

QString QUROHomeScreenTemplateFactory::webAddress(const QString &h5Url)
{
    // Keeps an existing query intact: "p" becomes "p?hideNav=1", while "p?a=1" becomes
    // "p?a=1&hideNav=1".
    return h5Url + (h5Url.contains(QLatin1Char('?')) ? QStringLiteral("&hideNav=1") : QStringLiteral("?hideNav=1"));
}

HomePageEntry QUROHomeScreenTemplateFactory::templateFactoryWithType(const HomeBarItem &item)
{
    if (!item.h5Url.isEmpty()) {
        return {QString::fromLatin1(kWebTypeName),
                QmlType{QStringLiteral("Zurma.Shell"), QString::fromLatin1(kWebTypeName)}.url(),
                {{QStringLiteral("url"), webAddress(item.h5Url)}}};
    }
    return {QString::fromLatin1(kTemplateTypeName),
            QmlType{QStringLiteral("Zurma.Home"), QString::fromLatin1(kTemplateTypeName)}.url(),
            {{QStringLiteral("blockIndex"), item.blockIndex}, {QStringLiteral("tabTitle"), item.title}}};
}
