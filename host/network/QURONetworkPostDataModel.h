#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// One part of a multipart upload: a local file (`fileUrl`) or bytes
// (`fileData`), sent under the form field `dataName`.
struct QURONetworkPostDataModel
{
    QUrl fileUrl;
    QByteArray fileData;
    QString dataName;
    QString fileName;
    QString mimeType;
};
