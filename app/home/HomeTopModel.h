/*
 * Describes one channel block as a typed record, with a table that ties each JSON key to its
 * member and to a rule for reading it. The members hold the values and their defaults; fields() is
 * the only place that links them to the JSON, so both must be changed together.
 */
#pragma once

#include "core/JsonRecord.h"

// One channel block of the tab list.
struct HomeTopModel : JsonRecord<HomeTopModel>
{
    // Integer members start at 0, so a fresh record holds no indeterminate values.
    qint64 blockId = 0;
    QString blockName;
    // Stays raw Json because its rule is rule::any, as for tag and logoImg; code that uses it has
    // to check the actual type first.
    Json subTitle;
    QString blockIndex;
    QString jumpUrl;
    QString h5Url;
    QString jumpParam;
    Json tag;
    QString background;
    QString styleValue;
    Json logoImg;
    QString backgroundImg;
    QString flashImg;
    QString flashNum;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    qint64 nameShowFlag = 0;
    QString hidePlayNum;
    QString elementDefaultUrl;
    QString elementClickedUrl;
    // Height and width are text, as is flashNum, so they need converting before any arithmetic.
    QString elementHeight;
    QString elementWidth;
    qint64 typeId = 0;
    qint64 imgTopshow = 0;

    // Each member has exactly one entry here. A new member without an entry would compile but have
    // no link to a JSON key.
    static constexpr auto fields()
    {
        using M = HomeTopModel;
        // Five entries use a Required rule: blockId, blockName, nameShowFlag, typeId and
        // imgTopshow. The text entries other than blockName use the plain rule::text. Key and
        // member pointer are written separately, so renaming a member must leave the quoted key as
        // the service spells it.
        return std::tuple{field("blockId", &M::blockId, rule::integerRequired),
                          field("blockName", &M::blockName, rule::textRequired),
                          field("subTitle", &M::subTitle, rule::any),
                          field("blockIndex", &M::blockIndex, rule::text),
                          field("jumpUrl", &M::jumpUrl, rule::text),
                          field("h5Url", &M::h5Url, rule::text),
                          field("jumpParam", &M::jumpParam, rule::text),
                          field("tag", &M::tag, rule::any),
                          field("background", &M::background, rule::text),
                          field("styleValue", &M::styleValue, rule::text),
                          field("logoImg", &M::logoImg, rule::any),
                          field("backgroundImg", &M::backgroundImg, rule::text),
                          field("flashImg", &M::flashImg, rule::text),
                          field("flashNum", &M::flashNum, rule::text),
                          field("extendedField1", &M::extendedField1, rule::text),
                          field("extendedField2", &M::extendedField2, rule::text),
                          field("extendedField3", &M::extendedField3, rule::text),
                          field("extendedField4", &M::extendedField4, rule::text),
                          field("extendedField5", &M::extendedField5, rule::text),
                          field("nameShowFlag", &M::nameShowFlag, rule::integerRequired),
                          field("hidePlayNum", &M::hidePlayNum, rule::text),
                          field("elementDefaultUrl", &M::elementDefaultUrl, rule::text),
                          field("elementClickedUrl", &M::elementClickedUrl, rule::text),
                          field("elementHeight", &M::elementHeight, rule::text),
                          field("elementWidth", &M::elementWidth, rule::text),
                          field("typeId", &M::typeId, rule::integerRequired),
                          field("imgTopshow", &M::imgTopshow, rule::integerRequired)};
    }
};
