#pragma once

#include <QByteArray>
#include <QString>

// The parental PIN: a new one has 6 to 12 digits; one of 4 or 5 digits set
// before that rule still opens the controls until it is changed. Kept only
// as a salted, slow hash (libsodium's password hash at its interactive limits).
class PinHasher
{
public:
    static constexpr int kMinNewDigits = 6;
    static constexpr int kMaxDigits = 12;

    // Any PIN that may be checked.
    static bool isValidPin(const QString &pin);
    // What a parent may choose today.
    static bool isValidNewPin(const QString &pin);
    // An encoded hash with its own salt and limits; empty on failure.
    static QByteArray hash(const QString &pin);
    static bool verify(const QByteArray &hash, const QString &pin);
};
