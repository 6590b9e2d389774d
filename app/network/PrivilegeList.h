/*
 * Maps one JSON object to three texts and a list of child records, with fields() tying each key to
 * its member.
 */
#pragma once

#include "core/JsonRecord.h"
#include "network/WelfarePrivilegeListElement.h"

// A group of privileges of the VIP record.
struct PrivilegeList : JsonRecord<PrivilegeList>
{
    QString privilegeType;
    QString privilegeName;
    QString privilegeDesc;
    // Elements are shared and const, so copying a group copies pointers only.
    QList<std::shared_ptr<const WelfarePrivilegeListElement>> privilegeList;

    // A new member must be listed here to take part in the mapping.
    static constexpr auto fields()
    {
        using M = PrivilegeList;
        return std::tuple{
            field("privilegeType", &M::privilegeType, rule::textRequired),
            field("privilegeName", &M::privilegeName, rule::textRequired),
            field("privilegeDesc", &M::privilegeDesc, rule::textRequired),
            field("privilegeList", &M::privilegeList, rule::record),
        };
    }
};
