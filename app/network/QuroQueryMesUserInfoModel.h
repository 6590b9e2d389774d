/*
 * Describes the member record and maps its JSON keys to typed members. QUROUserInfoViewModel
 * fetches it after a sign-in, a restored token or a host update, and copies the VIP state, child's
 * name, avatar and level icon from it into its own fields. The remaining values are reached
 * through mesUserInfo(), which hands out a pointer to const. A refresh therefore puts a new record
 * in place of the old one, and a holder of the old pointer keeps a consistent earlier state.
 */
#pragma once

#include "core/JsonRecord.h"

// The member record (the "body" of "/mes/queryMesUserInfo"). "isVip" of 1
// or more means a VIP member.
struct QuroQueryMesUserInfoModel : JsonRecord<QuroQueryMesUserInfoModel>
{
    QString userId;
    QString mesLevName;
    QString nextMesLevName;
    // Replaces the name taken from the login result once this record arrives; the same goes for
    // userIcon below.
    QString babyName;
    QString userIcon;
    QString zurId;
    // The login record has no such member, so the session's level icon stays empty until this
    // record has been applied.
    QString levIcon;
    // The numbers from here to balance are 64-bit integers and start at 0, so a record built by
    // hand reads as zero counts and no VIP state.
    qint64 mesLev = 0;
    qint64 mesExp = 0;
    qint64 levMaxExp = 0;
    qint64 expDiffer = 0;
    qint64 mesBeans = 0;
    qint64 fansNumber = 0;
    qint64 followNumber = 0;
    qint64 likesNumber = 0;
    // Spelled like its JSON key, as is receveGoods below. The key strings in fields() must keep
    // that spelling to match the body; correcting it there would look for another key.
    qint64 getLisksNumber = 0;
    // A number, not a flag: test it with >= 1, as the session does. Comparing it with 1 would miss
    // a member whose value is 2.
    qint64 isVip = 0;
    qint64 commentCount = 0;
    qint64 newFansCount = 0;
    qint64 newLikeCount = 0;
    qint64 newMessageCount = 0;
    qint64 actWorksCount = 0;
    qint64 totalNewCount = 0;
    qint64 waitPayCount = 0;
    qint64 waitDeliverCount = 0;
    qint64 waitTakeCount = 0;
    qint64 waitCommentCount = 0;
    qint64 shopFollow = 0;
    qint64 goodsCollect = 0;
    qint64 coupons = 0;
    qint64 browseHistory = 0;
    qint64 payment = 0;
    qint64 shipment = 0;
    qint64 androidBal = 0;
    qint64 receveGoods = 0;
    qint64 appleBal = 0;
    qint64 evaluate = 0;
    qint64 refund = 0;
    qint64 balance = 0;
    // Kept as raw JSON, null by default, so code that reads one of these five must check its type
    // first.
    Json id;
    Json sign;
    Json newCommentCount;
    Json badgeInfo;
    Json realName;

    // The link between a key and its member is made by name here, not by the order of declaration.
    // A new member needs its own entry.
    static constexpr auto fields()
    {
        using M = QuroQueryMesUserInfoModel;
        // Texts and integers are all marked as required, including counts that are 0; only the
        // last five entries take the rule for any value.
        return std::tuple{
            field("userId", &M::userId, rule::textRequired),
            field("mesLevName", &M::mesLevName, rule::textRequired),
            field("nextMesLevName", &M::nextMesLevName, rule::textRequired),
            field("babyName", &M::babyName, rule::textRequired),
            field("userIcon", &M::userIcon, rule::textRequired),
            field("zurId", &M::zurId, rule::textRequired),
            field("levIcon", &M::levIcon, rule::textRequired),
            field("mesLev", &M::mesLev, rule::integerRequired),
            field("mesExp", &M::mesExp, rule::integerRequired),
            field("levMaxExp", &M::levMaxExp, rule::integerRequired),
            field("expDiffer", &M::expDiffer, rule::integerRequired),
            field("mesBeans", &M::mesBeans, rule::integerRequired),
            field("fansNumber", &M::fansNumber, rule::integerRequired),
            field("followNumber", &M::followNumber, rule::integerRequired),
            field("likesNumber", &M::likesNumber, rule::integerRequired),
            field("getLisksNumber", &M::getLisksNumber, rule::integerRequired),
            field("isVip", &M::isVip, rule::integerRequired),
            field("commentCount", &M::commentCount, rule::integerRequired),
            field("newFansCount", &M::newFansCount, rule::integerRequired),
            field("newLikeCount", &M::newLikeCount, rule::integerRequired),
            field("newMessageCount", &M::newMessageCount, rule::integerRequired),
            field("actWorksCount", &M::actWorksCount, rule::integerRequired),
            field("totalNewCount", &M::totalNewCount, rule::integerRequired),
            field("waitPayCount", &M::waitPayCount, rule::integerRequired),
            field("waitDeliverCount", &M::waitDeliverCount, rule::integerRequired),
            field("waitTakeCount", &M::waitTakeCount, rule::integerRequired),
            field("waitCommentCount", &M::waitCommentCount, rule::integerRequired),
            field("shopFollow", &M::shopFollow, rule::integerRequired),
            field("goodsCollect", &M::goodsCollect, rule::integerRequired),
            field("coupons", &M::coupons, rule::integerRequired),
            field("browseHistory", &M::browseHistory, rule::integerRequired),
            field("payment", &M::payment, rule::integerRequired),
            field("shipment", &M::shipment, rule::integerRequired),
            field("androidBal", &M::androidBal, rule::integerRequired),
            field("receveGoods", &M::receveGoods, rule::integerRequired),
            field("appleBal", &M::appleBal, rule::integerRequired),
            field("evaluate", &M::evaluate, rule::integerRequired),
            field("refund", &M::refund, rule::integerRequired),
            field("balance", &M::balance, rule::integerRequired),
            field("id", &M::id, rule::any),
            field("sign", &M::sign, rule::any),
            field("newCommentCount", &M::newCommentCount, rule::any),
            field("badgeInfo", &M::badgeInfo, rule::any),
            field("realName", &M::realName, rule::any),
        };
    }
};
