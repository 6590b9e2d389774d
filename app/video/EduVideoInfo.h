/*
 * Describes one lesson as the service sends it, binding each JSON key to a member of the same
 * name. Members are optional, so a key that was absent stays distinguishable from one sent as zero
 * or false. Records are passed on as shared pointers to const, so a changed flag means copying the
 * record and replacing the pointer, as EducationViewProxy does.
 */
#pragma once

#include "core/JsonRecord.h"
#include "video/MerGoodsOfKnowledge.h"

// A course lesson ("knowledge item").
struct EduVideoInfo : JsonRecord<EduVideoInfo>
{
    std::optional<QString> knowledgeId;
    std::optional<QString> knowledgeName;
    std::optional<QString> knowledgeDetail;
    std::optional<double> playNum;
    // Payment is due when this equals exactly 1; an absent value counts as nothing to pay.
    // freeScope and alreadyBuy can still lift the demand, see EducationViewProxy::needToPay().
    std::optional<double> needPay;
    std::optional<QString> goodsId;
    std::optional<bool> alreadyBuy;
    std::optional<double> knowledgeType; // 2: audio lesson
    // May be null, so check it before reading the price.
    std::shared_ptr<const MerGoodsOfKnowledge> merGoodsOfKnowledge;
    std::optional<bool> knowledgeCollectStatus;
    std::optional<QString> bundleId;
    std::optional<QString> coverUrl;
    std::optional<QString> alyId;
    std::optional<QString> itemId;
    std::optional<QString> freeScope;
    std::optional<QString> title;

    static constexpr auto fields()
    {
        // Each entry ties a JSON key to its member and a rule; a new member needs its own entry
        // here. The goods use rule::record because they are a nested record, not a plain value.
        return std::tuple{field("knowledgeId", &EduVideoInfo::knowledgeId, rule::optional),
                          field("knowledgeName", &EduVideoInfo::knowledgeName, rule::optional),
                          field("knowledgeDetail", &EduVideoInfo::knowledgeDetail, rule::optional),
                          field("playNum", &EduVideoInfo::playNum, rule::optional),
                          field("needPay", &EduVideoInfo::needPay, rule::optional),
                          field("goodsId", &EduVideoInfo::goodsId, rule::optional),
                          field("alreadyBuy", &EduVideoInfo::alreadyBuy, rule::optional),
                          field("knowledgeType", &EduVideoInfo::knowledgeType, rule::optional),
                          field("merGoodsOfKnowledge", &EduVideoInfo::merGoodsOfKnowledge, rule::record),
                          field("knowledgeCollectStatus", &EduVideoInfo::knowledgeCollectStatus, rule::optional),
                          field("bundleId", &EduVideoInfo::bundleId, rule::optional),
                          field("coverUrl", &EduVideoInfo::coverUrl, rule::optional),
                          field("alyId", &EduVideoInfo::alyId, rule::optional),
                          field("itemId", &EduVideoInfo::itemId, rule::optional),
                          field("freeScope", &EduVideoInfo::freeScope, rule::optional),
                          field("title", &EduVideoInfo::title, rule::optional)};
    }
};

using EduVideoInfoPtr = std::shared_ptr<const EduVideoInfo>;
