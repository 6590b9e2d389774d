#pragma once

#include "core/RecordListModel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The licence of one library the client ships with, as generated at build
// time from the install list and the libraries' copyright files.
struct Licence
{
    static constexpr const char *kResource = ":/zurma/settings/licences.json";

    QString package;
    QString name;
    QString licence;     // of the library as a whole
    QStringList licences; // every licence its files carry
    QString copyright;

    QString otherLicences() const { return licences.join(QStringLiteral("、")); }

    // The generated list; empty when the resource is missing or unreadable.
    static QList<Licence> load(const QString &resource = QString::fromLatin1(kResource));

    static QList<RecordRole<Licence>> roles()
    {
        using L = Licence;
        return {{"packageName", &L::package},
                {"name", &L::name},
                {"licence", &L::licence},
                {"allLicences", &L::otherLicences},
                {"copyright", &L::copyright}};
    }
};
