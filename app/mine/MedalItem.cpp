#include "mine/MedalItem.h"

#include <QJsonDocument>
#include <QJsonObject>

QVariantMap MedalItem::toArgument() const
{
    Json json = medal->toJson();
    json["isWearing"] = wearing;
    return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).object().toVariantMap();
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

ParseResult<Medal> MedalItem::medalFrom(const QVariantMap &argument)
{
    const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(argument)).toJson(QJsonDocument::Compact);
    return Medal::fromJson(Json::parse(text.toStdString(), nullptr, false));
}
