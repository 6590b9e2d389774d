/*
 * Describes a flat JSON record through a table that ties each key to a member and to the rule for
 * reading it.
 */
#pragma once

#include "core/JsonRecord.h"

// One privilege of the VIP record.
struct WelfarePrivilegeListElement : JsonRecord<WelfarePrivilegeListElement>
{
    qint64 privilegeId = 0;
    QString privilegeCode;
    QString privilegeName;
    QString privilegeIcon;
    QString privilegeType;
    QString privilegeUrl;
    QString privilegeDesc;

    // Static, so the table can be had without a record; it holds pointers to members, not values.
    static constexpr auto fields()
    {
        using M = WelfarePrivilegeListElement;
        // A new member needs an entry here to get a JSON key.
        return std::tuple{
            field("privilegeId", &M::privilegeId, rule::integerRequired),
            field("privilegeCode", &M::privilegeCode, rule::textRequired),
            field("privilegeName", &M::privilegeName, rule::textRequired),
            field("privilegeIcon", &M::privilegeIcon, rule::textRequired),
            field("privilegeType", &M::privilegeType, rule::textRequired),
            field("privilegeUrl", &M::privilegeUrl, rule::text),
            field("privilegeDesc", &M::privilegeDesc, rule::text),
        };
    }
};
