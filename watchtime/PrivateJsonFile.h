#pragma once

#include <QJsonObject>
#include <QString>

// A JSON object in a file only its user may read or write (0600), written
// whole or not at all.
class PrivateJsonFile
{
public:
    // Empty when the file is missing or not a JSON object.
    static QJsonObject read(const QString &path);
    static bool write(const QString &path, const QJsonObject &object);
};
