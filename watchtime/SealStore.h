#pragma once

#include "ParentalSeal.h"

#include <QObject>

#include <functional>
#include <optional>

// What a seal store answered: `ok` is false when the store could not be read
// (no keychain and a damaged file); `seal` is set when the controls are on.
struct SealReply
{
    bool ok = false;
    std::optional<ParentalSeal> seal;
};

// Where the parental seal lives, away from the settings file.
class SealStore : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    using ReadDone = std::function<void(const SealReply &)>;

    // Answers once, maybe before returning.
    virtual void read(ReadDone done) = 0;
    virtual void write(const ParentalSeal &seal) = 0;
};
