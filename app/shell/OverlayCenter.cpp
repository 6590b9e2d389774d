/*
 * Holds the open flags of the window-wide dialogs and announces their changes to QML. Show and
 * close calls that change nothing stay silent, except showing the download guide, which always
 * notifies. The guide's stored route also feeds two derived addresses: the download page's and the
 * one opened in the browser.
 */
#include "shell/OverlayCenter.h"

#include "core/Config.h"
#include "core/ResetRegistry.h"
#include "shell/DesktopBrowser.h"

#include <QQmlEngine>
#include <QUrl>
#include <QUrlQuery>

namespace {
bool isWebAddress(const QUrl &url)
{
    // The host check turns away texts that have a web scheme but name no server.
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}
} // namespace

OverlayCenter::OverlayCenter(QObject *parent)
    : QObject(parent)
{
}

OverlayCenter *OverlayCenter::instance()
{
    static OverlayCenter *center = [] {
        auto *created = new OverlayCenter;
        ResetRegistry::add([created] { created->reset(); });
        return created;
    }();
    return center;
}

OverlayCenter *OverlayCenter::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the object and delete it with itself, leaving the
    // static pointer in instance() dangling.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void OverlayCenter::showSignIn()
{
    if (m_signInOpen)
        return;
    m_signInOpen = true;
    emit signInOpenChanged();
}

void OverlayCenter::closeSignIn()
{
    if (!m_signInOpen)
        return;
    m_signInOpen = false;
    emit signInOpenChanged();
    emit signInClosed();
}

void OverlayCenter::showDownloadGuide(const QString &route)
{
    // No check for an open guide here: a second call may bring another route, and the addresses
    // derived from it share this signal.
    m_downloadGuideRoute = route;
    m_downloadGuideOpen = true;
    emit downloadGuideChanged();
}

void OverlayCenter::closeDownloadGuide()
{
    if (!m_downloadGuideOpen)
        return;
    m_downloadGuideOpen = false;
    emit downloadGuideChanged();
}

void OverlayCenter::setPageDialogOpen(bool open)
{
    if (m_pageDialogOpen == open)
        return;
    m_pageDialogOpen = open;
    emit pageDialogOpenChanged();
}

void OverlayCenter::showParentalSettings()
{
    if (m_parentalSettingsOpen)
        return;
    m_parentalSettingsOpen = true;
    emit parentalSettingsOpenChanged();
}

void OverlayCenter::closeParentalSettings()
{
    if (!m_parentalSettingsOpen)
        return;
    m_parentalSettingsOpen = false;
    emit parentalSettingsOpenChanged();
}

void OverlayCenter::reset()
{
    closeParentalSettings();
    setPageDialogOpen(false);
    if (m_signInOpen) {
        m_signInOpen = false;
        emit signInOpenChanged();
    }
    // Cleared before the signal, so listeners that read the route or its addresses already see the
    // empty one.
    m_downloadGuideRoute.clear();
    if (m_downloadGuideOpen) {
        m_downloadGuideOpen = false;
        emit downloadGuideChanged();
    }
}

QString OverlayCenter::downloadGuideUrl() const
{
    // The app download page, told which page the phone app should open.
    const QString base = Config::instance().appDownloadUrl;
    if (m_downloadGuideRoute.isEmpty())
        return base;
    // A base ending in "?a=1" continues with "&route=", a plain one with "?route=". The route is
    // escaped, so "a/b?c=1" is added as "a%2Fb%3Fc%3D1" and stays one parameter.
    const QChar joiner = base.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return base + joiner + QStringLiteral("route=") + QString::fromLatin1(QUrl::toPercentEncoding(m_downloadGuideRoute));
}

QString OverlayCenter::browserTarget(const QString &route)
{
    const QUrl url(route, QUrl::StrictMode);
    if (isWebAddress(url))
        return url.toString();
    // Reached for in-app routes that wrap a web page. A missing parameter, or one with another
    // scheme, yields an empty text.
    const QUrl web(QUrlQuery(url).queryItemValue(QStringLiteral("webUrl"), QUrl::FullyDecoded), QUrl::StrictMode);
    return isWebAddress(web) ? web.toString() : QString();
}

void OverlayCenter::openInBrowser() const
{
    const QString url = browserUrl();
    if (!url.isEmpty())
        DesktopBrowser::open(url);
}

#include "moc_OverlayCenter.cpp"
