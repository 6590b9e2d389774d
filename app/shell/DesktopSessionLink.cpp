/*
 * Carries session state both ways over the desktop channel. Incoming calls go through handle(),
 * which lets tokenOf() vet the arguments before the session gets the token; outgoing state leaves
 * through tellHost(), run by sessionChanged and by attach(). Nothing can be sent until attach()
 * has supplied a messenger, and m_told remembers the last pair sent so that repeated signals stay
 * quiet.
 */
#include "shell/DesktopSessionLink.h"

#include "core/Logging.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/OverlayCenter.h"

#include "MethodChannel.h"

#include <QPointer>

#include <algorithm>

DesktopSessionLink::DesktopSessionLink(QUROUserInfoViewModel *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    // Connected before any messenger exists: until attach(), channel() is null and tellHost()
    // returns without recording anything, so no state is lost.
    connect(m_session, &QUROUserInfoViewModel::sessionChanged, this, &DesktopSessionLink::tellHost);
}

DesktopSessionLink::~DesktopSessionLink()
{
    if (MethodChannel *old = channel())
        old->setMethodCallHandler({});
}

DesktopSessionLink *DesktopSessionLink::instance()
{
    static auto *link = new DesktopSessionLink(QUROUserInfoViewModel::shareInstance());
    return link;
}

void DesktopSessionLink::attach(BinaryMessenger *appMessenger)
{
    // Must run before m_messenger is replaced: channel() tests that pointer, and with the new one
    // in place it would vouch for a channel built on the old messenger.
    if (MethodChannel *old = channel())
        old->setMethodCallHandler({});
    m_messenger = appMessenger;
    m_channel = std::make_unique<MethodChannel>(appMessenger, OverlayCenter::kDesktopChannel);
    QPointer<DesktopSessionLink> self(this);
    m_channel->setMethodCallHandler([self](const MethodCall &call, std::unique_ptr<MethodResult> result) {
        if (self)
            self->handle(call, std::move(result));
        else
            result->notImplemented();
    });
    // Forgetting the last pair makes tellHost() send even an unchanged state, since a newly
    // attached host has heard nothing yet.
    m_told.reset();
    tellHost();
}

void DesktopSessionLink::handle(const MethodCall &call, std::unique_ptr<MethodResult> result)
{
    if (call.method != kUpdateToken) {
        qCWarning(lcShell).noquote() << "desktop channel: not served by the application:"
                                     << QString::fromStdString(call.method);
        result->notImplemented();
        return;
    }
    const std::optional<QString> token = tokenOf(call);
    if (!token) {
        qCWarning(lcShell).noquote() << "desktop channel: updateToken with unusable arguments";
        result->error("bad-arguments", "updateToken takes a map with an optional text \"token\"");
        return;
    }
    qCInfo(lcShell).noquote() << "更新 vip 信息";
    m_session->updateToken(*token);
    result->success();
}

std::optional<QString> DesktopSessionLink::tokenOf(const MethodCall &call)
{
    if (call.arguments.isNull())
        return QString();
    // Null arguments and a map without "token" both give an empty token, while arguments of
    // another type are refused.
    if (!call.arguments.getIf<EncodableMap>())
        return std::nullopt;
    const EncodableValue *value = call.arguments.find(EncodableValue("token"));
    if (!value)
        return QString();
    const auto *text = value->getIf<std::string>();
    // The limit counts bytes: 512 pass, 513 are refused. An empty text passes here and below, and
    // so equals a missing token.
    if (!text || text->size() > size_t(kMaxTokenLength))
        return std::nullopt;
    // A token travels in a header: visible ASCII only.
    const bool printable = std::all_of(text->begin(), text->end(), [](char c) { return c > ' ' && c < 0x7f; });
    if (!printable)
        return std::nullopt;
    return QString::fromStdString(*text);
}

void DesktopSessionLink::tellHost()
{
    MethodChannel *host = channel();
    if (!host)
        return;
    const std::pair<QString, bool> state{m_session->token(), m_session->isVip()};
    if (m_told == state)
        return;
    // Recorded before the call goes out, so a further sessionChanged with the same token and VIP
    // flag stops at the comparison above.
    m_told = state;
    // The map carries the token: it is never logged.
    host->invokeMethod(kUpdateUserState,
                            EncodableValue(EncodableMap{
                                {EncodableValue("token"), EncodableValue(state.first.toStdString())},
                                {EncodableValue("isVip"), EncodableValue(state.second)},
                            }));
}

#include "moc_DesktopSessionLink.cpp"
