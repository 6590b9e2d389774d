#include "home/HomePageEntry.h"

#include <QFile>

namespace {
QString moduleFile(const char *modulePath, const QString &typeName)
{
    return QStringLiteral(":/qt-project.org/imports/%1/%2.qml").arg(QLatin1String(modulePath), typeName);
}
} // namespace

HomePageEntry HomePageEntry::placeholder()
{
    const QString type = QString::fromLatin1(kPlaceholderTypeName);
    return {type, QUrl(QStringLiteral("qrc") + moduleFile("Zurma/Home", type)), {}};
}

HomePageEntry HomePageEntry::modulePage(const char *modulePath, const char *typeName)
{
    const QString type = QString::fromLatin1(typeName);
    const QString file = moduleFile(modulePath, type);
    if (!QFile::exists(file))
        return {type, placeholder().component, {}};
    return {type, QUrl(QStringLiteral("qrc") + file), {}};
}
