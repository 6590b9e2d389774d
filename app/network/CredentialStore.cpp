#include "network/CredentialStore.h"

#include "network/FallbackCredentialStore.h"
#include "network/FileCredentialStore.h"
#include "network/KeychainCredentialStore.h"

#include <QFileInfo>

namespace {

const QString kKeychainService = QStringLiteral("zurmatv");

// Without a session bus there is no secret service to ask.
bool secretServiceReachable()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
#else
    return true;
#endif
}

} // namespace

std::shared_ptr<CredentialStore> CredentialStore::createDefault()
{
    auto file = std::make_unique<FileCredentialStore>(FileCredentialStore::defaultPath());
    if (!secretServiceReachable())
        return file;
    return std::make_shared<FallbackCredentialStore>(std::make_unique<KeychainCredentialStore>(kKeychainService),
                                                     std::move(file));
}

#include "moc_CredentialStore.cpp"
