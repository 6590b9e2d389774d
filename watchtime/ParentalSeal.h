#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The copy of the parental settings kept outside their file (the system
// keychain): while it exists the controls are on, and it holds the PIN's
// verifier. `held` stays set from a mismatch until a parent's PIN clears it.
struct ParentalSeal
{
    QJsonObject settings;
    bool held = false;

    QString toText() const;
    // Nothing when `text` is not a seal.
    static std::optional<ParentalSeal> fromText(const QString &text);
    static std::optional<ParentalSeal> fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};
