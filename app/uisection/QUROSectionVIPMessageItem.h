#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

struct MesPageUserInfo;

// The user card of the member recommendation row.
struct QUROSectionVIPMessageItem : QUROGlobalSectionBaseItem
{
    Q_GADGET
    Q_PROPERTY(QString babyName MEMBER babyName)
    Q_PROPERTY(QString userIcon MEMBER userIcon)
    Q_PROPERTY(QString vipMessage MEMBER vipMessage)
    Q_PROPERTY(QString noticeImageUrl MEMBER noticeImageUrl)

public:
    QString babyName;
    // The default avatar address when the service sent none; may be empty.
    QString userIcon;
    QString vipMessage;
    QString noticeImageUrl;

    static QUROSectionVIPMessageItem fromUserInfo(const MesPageUserInfo &info);
};
