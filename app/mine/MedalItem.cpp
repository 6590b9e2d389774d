#include "mine/MedalItem.h"

Json MedalItem::toJson() const
{
    Json json = medal->toJson();
    json["isWearing"] = wearing;
    return json;
}

QVariantMap MedalItem::toRow() const
{
    return {{QStringLiteral("name"), medal->name.value_or(QString())},
            {QStringLiteral("image"), medal->image.value_or(QString())},
            {QStringLiteral("seq"), seq()},
            {QStringLiteral("gotted"), gotted()},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("wearing"), wearing}};
}
