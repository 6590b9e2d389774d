/*
 * Holds one recommended item or earlier season, parsed from JSON and usable directly as an entry
 * of the right-hand list. It joins both roles by inheritance, so the proxies append the parsed
 * pointers to the list without converting them.
 */
#pragma once

#include "core/JsonRecord.h"
#include "video/IItem.h"

// A recommended or earlier-season item.
struct ItemRecommend : JsonRecord<ItemRecommend>, IItem
{
    std::optional<QString> topicTitle;
    std::optional<QString> coverUrl;
    // Like the other members, may be absent; check before dereferencing.
    std::optional<QString> itemId;
    std::optional<QString> bundleId;
    std::optional<QString> alyId;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> businessKey;
    std::optional<qint64> type; // lesson pages: 0 is a programme
    std::optional<QString> subTitle;
    // Needs converting before any arithmetic, since it is kept as the text that was sent.
    std::optional<QString> duration; // seconds as text

    // Programme and lesson items share 0, apart from the negative types of cards and headings: -1
    // for the VIP card, -2 for a heading.
    int getItemType() const override { return 0; }
    // The pointer is not owning; it is valid only while the record lives.
    ItemKind kind() const override { return this; }

    static constexpr auto fields()
    {
        // The names are JSON keys, so renaming a member must leave its string alone.
        return std::tuple{field("topicTitle", &ItemRecommend::topicTitle, rule::optional),
                          field("coverUrl", &ItemRecommend::coverUrl, rule::optional),
                          field("itemId", &ItemRecommend::itemId, rule::optional),
                          field("bundleId", &ItemRecommend::bundleId, rule::optional),
                          field("alyId", &ItemRecommend::alyId, rule::optional),
                          field("title", &ItemRecommend::title, rule::optional),
                          field("year", &ItemRecommend::year, rule::optional),
                          field("businessKey", &ItemRecommend::businessKey, rule::optional),
                          field("type", &ItemRecommend::type, rule::optional),
                          field("subTitle", &ItemRecommend::subTitle, rule::optional),
                          field("duration", &ItemRecommend::duration, rule::optional)};
    }
};

using ItemRecommendPtr = std::shared_ptr<const ItemRecommend>;
using ItemRecommendList = QList<ItemRecommendPtr>;
