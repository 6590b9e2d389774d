/*
 * Carries a medal between its record and a plain map by way of JSON text.
 */
#include "mine/MedalItem.h"

#include <QJsonDocument>
#include <QJsonObject>

QVariantMap MedalItem::toArgument() const
{
    Json json = medal->toJson();
    // Set after the record is written out, so the item's own flag wins over one the record may
    // hold.
    json["isWearing"] = wearing;
    return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).object().toVariantMap();
}

ParseResult<Medal> MedalItem::medalFrom(const QVariantMap &argument)
{
    const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(argument)).toJson(QJsonDocument::Compact);
    // Malformed text raises no exception here; it reaches fromJson() as a discarded value.
    return Medal::fromJson(Json::parse(text.toStdString(), nullptr, false));
}
