/*
 * Describes the login record and ties its members to JSON keys, so that the session can read a
 * login body in one step. QUROUserInfoViewModel parses it with fromJson(), then copies the token,
 * child's name and avatar into its own fields and keeps the whole record behind a pointer to
 * const. A body that cannot be read starts no session: bindUserInfoModel() logs the error and
 * returns false.
 */
#pragma once

#include "core/JsonRecord.h"

// The login result (the "body" of a successful login). Holds the token and
// access credentials: never log it.
struct QUROUserInfoModel : JsonRecord<QUROUserInfoModel>
{
    QString userId;
    QString zurId;
    QString userName;
    QString phone;
    QString userIcon;
    QString babyName;
    QString token;
    QString accessKeyId;
    QString accessKeySecret;
    QString securityToken;
    // Goes with the three access credentials above and is read as a date, while createTime below
    // stays plain text.
    QDateTime akExpiration;
    QString createTime;
    QString refUserId;
    // The zeros only fill a record not yet read, so a 0 here does not tell a default from a value
    // that was sent.
    qint64 status = 0;
    qint64 clientType = 0;
    qint64 flag = 0;
    qint64 youthStyle = 0;
    QString personalCode;
    // From here on the values stay raw JSON, null by default. Check the type before converting
    // one: nlohmann's get() throws on a mismatch.
    Json babyRealName;
    Json userNick;
    Json sign;
    Json sex;
    Json zodiac;
    Json realName;
    Json provinceId;
    Json provinceName;
    Json cityId;
    Json cityName;
    Json solar;
    Json babyRelation;
    Json babyBirthday;
    Json wxInfo;
    Json qqInfo;
    Json weboInfo;
    Json countryCodeLogin;
    Json provinceIdLogin;
    Json cityIdLogin;
    Json gpsLogin;
    Json loginType;
    Json badgeInfo;

    // Static and built from member pointers, so the table needs no record to exist. A member added
    // above also needs an entry here, or no JSON key is tied to it.
    static constexpr auto fields()
    {
        using M = QUROUserInfoModel;
        // The entries down to "youthStyle" are required, "personalCode" is text that is not marked
        // as required, and the rest take the rule for any value.
        return std::tuple{
            field("userId", &M::userId, rule::textRequired),
            field("zurId", &M::zurId, rule::textRequired),
            field("userName", &M::userName, rule::textRequired),
            field("phone", &M::phone, rule::textRequired),
            field("userIcon", &M::userIcon, rule::textRequired),
            field("babyName", &M::babyName, rule::textRequired),
            field("token", &M::token, rule::textRequired),
            field("accessKeyId", &M::accessKeyId, rule::textRequired),
            field("accessKeySecret", &M::accessKeySecret, rule::textRequired),
            field("securityToken", &M::securityToken, rule::textRequired),
            field("akExpiration", &M::akExpiration, rule::dateRequired),
            field("createTime", &M::createTime, rule::textRequired),
            field("refUserId", &M::refUserId, rule::textRequired),
            field("status", &M::status, rule::integerRequired),
            field("clientType", &M::clientType, rule::integerRequired),
            field("flag", &M::flag, rule::integerRequired),
            field("youthStyle", &M::youthStyle, rule::integerRequired),
            field("personalCode", &M::personalCode, rule::text),
            field("babyRealName", &M::babyRealName, rule::any),
            field("userNick", &M::userNick, rule::any),
            field("sign", &M::sign, rule::any),
            field("sex", &M::sex, rule::any),
            field("zodiac", &M::zodiac, rule::any),
            field("realName", &M::realName, rule::any),
            field("provinceId", &M::provinceId, rule::any),
            field("provinceName", &M::provinceName, rule::any),
            field("cityId", &M::cityId, rule::any),
            field("cityName", &M::cityName, rule::any),
            field("solar", &M::solar, rule::any),
            field("babyRelation", &M::babyRelation, rule::any),
            field("babyBirthday", &M::babyBirthday, rule::any),
            field("wxInfo", &M::wxInfo, rule::any),
            field("qqInfo", &M::qqInfo, rule::any),
            field("weboInfo", &M::weboInfo, rule::any),
            field("countryCodeLogin", &M::countryCodeLogin, rule::any),
            field("provinceIdLogin", &M::provinceIdLogin, rule::any),
            field("cityIdLogin", &M::cityIdLogin, rule::any),
            field("gpsLogin", &M::gpsLogin, rule::any),
            field("loginType", &M::loginType, rule::any),
            field("badgeInfo", &M::badgeInfo, rule::any),
        };
    }
};
