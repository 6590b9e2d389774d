#pragma once

#include <QString>
#include <QVariantMap>

// One cell of a function grid: a route URI to hand to the bridge, the word
// "signout", or an in-app page name.
struct QUROSubmoduleFunctionItem
{
    static constexpr const char *kSignOut = "signout";

    QString label;
    QString icon;
    QString route;
    QString page;
    qint64 count = 0;

    QVariantMap toRow() const
    {
        return {{QStringLiteral("label"), label}, {QStringLiteral("icon"), icon}, {QStringLiteral("route"), route},
                {QStringLiteral("page"), page}, {QStringLiteral("count"), count}};
    }
};
