/*
 * Carries the goods data nested in a lesson, of which the lesson page reads the sales price.
 * Parsing binds each key to its member through fields().
 */
#pragma once

#include "core/JsonRecord.h"

// The goods record of a sold lesson.
struct MerGoodsOfKnowledge : JsonRecord<MerGoodsOfKnowledge>
{
    std::optional<QString> id;
    std::optional<QString> merId;
    std::optional<QString> type;
    // Absent is not the same as 0 here; EducationViewProxy::paymentInfo() turns both into 0.
    std::optional<double> salesPrice;
    Json salesProm; // carried as sent

    static constexpr auto fields()
    {
        return std::tuple{field("id", &MerGoodsOfKnowledge::id, rule::optional),
                          field("merId", &MerGoodsOfKnowledge::merId, rule::optional),
                          field("type", &MerGoodsOfKnowledge::type, rule::optional),
                          field("salesPrice", &MerGoodsOfKnowledge::salesPrice, rule::optional),
                          field("salesProm", &MerGoodsOfKnowledge::salesProm, rule::any)};
    }
};
