/*
 * Describes the VIP record, with its expiry time, amounts and two lists of privileges. The session
 * asks for it after a member record that shows a VIP member, or when queryMesVipInfo() is called
 * directly. It then keeps the record for vipInfo() and turns expireTime into the text shown to the
 * user.
 */
#pragma once

#include "core/JsonRecord.h"
#include "network/PrivilegeList.h"
#include "network/WelfarePrivilegeListElement.h"

// The VIP record of "/mes/queryMesVipInfo".
struct QuroQueryVipInfoModel : JsonRecord<QuroQueryVipInfoModel>
{
    QString userId;
    QString mesLevName;
    QString nextMesLevName;
    QString babyName;
    QString userIcon;
    QString levIcon;
    // Converted to local time before the session formats it, so the day shown can differ from the
    // day in the body.
    QDateTime expireTime;
    qint64 mesLev = 0;
    qint64 mesExp = 0;
    qint64 levMaxExp = 0;
    qint64 expDiffer = 0;
    qint64 mesBeans = 0;
    qint64 shopFollow = 0;
    // Not what the session's isVip() reports: that comes from the member record's value.
    qint64 isVip = 0;
    qint64 timeBonusAmount = 0;
    qint64 shoppingCouponAmount = 0;
    qint64 viewingTicketAmount = 0;
    qint64 welfareTicketAmount = 0;
    qint64 giftTicketAmount = 0;
    Json id;
    // The elements are shared pointers to const, so copying either list copies pointers and leaves
    // the elements shared.
    QList<std::shared_ptr<const PrivilegeList>> privilegeList;
    QList<std::shared_ptr<const WelfarePrivilegeListElement>> welfarePrivilegeList;

    static constexpr auto fields()
    {
        using M = QuroQueryVipInfoModel;
        // The expiry is a required date, and both lists use the rule for nested records, whose
        // elements have types of their own.
        return std::tuple{
            field("userId", &M::userId, rule::textRequired),
            field("mesLevName", &M::mesLevName, rule::textRequired),
            field("nextMesLevName", &M::nextMesLevName, rule::textRequired),
            field("babyName", &M::babyName, rule::textRequired),
            field("userIcon", &M::userIcon, rule::textRequired),
            field("levIcon", &M::levIcon, rule::textRequired),
            field("expireTime", &M::expireTime, rule::dateRequired),
            field("mesLev", &M::mesLev, rule::integerRequired),
            field("mesExp", &M::mesExp, rule::integerRequired),
            field("levMaxExp", &M::levMaxExp, rule::integerRequired),
            field("expDiffer", &M::expDiffer, rule::integerRequired),
            field("mesBeans", &M::mesBeans, rule::integerRequired),
            field("shopFollow", &M::shopFollow, rule::integerRequired),
            field("isVip", &M::isVip, rule::integerRequired),
            field("timeBonusAmount", &M::timeBonusAmount, rule::integerRequired),
            field("shoppingCouponAmount", &M::shoppingCouponAmount, rule::integerRequired),
            field("viewingTicketAmount", &M::viewingTicketAmount, rule::integerRequired),
            field("welfareTicketAmount", &M::welfareTicketAmount, rule::integerRequired),
            field("giftTicketAmount", &M::giftTicketAmount, rule::integerRequired),
            field("id", &M::id, rule::any),
            field("privilegeList", &M::privilegeList, rule::record),
            field("welfarePrivilegeList", &M::welfarePrivilegeList, rule::record),
        };
    }
};
