/*
 * Describes the middle level of a page: HomeDataModel lists these records under children, and they
 * list BlockItem records under blockItems. fields() ties every JSON key to the member of the same
 * name and to a rule that has to suit the member's type. Many flags and codes stay Json here while
 * the page record stores them as qint64, so code that handles both levels can't treat them alike.
 * QUROGlobalSectionActivityAreaViewModel::withChild is one reader and turns a section into a view
 * model.
 */
#pragma once

#include "core/JsonRecord.h"
#include "uisection/BlockItem.h"
#include "uisection/MesPageUserInfo.h"

// One section of a page. Several keys read by other rules than at page level.
struct Child : JsonRecord<Child>
{
    // Read through rule::integerRequired, whereas the page record uses the plain rule::integer for
    // the same key.
    qint64 blockId = 0;
    // Becomes the section title in QUROGlobalSectionActivityAreaViewModel::withChild.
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
    // Exists at this level only; HomeDataModel has no member or table entry for it.
    QString hdLogoImg;
    QString backgroundImg;
    QString flashImg;
    QString flashNum;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    // Holds whatever kind of JSON value was stored, and null before that. Test the kind before
    // converting, as BabyShowItem::fromWork does for likes, because get<qint64>() throws on a
    // string.
    Json nameShowFlag;
    QString hidePlayNum;
    QString elementDefaultUrl;
    QString elementClickedUrl;
    // Height and width are texts here but integers in HomeDataModel, so a layout that uses them
    // has to convert them and decide what an empty text means.
    QString elementHeight;
    QString elementWidth;
    Json typeId;
    Json imgTopshow;
    Json parentBlockId;
    Json blockType;
    QString blockNameLabelImg;
    Json childCount;
    Json sort;
    Json advType;
    QString advIndex;
    Json canChange;
    // Supplies the "more" title in QUROGlobalSectionActivityAreaViewModel::withChild.
    QString moreLabel;
    // A plain text, not a list of records, so sections do not nest further: the chain runs from
    // the page's children to this record's blockItems.
    QString children;
    // The order is kept by withChild, which walks the list from front to back and appends the
    // items it keeps.
    QList<std::shared_ptr<const BlockItem>> blockItems;
    QString appOs;
    Json appVersion;
    QString skipType;
    QString itemId;
    Json status;
    QString advertisement;
    // Null until a user summary is read, so sections without one need a test before any access.
    std::shared_ptr<const MesPageUserInfo> mesPageUserInfo;
    Json isVip;
    // Stays Json at this level, while HomeDataModel reads the same key as text.
    Json data;
    QString shareInfo;
    QString param;
    QString topPic;
    QString ruleButton;
    QString ruleJumpUrl;
    QString stageName;
    QString showPlay;
    QString stageId;

    // The rule has to match the member's type: rule::loose goes with Json, rule::text with
    // QString, and rule::record with both a list of records and a single record pointer. Changing
    // a member's type therefore means changing its rule in the same edit. A member left out of
    // this tuple still compiles but is not part of the JSON mapping.
    static constexpr auto fields()
    {
        using M = Child;
        return std::tuple{field("blockId", &M::blockId, rule::integerRequired),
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
                          field("hdLogoImg", &M::hdLogoImg, rule::text),
                          field("backgroundImg", &M::backgroundImg, rule::text),
                          field("flashImg", &M::flashImg, rule::text),
                          field("flashNum", &M::flashNum, rule::text),
                          field("extendedField1", &M::extendedField1, rule::text),
                          field("extendedField2", &M::extendedField2, rule::text),
                          field("extendedField3", &M::extendedField3, rule::text),
                          field("extendedField4", &M::extendedField4, rule::text),
                          field("extendedField5", &M::extendedField5, rule::text),
                          field("nameShowFlag", &M::nameShowFlag, rule::loose),
                          field("hidePlayNum", &M::hidePlayNum, rule::text),
                          field("elementDefaultUrl", &M::elementDefaultUrl, rule::text),
                          field("elementClickedUrl", &M::elementClickedUrl, rule::text),
                          field("elementHeight", &M::elementHeight, rule::text),
                          field("elementWidth", &M::elementWidth, rule::text),
                          field("typeId", &M::typeId, rule::loose),
                          field("imgTopshow", &M::imgTopshow, rule::loose),
                          field("parentBlockId", &M::parentBlockId, rule::loose),
                          field("blockType", &M::blockType, rule::loose),
                          field("blockNameLabelImg", &M::blockNameLabelImg, rule::text),
                          field("childCount", &M::childCount, rule::loose),
                          field("sort", &M::sort, rule::loose),
                          field("advType", &M::advType, rule::loose),
                          field("advIndex", &M::advIndex, rule::text),
                          field("canChange", &M::canChange, rule::loose),
                          field("moreLabel", &M::moreLabel, rule::text),
                          field("children", &M::children, rule::text),
                          field("blockItems", &M::blockItems, rule::record),
                          field("appOs", &M::appOs, rule::text),
                          field("appVersion", &M::appVersion, rule::loose),
                          field("skipType", &M::skipType, rule::text),
                          field("itemId", &M::itemId, rule::text),
                          field("status", &M::status, rule::loose),
                          field("advertisement", &M::advertisement, rule::text),
                          field("mesPageUserInfo", &M::mesPageUserInfo, rule::record),
                          field("isVip", &M::isVip, rule::loose),
                          field("data", &M::data, rule::loose),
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
