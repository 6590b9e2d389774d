#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The name a download is saved under when the caller gives none: the
// server's Content-Disposition file name, else the address's last segment,
// else "download"; always a plain name, never a path.
class DownloadFileName
{
public:
    static QString suggested(const QByteArray &contentDisposition, const QUrl &url);
    // True for a name without folders (not "", ".", ".." nor with slashes).
    static bool isPlain(const QString &name);
};
