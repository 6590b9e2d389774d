#pragma once

#include <QString>

// The signed-in state the native window and its HTTP client need: the
// session token and the VIP flag. Process-wide, created on first use, GUI
// thread only.
class QUROUserInfoManager
{
public:
    static QUROUserInfoManager *instance();

    QString token() const;
    void setToken(const QString &token);

    bool isVip() const;
    void setIsVip(bool vip);

private:
    QUROUserInfoManager() = default;

    QString m_token;
    bool m_isVip = false;
};
