/*
 * Describes a page layout for JSON reading and gives access to its cards by position. Each key
 * goes by a required rule, the block list included. Pages ask for their buttons through card,
 * which answers null instead of reading past the end, so a caller can test for a layout that is
 * too short.
 */
#pragma once

#include "core/JsonRecord.h"
#include "uisection/BlockList.h"

// A coins page layout: header artwork and the blocks whose cards are the
// page's buttons.
struct QuroZurmaCoinsbgModel : JsonRecord<QuroZurmaCoinsbgModel>
{
    qint64 createTime = 0;
    qint64 updateTime = 0;
    QString id;
    QString pageId;
    QString title;
    // The task centre adds a suffix to this address before showing it as the header image.
    QString bgImageTop;
    QString bgImageBottom;
    QString bgColor;
    qint64 paddingTop = 0;
    qint64 paddingBottom = 0;
    QString shareTitle;
    QString shareDesc;
    QString shareCover;
    QString shareUrl;
    QString shareBtnColor;
    // The order carries meaning: pages know their buttons by block and card position, not by a
    // name.
    QList<std::shared_ptr<const BlockList>> blockList;

    static constexpr auto fields()
    {
        using M = QuroZurmaCoinsbgModel;
        return std::tuple{field("createTime", &M::createTime, rule::integerRequired),
                          field("updateTime", &M::updateTime, rule::integerRequired),
                          field("id", &M::id, rule::textRequired),
                          field("pageId", &M::pageId, rule::textRequired),
                          field("title", &M::title, rule::textRequired),
                          field("bgImageTop", &M::bgImageTop, rule::textRequired),
                          field("bgImageBottom", &M::bgImageBottom, rule::textRequired),
                          field("bgColor", &M::bgColor, rule::textRequired),
                          field("paddingTop", &M::paddingTop, rule::integerRequired),
                          field("paddingBottom", &M::paddingBottom, rule::integerRequired),
                          field("shareTitle", &M::shareTitle, rule::textRequired),
                          field("shareDesc", &M::shareDesc, rule::textRequired),
                          field("shareCover", &M::shareCover, rule::textRequired),
                          field("shareUrl", &M::shareUrl, rule::textRequired),
                          field("shareBtnColor", &M::shareBtnColor, rule::textRequired),
                          field("blockList", &M::blockList, RequiredRecordListRule{})};
    }

    // The card at block `block`, position `card`; null when the layout has
    // fewer blocks or cards.
    std::shared_ptr<const CardList> card(qsizetype block, qsizetype card) const
    {
        // A null block is treated like one that does not exist.
        if (block < 0 || block >= blockList.size() || !blockList[block])
            return nullptr;
        const auto &cards = blockList[block]->cardList;
        // With two cards, positions 0 and 1 are valid, while -1 and 2 give null. An entry that is
        // itself null comes back as null too, so one check by the caller covers each case.
        return card >= 0 && card < cards.size() ? cards[card] : nullptr;
    }
};
