#pragma once

#include <QByteArray>
#include <QString>

// The parental PIN: 4 to 6 digits, kept only as a salted, slow hash
// (libsodium's password hash at its interactive limits).
class PinHasher
{
public:
    static bool isValidPin(const QString &pin);
    // An encoded hash with its own salt and limits; empty on failure.
    static QByteArray hash(const QString &pin);
    static bool verify(const QByteArray &hash, const QString &pin);
};
