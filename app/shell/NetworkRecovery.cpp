/*
 * Turns two separate sources into the restored() signal: the outcome of each network request and
 * the system's reachability reports. Each source keeps its own flag, so one outage seen by both
 * can be reported twice.
 */
#include "shell/NetworkRecovery.h"

#include "core/Logging.h"
#include "core/ResetRegistry.h"
#include "network/QURODioNetWorkRequest.h"

#include <QNetworkInformation>

NetworkRecovery::NetworkRecovery()
{
    connect(QURODioNetWorkRequest::instance(), &QURODioNetWorkRequest::requestFinished, this,
            &NetworkRecovery::requestFinished);
}

NetworkRecovery *NetworkRecovery::instance()
{
    static auto *recovery = [] {
        auto *created = new NetworkRecovery;
        ResetRegistry::add([created] { created->m_down = false; });
        return created;
    }();
    return recovery;
}

void NetworkRecovery::requestFinished(bool answered)
{
    if (!answered) {
        m_down = true;
        return;
    }
    // Failed, failed, answered, answered emits once, at the third result.
    if (m_down) {
        m_down = false;
        qCInfo(lcNet) << "网络已恢复：请求得到回答";
        emit restored();
    }
}

void NetworkRecovery::watchSystem()
{
    if (m_watching)
        return;
    // Set before the backend is tried, so a failed load is not repeated by later calls.
    m_watching = true;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    auto *information = QNetworkInformation::instance();
    // The current state is the baseline: starting offline, the first Online report already counts
    // as a recovery.
    m_reachable = information->reachability() == QNetworkInformation::Reachability::Online;
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                reachableNow(reachability == QNetworkInformation::Reachability::Online);
            });
}

void NetworkRecovery::reachableNow(bool reachable)
{
    // Only the change to reachable counts; a repeated Online report stays silent.
    const bool cameBack = reachable && !m_reachable;
    m_reachable = reachable;
    if (cameBack) {
        qCInfo(lcNet) << "网络已恢复：系统报告可连接";
        emit restored();
    }
}

#include "moc_NetworkRecovery.cpp"
