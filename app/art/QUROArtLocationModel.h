#pragma once

#include <QList>
#include <QString>

// A distance option: its title and the distance in metres as text.
struct QUROArtLocationModel
{
    QString title;
    QString id;

    static QList<QUROArtLocationModel> fixedOptions()
    {
        return {{QStringLiteral("1km"), QStringLiteral("1000")},
                {QStringLiteral("3km"), QStringLiteral("3000")},
                {QStringLiteral("5km"), QStringLiteral("5000")},
                {QStringLiteral("10km"), QStringLiteral("10000")}};
    }
};
