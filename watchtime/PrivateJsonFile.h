#pragma once

#include <QJsonObject>
#include <QString>

// A JSON object in a file only its user may read or write (0600), written
// whole or not at all.
class PrivateJsonFile
{
public:
    enum class State { Missing, Damaged, Intact };
    struct Contents
    {
        State state = State::Missing;
        QJsonObject object; // empty unless intact
    };

    // Damaged: present but unreadable, or not a JSON object.
    static Contents load(const QString &path);
    // Empty when the file is missing or damaged.
    static QJsonObject read(const QString &path) { return load(path).object; }
    static bool write(const QString &path, const QJsonObject &object);
};
