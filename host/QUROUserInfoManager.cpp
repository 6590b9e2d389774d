/*
 * Keeps the token and VIP flag in one shared object, without notifying anyone of changes.
 */
#include "QUROUserInfoManager.h"

QUROUserInfoManager *QUROUserInfoManager::instance()
{
    // Never deleted, so it stays usable during shutdown.
    static auto *manager = new QUROUserInfoManager;
    return manager;
}

QString QUROUserInfoManager::token() const
{
    return m_token;
}

void QUROUserInfoManager::setToken(const QString &token)
{
    m_token = token;
}

bool QUROUserInfoManager::isVip() const
{
    return m_isVip;
}

void QUROUserInfoManager::setIsVip(bool vip)
{
    m_isVip = vip;
}
