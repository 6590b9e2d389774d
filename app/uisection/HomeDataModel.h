/*
 * Describes the top of a page tree: the page's own settings, then its sections in children, each
 * with its own items. fields() ties every JSON key to the member of the same name and to a rule
 * chosen for this level. Most keys also occur in Child, but several have another type there, so
 * the two tables have to be edited separately. The nested records are shared and const, which lets
 * view models keep a section without copying it.
 */
#pragma once

#include "core/JsonRecord.h"
#include "uisection/Child.h"
#include "uisection/MesPageUserInfo.h"

// A server-laid-out page: its sections in display order.
struct HomeDataModel : JsonRecord<HomeDataModel>
{
    // Uses rule::integer, while Child demands the same key through rule::integerRequired. Since
    // the member starts at 0, a 0 alone does not show that a value was read.
    qint64 blockId = 0;
    QString blockName;
    QString subTitle;
    QString blockIndex;
    QString jumpUrl;
    QString h5Url;
    QString jumpParam;
    QString tag;
    QString background;
    QString styleValue;
    QString logoImg;
    QString backgroundImg;
    QString flashImg;
    QString flashNum;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    // A typed integer here, but raw Json in Child. The same holds for typeId, imgTopshow,
    // parentBlockId, blockType, childCount, sort, advType, canChange, appVersion, status and
    // isVip, so a helper written for one level does not fit the other without a conversion.
    qint64 nameShowFlag = 0;
    QString hidePlayNum;
    QString elementDefaultUrl;
    QString elementClickedUrl;
    // Height and width are numbers at page level and texts in Child; a page height of 120 is the
    // integer 120 here, while a section would hold the text "120".
    qint64 elementHeight = 0;
    qint64 elementWidth = 0;
    qint64 typeId = 0;
    qint64 imgTopshow = 0;
    qint64 parentBlockId = 0;
    qint64 blockType = 0;
    QString blockNameLabelImg;
    // Read from its own key and not computed from children, so use children.size() where the
    // number of sections actually held matters.
    qint64 childCount = 0;
    // Stored as read; nothing in this record orders the sections by it.
    qint64 sort = 0;
    qint64 advType = 0;
    QString advIndex;
    qint64 canChange = 0;
    QString moreLabel;
    // This is where the two levels swap roles: the page holds its sections here and has only a
    // text in blockItems, while a section has only a text in children and holds its records in
    // blockItems.
    QList<std::shared_ptr<const Child>> children;
    // Items are reached through the sections: walk children first, then the blockItems of each
    // Child.
    QString blockItems;
    QString appOs;
    qint64 appVersion = 0;
    QString skipType;
    QString itemId;
    qint64 status = 0;
    QString advertisement;
    // Null until a user summary is read, and separate from the pointer of the same name in each
    // section, so finding one says nothing about the other.
    std::shared_ptr<const MesPageUserInfo> mesPageUserInfo;
    qint64 isVip = 0;
    // Text at page level, whereas Child keeps the same key as Json of any kind.
    QString data;
    QString shareInfo;
    QString param;
    QString topPic;
    QString ruleButton;
    QString ruleJumpUrl;
    QString stageName;
    QString showPlay;
    QString stageId;

    // Each entry names a key, a member and a rule, and the three have to agree. Copying an entry
    // from Child can bring the wrong rule along: sort needs rule::integer here but rule::loose
    // there, and children needs rule::record here but rule::text there.
    static constexpr auto fields()
    {
        using M = HomeDataModel;
        return std::tuple{field("blockId", &M::blockId, rule::integer),
                          field("blockName", &M::blockName, rule::text),
                          field("subTitle", &M::subTitle, rule::text),
                          field("blockIndex", &M::blockIndex, rule::text),
                          field("jumpUrl", &M::jumpUrl, rule::text),
                          field("h5Url", &M::h5Url, rule::text),
                          field("jumpParam", &M::jumpParam, rule::text),
                          field("tag", &M::tag, rule::text),
                          field("background", &M::background, rule::text),
                          field("styleValue", &M::styleValue, rule::text),
                          field("logoImg", &M::logoImg, rule::text),
                          field("backgroundImg", &M::backgroundImg, rule::text),
                          field("flashImg", &M::flashImg, rule::text),
                          field("flashNum", &M::flashNum, rule::text),
                          field("extendedField1", &M::extendedField1, rule::text),
                          field("extendedField2", &M::extendedField2, rule::text),
                          field("extendedField3", &M::extendedField3, rule::text),
                          field("extendedField4", &M::extendedField4, rule::text),
                          field("extendedField5", &M::extendedField5, rule::text),
                          field("nameShowFlag", &M::nameShowFlag, rule::integer),
                          field("hidePlayNum", &M::hidePlayNum, rule::text),
                          field("elementDefaultUrl", &M::elementDefaultUrl, rule::text),
                          field("elementClickedUrl", &M::elementClickedUrl, rule::text),
                          field("elementHeight", &M::elementHeight, rule::integer),
                          field("elementWidth", &M::elementWidth, rule::integer),
                          field("typeId", &M::typeId, rule::integer),
                          field("imgTopshow", &M::imgTopshow, rule::integer),
                          field("parentBlockId", &M::parentBlockId, rule::integer),
                          field("blockType", &M::blockType, rule::integer),
                          field("blockNameLabelImg", &M::blockNameLabelImg, rule::text),
                          field("childCount", &M::childCount, rule::integer),
                          field("sort", &M::sort, rule::integer),
                          field("advType", &M::advType, rule::integer),
                          field("advIndex", &M::advIndex, rule::text),
                          field("canChange", &M::canChange, rule::integer),
                          field("moreLabel", &M::moreLabel, rule::text),
                          field("children", &M::children, rule::record),
                          field("blockItems", &M::blockItems, rule::text),
                          field("appOs", &M::appOs, rule::text),
                          field("appVersion", &M::appVersion, rule::integer),
                          field("skipType", &M::skipType, rule::text),
                          field("itemId", &M::itemId, rule::text),
                          field("status", &M::status, rule::integer),
                          field("advertisement", &M::advertisement, rule::text),
                          field("mesPageUserInfo", &M::mesPageUserInfo, rule::record),
                          field("isVip", &M::isVip, rule::integer),
                          field("data", &M::data, rule::text),
                          field("shareInfo", &M::shareInfo, rule::text),
                          field("param", &M::param, rule::text),
                          field("topPic", &M::topPic, rule::text),
                          field("ruleButton", &M::ruleButton, rule::text),
                          field("ruleJumpUrl", &M::ruleJumpUrl, rule::text),
                          field("stageName", &M::stageName, rule::text),
                          field("showPlay", &M::showPlay, rule::text),
                          field("stageId", &M::stageId, rule::text)};
    }
};
