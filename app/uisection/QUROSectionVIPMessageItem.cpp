/*
 * Converts the service's user info into the fields of the user card.
 */
#include "uisection/QUROSectionVIPMessageItem.h"

#include "core/Config.h"
#include "uisection/MesPageUserInfo.h"

QUROSectionVIPMessageItem QUROSectionVIPMessageItem::fromUserInfo(const MesPageUserInfo &info)
{
    QUROSectionVIPMessageItem item;
    item.babyName = info.babyName.is_string() ? toQString(info.babyName) : QString();
    // Only a value that is not a string brings in the default avatar; an empty string is kept as
    // it is.
    item.userIcon = info.userIcon.is_string() ? toQString(info.userIcon) : Config::instance().defaultAvatarUrl;
    item.vipMessage = info.isVipMessage;
    item.noticeImageUrl = info.notice;
    item.jumpUrl = info.noticeJumpUrl;
    return item;
}

#include "moc_QUROSectionVIPMessageItem.cpp"
