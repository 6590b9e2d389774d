#pragma once

#include "FileSealStore.h"

#include <memory>

class CredentialStore;
class ParentalGuard;

// The parental seal in the system keychain, mirrored to a private file in
// the data folder (away from the settings) for systems without a keychain.
// A seal in the keychain wins over the file's; the store is unreadable when
// both are damaged, or the keychain fails and the file is damaged.
class KeychainSealStore : public SealStore
{
    Q_OBJECT

public:
    KeychainSealStore(std::unique_ptr<CredentialStore> keychain, QString mirrorPath, QObject *parent = nullptr);
    ~KeychainSealStore() override;

    // Gives the guard the user's seal, unless it runs on a folder of its own.
    static void installFor(ParentalGuard &guard);

    void read(ReadDone done) override;
    void write(const ParentalSeal &seal) override;

private:
    std::unique_ptr<CredentialStore> m_keychain;
    FileSealStore m_mirror;
};
