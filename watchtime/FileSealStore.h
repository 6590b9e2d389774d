#pragma once

#include "SealStore.h"

#include <QString>

// The seal in a private file: where no keychain answers, a second file that
// has to agree with the settings file.
class FileSealStore : public SealStore
{
    Q_OBJECT

public:
    explicit FileSealStore(QString path, QObject *parent = nullptr);

    SealReply readNow() const;
    void read(ReadDone done) override { done(readNow()); }
    void write(const ParentalSeal &seal) override;

private:
    QString m_path;
};
