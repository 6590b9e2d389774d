/*
 * Serves the application's calls to the host and sends token updates the other way. attach()
 * creates the channel and routes incoming calls to handle(), which picks a handler by method name
 * and answers the call. The handlers read their arguments through entry(), which tolerates a wrong
 * shape, and act on the browser, the player window or the shared user state. attach() has to come
 * first: before it no call arrives and sendUpdateToken() does nothing.
 */
#include "QUROVantrelMethodChannel.h"

#include "ChannelArguments.h"
#include "ChannelValues.h"
#include "HostLogging.h"
#include "MethodChannel.h"
#include "QUROUserInfoManager.h"
#include "VideoPlayController.h"

#include <QDesktopServices>

#include <cstdio>

namespace {

// Gives null both when the value is not a map and when the key is absent, so callers need one
// check. The pointer refers into the map and is valid only as long as the map is.
const EncodableValue *entry(const EncodableValue &map, const char *key)
{
    const auto *entries = std::get_if<EncodableMap>(&map);
    if (!entries)
        return nullptr;
    const auto found = entries->find(EncodableValue(std::string(key)));
    return found == entries->end() ? nullptr : &found->second;
}

bool openInBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace

QUROVantrelMethodChannel::QUROVantrelMethodChannel()
    : m_opener(openInBrowser)
{
}

QUROVantrelMethodChannel::~QUROVantrelMethodChannel() = default;

QUROVantrelMethodChannel *QUROVantrelMethodChannel::instance()
{
    // Never deleted, which keeps the `this` captured by the call handler valid for the life of the
    // process.
    static auto *channel = new QUROVantrelMethodChannel;
    return channel;
}

void QUROVantrelMethodChannel::attach(BinaryMessenger *messenger, VideoPlayController *playerWindow)
{
    m_playerWindow = playerWindow;
    m_channel = std::make_unique<MethodChannel>(messenger, kChannelName);
    m_channel->setMethodCallHandler([this](const MethodCall &call, std::unique_ptr<MethodResult> result) {
        handle(call, std::move(result));
    });
}

void QUROVantrelMethodChannel::setUrlOpener(UrlOpener opener)
{
    // The opener is never left empty, so it can be called without a check.
    m_opener = opener ? std::move(opener) : UrlOpener(openInBrowser);
}

bool QUROVantrelMethodChannel::openUrl(const QUrl &url) const
{
    return url.isValid() && m_opener(url);
}

void QUROVantrelMethodChannel::sendUpdateToken() const
{
    if (m_channel)
        m_channel->invokeMethod("updateToken",
                                EncodableValue(EncodableMap{{EncodableValue("token"),
                                                             EncodableValue(QUROUserInfoManager::instance()->token().toStdString())}}));
}

// Success tells the caller that the method is known and its handler ran; the handlers return
// nothing, so ignored arguments are answered the same way.
void QUROVantrelMethodChannel::handle(const MethodCall &call, std::unique_ptr<MethodResult> result)
{
    if (call.method == "openNewWindow") {
        openNewWindow(call);
        result->success();
        return;
    }
    if (call.method == "openH5") {
        openH5(call);
        result->success();
        return;
    }
    if (call.method == "updateUserState") {
        updateUserState(call);
        result->success();
        return;
    }
    qCInfo(lcHostChannel).noquote() << "创建 window 未执行";
    result->notImplemented();
}

// Descends one level at a time, and a missing key, a non-map body or a non-string address each end
// in an empty, invalid URL.
QUrl QUROVantrelMethodChannel::openH5Target(const MethodCall &call)
{
    const EncodableValue *body = entry(call.arguments, "body");
    const EncodableValue *url = body ? entry(*body, "url") : nullptr;
    const auto *text = url ? std::get_if<std::string>(url) : nullptr;
    if (!text)
        return {};
    // Strict mode rejects malformed text instead of repairing it, so the checks below see the
    // address as it was sent.
    QUrl target(QString::fromStdString(*text), QUrl::StrictMode);
    // Only web pages: other schemes would start whatever handles them.
    if (!target.isValid() || target.host().isEmpty()
        || (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")))
        return {};
    return target;
}

void QUROVantrelMethodChannel::openH5(const MethodCall &call)
{
    qCInfo(lcHostChannel).noquote() << "打开一个 H5";
    const QUrl target = openH5Target(call);
    // The target is tested first because an invalid one stands for refused arguments and must not
    // reach the opener.
    if (target.isValid() && m_opener(target))
        std::printf("default browser was successfully opened\n");
}

void QUROVantrelMethodChannel::openNewWindow(const MethodCall &call)
{
    qCInfo(lcHostChannel).noquote() << "执行创建 window";
    if (call.arguments.isNull()) {
        std::printf("参数为空\n");
        return;
    }
    // The arguments hold the session token: it is masked in the line.
    std::printf("%s\n", qPrintable(channelarguments::logText(call.arguments)));
    // A list or a string is logged but configures nothing. The player pointer is null if attach()
    // got no window or the window has since been destroyed.
    if (!call.arguments.getIf<EncodableMap>() || !m_playerWindow)
        return;
    m_playerWindow->configure(channelvalues::toVariant(call.arguments).toMap());
}

// The two fields are independent: a call with just "token" leaves the VIP flag alone, and one with
// just "isVip" keeps the token. A field of the wrong type counts as absent.
void QUROVantrelMethodChannel::updateUserState(const MethodCall &call)
{
    QUROUserInfoManager *user = QUROUserInfoManager::instance();
    if (const EncodableValue *token = entry(call.arguments, "token"); token && token->getIf<std::string>())
        user->setToken(QString::fromStdString(*token->getIf<std::string>()));
    const EncodableValue *vip = entry(call.arguments, "isVip");
    if (!vip || !vip->getIf<bool>())
        return;
    // Read before the update so that the player hears of real changes only: false to true calls
    // userStateChanged(true), while a repeated true calls nothing.
    const bool wasVip = user->isVip();
    user->setIsVip(*vip->getIf<bool>());
    if (m_playerWindow && wasVip != user->isVip())
        m_playerWindow->userStateChanged(user->isVip());
}
