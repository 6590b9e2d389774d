/*
 * Turns request parameters into the text that is signed and into the query string. Both go through
 * plainText(), so a value has the same form in each before percent-encoding.
 */
#include "network/RequestSigner.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QUrl>

QString RequestSigner::plainText(const Json &value)
{
    // Taken without quotes; dump() below would add them. {"a": 1, "b": ["x", null]} becomes {a: 1,
    // b: [x, null]}.
    if (value.is_string())
        return toQString(value);
    if (value.is_object()) {
        QStringList entries;
        for (auto it = value.begin(); it != value.end(); ++it)
            entries << QString::fromStdString(it.key()) + QStringLiteral(": ") + plainText(it.value());
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.is_array()) {
        QStringList items;
        for (const auto &item : value)
            items << plainText(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QString::fromStdString(value.dump()); // numbers, booleans, null
}

QString RequestSigner::paramText(const Json &params)
{
    return params.is_null() ? QStringLiteral("{}") : plainText(params);
}

QString RequestSigner::sign(const Json &params, const QString &salt)
{
    // The salt follows directly, with no separator: {"a": 1} with salt "s" hashes "{a: 1}s".
    const QByteArray text = (paramText(params) + salt).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

QByteArray RequestSigner::query(const Json &params)
{
    // Absent parameters give an empty query, though they are signed as "{}".
    if (!params.is_object())
        return {};
    QByteArrayList entries;
    for (auto it = params.begin(); it != params.end(); ++it) {
        entries << QUrl::toPercentEncoding(QString::fromStdString(it.key())) + '='
                       + QUrl::toPercentEncoding(plainText(it.value()));
    }
    return entries.join('&');
}
