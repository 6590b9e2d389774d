#pragma once

#include "core/Json.h"

#include <QByteArray>
#include <QString>

// The parameter text of a request and what is derived from it. Parameters
// are a JSON object (its member order is the order used everywhere) or null
// when absent.
class RequestSigner
{
public:
    // "{key: value, ...}" with values in plain text form: strings unquoted,
    // null as "null", nested objects and lists in the same form. Null or an
    // empty object gives "{}".
    static QString paramText(const Json &params);

    // Lower-case hexadecimal MD5 of paramText(params) followed by the salt.
    static QString sign(const Json &params, const QString &salt);

    // "key=value&..." in the same order, both parts percent-encoded.
    static QByteArray query(const Json &params);

    // A value in plain text form (as inside paramText).
    static QString plainText(const Json &value);
};
