#include "home/QUROHomeScreenTemplateFactory.h"

#include "home/HomeBarItem.h"

QString QUROHomeScreenTemplateFactory::webAddress(const QString &h5Url)
{
    return h5Url + (h5Url.contains(QLatin1Char('?')) ? QStringLiteral("&hideNav=1") : QStringLiteral("?hideNav=1"));
}

HomePageEntry QUROHomeScreenTemplateFactory::templateFactoryWithType(const HomeBarItem &item)
{
    if (!item.h5Url.isEmpty()) {
        return {QString::fromLatin1(kWebTypeName),
                QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Shell/QUROPatformView.qml")),
                {{QStringLiteral("url"), webAddress(item.h5Url)}}};
    }
    return {QString::fromLatin1(kTemplateTypeName),
            QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Home/QUROHomeScreenTemplate.qml")),
            {{QStringLiteral("blockIndex"), item.blockIndex}, {QStringLiteral("tabTitle"), item.title}}};
}
