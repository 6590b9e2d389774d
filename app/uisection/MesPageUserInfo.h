/*
 * Describes a user summary that pages and sections can both carry; the name and icon stay Json
 * under rule::any, while the other values go through required rules.
 */
#pragma once

#include "core/JsonRecord.h"

// Summary of the signed-in user carried by the member page's sections.
struct MesPageUserInfo : JsonRecord<MesPageUserInfo>
{
    // Null until stored, and not certain to be text, so check its kind before reading it as a
    // string. The same goes for userIcon.
    Json babyName;
    Json userIcon;
    qint64 isVip = 0;
    QString isVipMessage;
    QString notice;
    QString noticeJumpUrl;

    static constexpr auto fields()
    {
        using M = MesPageUserInfo;
        return std::tuple{field("babyName", &M::babyName, rule::any),
                          field("userIcon", &M::userIcon, rule::any),
                          field("isVip", &M::isVip, rule::integerRequired),
                          field("isVipMessage", &M::isVipMessage, rule::textRequired),
                          field("notice", &M::notice, rule::textRequired),
                          field("noticeJumpUrl", &M::noticeJumpUrl, rule::textRequired)};
    }
};
