/*
 * Describes the innermost entry of a page: a Child holds these in blockItems, and an entry can
 * itself carry the works of an activity. fields() pairs each JSON key with the member of the same
 * name and a reading rule. View models then build their display items from the finished record, as
 * QUROGlobalSectionActivityAreaViewModel::withChild does.
 */
#pragma once

#include "core/JsonRecord.h"
#include "uisection/ActWorkRspDtoListElement.h"

// One item of a section.
struct BlockItem : JsonRecord<BlockItem>
{
    QString itemTitle;
    QString itemDesc;
    QString itemTag;
    QString imgUrl;
    // Width and height start at 0 so that an item filled by code has defined values even without a
    // picture size.
    qint64 imgWidth = 0;
    qint64 imgHeight = 0;
    QString imgUrl2;
    QString skipType;
    QString jumpUrl;
    QString jumpParam;
    // QUROGlobalSectionActivityAreaViewModel::withChild tests this text and leaves the item out
    // when it contains "app/newHome".
    QString detailId;
    // Stays Json and is null until something is stored, so check its type before converting it.
    Json advType;
    QString actApply;
    QString score;
    QString applyUrl;
    QString applyNum;
    QString actLive;
    QString advIndex;
    QString oriPrice;
    QString perPrice;
    QString playNumber;
    QString videoType;
    // The pointers share each work instead of copying it, and const keeps holders from changing it
    // through this list.
    QList<std::shared_ptr<const ActWorkRspDtoListElement>> actWorkRspDTOList;
    QString fareFree;
    QString canApply;

    // Eight texts, among them the prices and playNumber, use rule::textForm and the others
    // rule::text. Both fill a QString, so the compiler does not notice when one is swapped for the
    // other.
    static constexpr auto fields()
    {
        using M = BlockItem;
        return std::tuple{field("itemTitle", &M::itemTitle, rule::text),
                          field("itemDesc", &M::itemDesc, rule::text),
                          field("itemTag", &M::itemTag, rule::text),
                          field("imgUrl", &M::imgUrl, rule::text),
                          field("imgWidth", &M::imgWidth, rule::integer),
                          field("imgHeight", &M::imgHeight, rule::integer),
                          field("imgUrl2", &M::imgUrl2, rule::text),
                          field("skipType", &M::skipType, rule::text),
                          field("jumpUrl", &M::jumpUrl, rule::text),
                          field("jumpParam", &M::jumpParam, rule::text),
                          field("detailId", &M::detailId, rule::text),
                          field("advType", &M::advType, rule::loose),
                          field("actApply", &M::actApply, rule::textForm),
                          field("score", &M::score, rule::text),
                          field("applyUrl", &M::applyUrl, rule::text),
                          field("applyNum", &M::applyNum, rule::text),
                          field("actLive", &M::actLive, rule::textForm),
                          field("advIndex", &M::advIndex, rule::text),
                          field("oriPrice", &M::oriPrice, rule::textForm),
                          field("perPrice", &M::perPrice, rule::textForm),
                          field("playNumber", &M::playNumber, rule::textForm),
                          field("videoType", &M::videoType, rule::textForm),
                          field("actWorkRspDTOList", &M::actWorkRspDTOList, rule::record),
                          field("fareFree", &M::fareFree, rule::textForm),
                          field("canApply", &M::canApply, rule::textForm)};
    }
};
