/*
 * Converts a seal to and from JSON, and to and from compact text for stores that keep a string.
 */
#include "ParentalSeal.h"

#include <QJsonDocument>

QJsonObject ParentalSeal::toJson() const
{
    return {{QStringLiteral("settings"), settings}, {QStringLiteral("held"), held}};
}

std::optional<ParentalSeal> ParentalSeal::fromJson(const QJsonObject &object)
{
    const QJsonValue settings = object.value(QStringLiteral("settings"));
    const QJsonValue held = object.value(QStringLiteral("held"));
    // Both keys must be present with the right type; a missing held is not taken as false, so a
    // partial seal is refused whole.
    if (!settings.isObject() || !held.isBool())
        return std::nullopt;
    return ParentalSeal{settings.toObject(), held.toBool()};
}

QString ParentalSeal::toText() const
{
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

std::optional<ParentalSeal> ParentalSeal::fromText(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A valid JSON array is refused too, since only an object can be a seal.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}
