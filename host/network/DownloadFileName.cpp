/*
 * Finds a name in the header through dispositionName(), falls back to the URL, cuts the result to
 * its last segment and lets isPlain() decide whether it can be used.
 */
#include "DownloadFileName.h"

#include <QFileInfo>
#include <QStringList>

namespace {

QString dispositionName(const QString &disposition)
{
    QString plain;
    for (QString part : disposition.split(QLatin1Char(';'))) {
        part = part.trimmed();
        // RFC 5987 form: filename*=UTF-8''percent-encoded; preferred.
        if (part.startsWith(QLatin1String("filename*="), Qt::CaseInsensitive))
            return QUrl::fromPercentEncoding(part.mid(10).section(QLatin1String("''"), 1).toUtf8());
        // Remembered and not returned, since the preferred form may still follow in a later part.
        if (part.startsWith(QLatin1String("filename="), Qt::CaseInsensitive)) {
            plain = part.mid(9).trimmed();
            // The size test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (plain.size() >= 2 && plain.startsWith(QLatin1Char('"')) && plain.endsWith(QLatin1Char('"')))
                plain = plain.mid(1, plain.size() - 2);
        }
    }
    return plain;
}

} // namespace

bool DownloadFileName::isPlain(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString DownloadFileName::suggested(const QByteArray &contentDisposition, const QUrl &url)
{
    QString name = dispositionName(QString::fromUtf8(contentDisposition));
    if (name.isEmpty())
        name = url.fileName();
    // Only the last segment of whatever the server sent.
    name = QFileInfo(name.replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // "..\..\a.txt" has become "a.txt" by now, while "a/.." leaves ".." and "a/" leaves nothing;
    // both of these turn into "download".
    return isPlain(name) ? name : QStringLiteral("download");
}
