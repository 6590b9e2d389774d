/*
 * Takes the application's name, package and version from the running application on an event-loop
 * turn after first use. Before the first load the name and package read as empty; loaded() tells
 * listeners to read them again.
 */
#include "network/QUROPackageInfo.h"

#include "core/Config.h"
#include "core/ResetRegistry.h"

#include <QCoreApplication>

QUROPackageInfo::QUROPackageInfo()
{
    // Queued, so whoever makes the first call to instance() can still connect to loaded() before
    // it is emitted.
    QMetaObject::invokeMethod(this, &QUROPackageInfo::load, Qt::QueuedConnection);
}

QUROPackageInfo *QUROPackageInfo::instance()
{
    static auto *info = [] {
        auto *created = new QUROPackageInfo;
        // As at start: the fallback version until the next load.
        ResetRegistry::add([created] {
            created->m_loaded = false;
            QMetaObject::invokeMethod(created, &QUROPackageInfo::load, Qt::QueuedConnection);
        });
        return created;
    }();
    return info;
}

QString QUROPackageInfo::version() const
{
    return m_loaded ? m_version : QString::fromLatin1(kFallbackVersion);
}

void QUROPackageInfo::load()
{
    m_appName = QCoreApplication::applicationName();
    m_packageName = QStringLiteral("com.zurmatv.app.vantrel");
    m_version = QCoreApplication::applicationVersion();
    if (m_version.isEmpty())
        m_version = Config::instance().appVersion;
    m_loaded = true;
    emit loaded();
}

#include "moc_QUROPackageInfo.cpp"
