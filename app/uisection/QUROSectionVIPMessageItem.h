#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

struct MesPageUserInfo;

// The user card of the member recommendation row.
struct QUROSectionVIPMessageItem : QUROGlobalSectionBaseItem
{
    QString babyName;
    // The default avatar address when the service sent none; may be empty.
    QString userIcon;
    QString vipMessage;
    QString noticeImageUrl;

    static QUROSectionVIPMessageItem fromUserInfo(const MesPageUserInfo &info);

    QVariantMap toVariantMap() const;
};
