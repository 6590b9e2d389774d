/*
 * Keeps the screen awake by asking the session's screen saver service over D-Bus. The wish is
 * recorded at once, while the service answers later with a cookie that is needed to release the
 * request. Three fields tie this together: what the caller wants, whether a call is under way, and
 * the cookie held. The reply handler compares the answer with the latest wish and releases it if
 * the wish has changed.
 */
#include "player/FreedesktopScreenServices.h"

#include "core/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage call(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kScreenSaverInterface, method);
    message.setArguments(arguments);
    return message;
}
} // namespace

FreedesktopScreenServices::FreedesktopScreenServices(QObject *parent)
    : QObject(parent)
{
}

FreedesktopScreenServices::~FreedesktopScreenServices()
{
    m_wanted = false;
    uninhibit();
}

void FreedesktopScreenServices::setKeepAwake(bool awake)
{
    // Repeated calls with the same wish send nothing, so one release is enough however often true
    // was passed.
    if (awake == m_wanted)
        return;
    m_wanted = awake;
    if (awake)
        inhibit();
    else
        uninhibit();
}

void FreedesktopScreenServices::inhibit()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Allows one request at a time. If the wish goes on, off and on again before the reply, the
    // second on stops here and the first reply's cookie serves it.
    if (!bus.isConnected() || m_pending || m_cookie != 0)
        return;
    m_pending = true;
    auto *watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(call(QStringLiteral("Inhibit"), {QStringLiteral("zurmatv"), QStringLiteral("playing video")})),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        // The watcher is still emitting its signal here, so it is deleted from the event loop
        // instead of directly.
        w->deleteLater();
        m_pending = false;
        const QDBusPendingReply<quint32> reply = *w;
        if (reply.isError()) {
            qCDebug(lcVideo).noquote() << "screen saver inhibit unavailable:" << reply.error().message();
            // The cookie stays 0, so a later uninhibit() sends nothing; switching the wish off and
            // on tries again.
            return;
        }
        m_cookie = reply.value();
        if (!m_wanted) // released while the call was on its way
            uninhibit();
    });
}

void FreedesktopScreenServices::uninhibit()
{
    // Also reached while a request is under way; the reply handler then does the release, because
    // the cookie is not known yet.
    if (m_cookie == 0)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The cookie goes out as a quint32, which D-Bus carries as the unsigned 32-bit type that
    // UnInhibit expects.
    if (bus.isConnected())
        bus.asyncCall(call(QStringLiteral("UnInhibit"), {m_cookie}));
    m_cookie = 0;
}

#include "moc_FreedesktopScreenServices.cpp"
