/*
 * Carries routes and calls between the application and its native host. Incoming calls arrive
 * through the handler set in attach() and act on the root navigator or the user data. Outgoing
 * routes go to a page on the given navigator when the application can show them, and otherwise end
 * in invokeListMethod, which posts a message on the desktop and calls the host elsewhere. Video
 * jumps first turn their type into a page or a route.
 */
#include "shell/QUROMethodChannel.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "network/QUROUserInfoViewModel.h"
#include "ChannelValues.h"
#include "shell/JumpType.h"
#include "shell/Navigator.h"
#include "shell/Platform.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"

#include "Engine.h"
#include "MethodChannel.h"

#include <QQmlEngine>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Names and values come out decoded. A repeated name keeps its last value: "a=1&a=2" gives a = 2.
QVariantMap queryArguments(const QUrl &url)
{
    QVariantMap args;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[key, value] : items)
        args.insert(key, value);
    return args;
}

// encodeURIComponent: everything but A-Z a-z 0-9 - _ . ! ~ * ' ( ) is escaped.
QString encodeUriComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}
} // namespace

QUROMethodChannel::QUROMethodChannel(QObject *parent)
    : QObject(parent)
{
    // With no engine yet, the channel stays null until attach() is called, and mobile calls to the
    // host are dropped meanwhile.
    if (auto *engine = Engine::current())
        attach(engine->appMessenger());
}

QUROMethodChannel::~QUROMethodChannel() = default;

QUROMethodChannel *QUROMethodChannel::instance()
{
    static auto *channel = new QUROMethodChannel;
    return channel;
}

QUROMethodChannel *QUROMethodChannel::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void QUROMethodChannel::setRootNavigator(Navigator *navigator)
{
    if (m_root == navigator)
        return;
    m_root = navigator;
    emit rootNavigatorChanged();
}

void QUROMethodChannel::attach(BinaryMessenger *messenger)
{
    m_channel = std::make_unique<MethodChannel>(messenger, kChannelName);
    // The handler may outlive this object, so it holds a guarded pointer and ignores calls once
    // the object is gone.
    QPointer<QUROMethodChannel> self(this);
    m_channel->setMethodCallHandler([self](const MethodCall &call, std::unique_ptr<MethodResult> result) {
        if (self)
            self->handelCall(call, std::move(result));
    });
}

void QUROMethodChannel::handelCall(const MethodCall &call, std::unique_ptr<MethodResult> result)
{
    const QString method = QString::fromStdString(call.method);
    qCInfo(lcShell).noquote() << "methodCall.method 收到消息：" + method;
    qCInfo(lcShell).noquote() << "原生主动调用vantrel";
    if (method == QLatin1String("updateToken")) {
        qCInfo(lcShell).noquote() << "更新 vip 信息";
    } else if (method == QLatin1String("nativeCloseVantrelController")) {
        if (m_root)
            m_root->popToFirst();
    } else if (method == QLatin1String("pushreplacement")) {
        pushReplacement(channelvalues::toVariant(call.arguments).toMap());
    }
    // Every branch ends in this single reply, so the host gets its answer even when
    // pushReplacement returns early.
    result->success();
}

void QUROMethodChannel::pushReplacement(const QVariantMap &arguments)
{
    QVariantMap logged = arguments;
    // Taken out of a copy, so the token stays out of the log while the original arguments keep it
    // for use below.
    logged.remove(QStringLiteral("token"));
    qCInfo(lcShell).noquote() << "--pushreplacement：" << logged;

    const QVariant token = arguments.value(QStringLiteral("token"));
    // A missing token fails this test too, and then neither the user data nor the page changes.
    if (token.typeId() != QMetaType::QString) {
        qCWarning(lcShell).noquote() << "pushreplacement: token is not a string";
        return;
    }
    // Stays unset when the host sent no icon, which keeps "not sent" apart from an icon sent as
    // empty text.
    std::optional<QString> userIcon;
    if (arguments.contains(QStringLiteral("userIcon")))
        userIcon = arguments.value(QStringLiteral("userIcon")).toString();
    // The VIP flag is compared as text: "1" and the number 1 both count, while a boolean true
    // becomes "true" and does not.
    QUROUserInfoViewModel::shareInstance()->applyHostUpdate(
        token.toString(), arguments.value(QStringLiteral("babyName")).toString(),
        arguments.value(QStringLiteral("userId")).toString(), userIcon,
        arguments.value(QStringLiteral("isVip")).toString() == QLatin1String("1"));

    const QVariant routePath = arguments.value(QStringLiteral("routePath"));
    // The user data has been applied by now; a bad routePath stops only the page change.
    if (routePath.typeId() != QMetaType::QString) {
        qCWarning(lcShell).noquote() << "pushreplacement: routePath is not a string";
        return;
    }
    if (m_root)
        m_root->replaceTop(routePath.toString());
}

void QUROMethodChannel::excuteJumpWithRoutePath(const QString &route, const QVariantMap &arguments)
{
    qCInfo(lcShell).noquote() << "执行跳转---：" + route;
    invokeListMethod(route, arguments);
}

void QUROMethodChannel::invokeListMethod(const QString &method, const QVariantMap &arguments)
{
    qCInfo(lcShell).noquote() << "执行方法 ： " + method + " , 参数为：" << arguments;
    // Decided at compile time. On the desktop the route travels as "url" and the arguments are not
    // passed on; without a token a login message is posted instead, and it does not carry the
    // route.
    if constexpr (messagecenter::isDeskTop) {
        auto *center = QUROVantrelMessageCenter::shareInstance();
        if (!QUROUserInfoViewModel::shareInstance()->token().isEmpty())
            center->vantrelPostNotification(QString::fromLatin1(messages::kDesktopNotFound),
                                           {{QStringLiteral("url"), method}});
        else
            center->vantrelPostNotification(QString::fromLatin1(messages::kDesktopLoginTip));
    } else if (m_channel) {
        m_channel->invokeMethod(method.toStdString(), channelvalues::fromVariant(arguments));
    }
}

void QUROMethodChannel::verificationExecuteJumpPage(Navigator *navigator, const QString &url)
{
    const QUrl uri(url);
    // Drops the leading slash: "/tv/tvPlayer?videoId=7" gives the name "tv/tvPlayer", and the
    // query becomes the page arguments.
    const QString name = uri.path().mid(1);
    qCInfo(lcShell).noquote() << "path: " + name;
    if (QURORoutes::instance().isSupportVantrelRouteJump(name) && navigator) {
        navigator->push(name, queryArguments(uri));
        return;
    }
    // Also reached for a supported name when navigator is null. The host gets the whole URL, so
    // the query is not lost.
    excuteJumpWithRoutePath(url);
}

void QUROMethodChannel::tapRouteUri(Navigator *navigator, const QString &url)
{
    if constexpr (messagecenter::isDeskTop) {
        // Only the query parameters go into the message; the path is not part of it.
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(
            QString::fromLatin1(messages::kDesktopRoute), queryArguments(QUrl(url)));
    } else {
        verificationExecuteJumpPage(navigator, url);
    }
}

void QUROMethodChannel::excuteJumpVideoPlayDetailToVantrel(Navigator *navigator, const QString &id,
                                                           const QString &jumpUrl, const QString &skipType)
{
    qCInfo(lcShell).noquote() << "skipType : " + skipType;
    const auto type = routes::QUROGlobalConfig::sharedInstance().videoPlayType(skipType);
    // Just these two types have a page here; the rest go to the host with their original values.
    if (type != kQUROGlobalJumpType::kKnowledge && type != kQUROGlobalJumpType::kProgram) {
        excuteJumpVideoPlayDetailToNative(id, jumpUrl, skipType);
        return;
    }
    // The key tells the receiver which kind of id it holds: a program with id 7 is sent as videoId
    // = 7, a knowledge item as itemId = 7.
    const QString key = type == kQUROGlobalJumpType::kProgram ? QStringLiteral("videoId") : QStringLiteral("itemId");
    const QVariantMap body{{key, id}};
    if constexpr (messagecenter::isDeskTop) {
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(
            QString::fromLatin1(messages::kDesktopRoute), body);
    } else if (navigator) {
        navigator->push(QStringLiteral("tv/tvPlayer"), body);
    }
}

void QUROMethodChannel::excuteJumpVideoPlayDetailToNative(const QString &id, const QString &jumpUrl,
                                                          const QString &skipType)
{
    qCInfo(lcShell).noquote() << "routePath : " + jumpUrl;
    const QString prefix = Config::instance().routePrefix();
    QString target = jumpUrl;
    // A given jumpUrl wins, and skipType and id are then not used to build the target.
    if (target.isEmpty()) {
        switch (routes::QUROGlobalConfig::sharedInstance().videoPlayType(skipType)) {
        case kQUROGlobalJumpType::kKnowledge:
            target = prefix + QStringLiteral("fanschool/detail?itemId=") + id;
            break;
        case kQUROGlobalJumpType::kProgram:
            target = prefix + QStringLiteral("tv/tvPlayer?videoId=") + id;
            break;
        // For these types the id itself serves as the target.
        case kQUROGlobalJumpType::kH5:
        case kQUROGlobalJumpType::kNewBabyShow:
            target = id;
            break;
        default:
            break;
        }
    }
    // Reached when the type has no route of its own, or when the id that serves as target is
    // empty.
    if (target.isEmpty()) {
        qCInfo(lcShell).noquote() << "无法识别的跳转类型：" + skipType;
        return;
    }
    // Matches https as well. Escaping keeps the address's own query inside webUrl: "?b=1&c=2"
    // becomes "%3Fb%3D1%26c%3D2", where a bare "&" would start a new parameter of the outer route.
    if (target.startsWith(QLatin1String("http")))
        target = prefix + QStringLiteral("activity/web?webUrl=") + encodeUriComponent(target);
    invokeListMethod(target);
}

#include "moc_QUROMethodChannel.cpp"
