/*
 * Hands the current episode or lesson over to the host's player window. open() gathers the
 * arguments from the page's view model and the user session, then sends them over the desktop
 * channel. An empty argument map is the sign that there is nothing to open.
 */
#include "video/NativeWindowLauncher.h"

#include "core/Logging.h"
#include "network/QUROUserInfoViewModel.h"
#include "ChannelValues.h"
#include "shell/OverlayCenter.h"
#include "video/EducationViewProxy.h"
#include "video/VideoDetailNotifier.h"
#include "video/VideoDetailVM.h"

#include "Engine.h"
#include "MethodChannel.h"

#include <QQmlEngine>

NativeWindowLauncher::NativeWindowLauncher(QObject *parent)
    : QObject(parent)
{
}

NativeWindowLauncher *NativeWindowLauncher::create(QQmlEngine *, QJSEngine *)
{
    // Created once and kept for the whole run. C++ ownership stops a QML engine from deleting the
    // object, which a later call would hand out again.
    static auto *launcher = new NativeWindowLauncher;
    QQmlEngine::setObjectOwnership(launcher, QQmlEngine::CppOwnership);
    return launcher;
}

QVariantMap NativeWindowLauncher::arguments(const VideoDetailVM &vm)
{
    QVariantMap args;
    if (vm.isEducation()) {
        // Only the lesson proxy has the lesson record, so a proxy of another kind yields an empty
        // map.
        const auto *proxy = qobject_cast<const EducationViewProxy *>(vm.proxy());
        if (!proxy || !proxy->eduInfo() || !proxy->eduInfo()->knowledgeId)
            return {};
        args.insert(QStringLiteral("knowledgeId"), *proxy->eduInfo()->knowledgeId);
    } else {
        const auto &info = vm.notifier()->videoInfo();
        if (!info || !info->id)
            return {};
        args.insert(QStringLiteral("resId"), *info->id);
    }
    // Session values are added after an id was found; adding them earlier would make the map
    // non-empty with nothing to play.
    const QUROUserInfoViewModel *user = QUROUserInfoViewModel::shareInstance();
    args.insert(QStringLiteral("token"), user->token());
    args.insert(QStringLiteral("isVip"), user->isVip());
    return args;
}

void NativeWindowLauncher::open(VideoDetailVM *vm) const
{
    Engine *engine = Engine::current();
    const QVariantMap args = vm ? arguments(*vm) : QVariantMap();
    // Covers a null view model, a page without an id and a missing engine alike: the call does
    // nothing.
    if (args.isEmpty() || !engine)
        return;
    MethodChannel channel(engine->appMessenger(), OverlayCenter::kDesktopChannel);
    channel.invokeMethod("openNewWindow", channelvalues::fromVariant(args),
                         {.onNotImplemented = [] {
                             qCWarning(lcVideo) << "the host has no player window";
                         }});
}

#include "moc_NativeWindowLauncher.cpp"
