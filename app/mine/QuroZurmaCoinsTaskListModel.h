/*
 * Describes one task for JSON reading; each key except subTitle goes by a required rule.
 */
#pragma once

#include "core/JsonRecord.h"
#include "mine/MineRules.h"

// One task of the day.
struct QuroZurmaCoinsTaskListModel : JsonRecord<QuroZurmaCoinsTaskListModel>
{
    QString name;
    QString typeImage;
    qint64 rewardCoinAmount = 0;
    bool isCompleted = false;
    // The task centre appends a resize query to this address before it reaches the list.
    QString image;
    // Where a tap leads: passed unchanged to the method channel, and only while the task is not
    // completed.
    QString uri;
    QString title;
    QString subTitle;

    static constexpr auto fields()
    {
        using M = QuroZurmaCoinsTaskListModel;
        return std::tuple{field("name", &M::name, rule::textRequired),
                          field("typeImage", &M::typeImage, rule::textRequired),
                          field("rewardCoinAmount", &M::rewardCoinAmount, rule::integerRequired),
                          field("isCompleted", &M::isCompleted, rule::boolRequired),
                          field("image", &M::image, rule::textRequired),
                          field("uri", &M::uri, rule::textRequired),
                          field("title", &M::title, rule::textRequired),
                          field("subTitle", &M::subTitle, rule::text)};
    }
};
