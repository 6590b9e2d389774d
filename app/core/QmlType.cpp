/*
 * Builds a resource URL from the dotted module URI and looks that file up.
 */
#include "core/QmlType.h"

#include <QFile>

QUrl QmlType::url() const
{
    QString path = uri;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/%1/%2.qml").arg(path, name));
}

bool QmlType::exists() const
{
    // QFile takes resource paths starting with ":/", not "qrc:/" URLs.
    return QFile::exists(QLatin1Char(':') + url().path());
}
