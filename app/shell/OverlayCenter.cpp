#include "shell/OverlayCenter.h"

#include "core/Config.h"
#include "core/ResetRegistry.h"

#include <QQmlEngine>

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

void OverlayCenter::reset()
{
    if (m_signInOpen) {
        m_signInOpen = false;
        emit signInOpenChanged();
    }
    m_downloadGuideRoute.clear();
    if (m_downloadGuideOpen) {
        m_downloadGuideOpen = false;
        emit downloadGuideChanged();
    }
}

QString OverlayCenter::downloadGuideUrl() const
{
    return Config::instance().appDownloadUrl;
}
