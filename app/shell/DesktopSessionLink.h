#pragma once

#include "BinaryMessenger.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class MethodChannel;
class MethodResult;
class QUROUserInfoViewModel;
struct MethodCall;

// Keeps the session and the host in step over the host's desktop channel.
// From the host App takes "updateToken" only (the user's state changed in
// the native player window); every other method on that channel is the
// host's to serve and is refused here. To the host App sends
// "updateUserState" {"token", "isVip"} whenever either changes, so an open
// player window follows a sign-in, a sign-out or a new VIP state.
//
// The handler sits on App's own end of the messenger, which only the host's
// end reaches; the arguments are still checked before the session sees them.
class DesktopSessionLink : public QObject
{
    Q_OBJECT

public:
    static constexpr char kUpdateToken[] = "updateToken";
    static constexpr char kUpdateUserState[] = "updateUserState";
    static constexpr int kMaxTokenLength = 512;

    explicit DesktopSessionLink(QUROUserInfoViewModel *session, QObject *parent = nullptr);
    ~DesktopSessionLink() override;

    // The link of the running application (over the shared session).
    static DesktopSessionLink *instance();

    // Serves the desktop channel on App's end of the messenger and tells the
    // host the current state.
    void attach(BinaryMessenger *appMessenger);

    void handle(const MethodCall &call, std::unique_ptr<MethodResult> result);

    // The token an "updateToken" call carries: empty when it names none (the
    // current session is refreshed), nullopt when the arguments are not a
    // map or the token is not printable text of a sane length.
    static std::optional<QString> tokenOf(const MethodCall &call);

private:
    void tellHost();

    // The channel on a messenger that is still there.
    MethodChannel *channel() const { return m_messenger ? m_channel.get() : nullptr; }

    QUROUserInfoViewModel *m_session;
    QPointer<BinaryMessenger> m_messenger;
    std::unique_ptr<MethodChannel> m_channel;
    std::optional<std::pair<QString, bool>> m_told;
};
