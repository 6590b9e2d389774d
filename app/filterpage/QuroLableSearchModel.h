/*
 * Describes one album card of a JSON answer: fields() ties each key to a member and a rule for the
 * JsonRecord base, whose fromJson() the filter client calls.
 */
#pragma once

#include "core/JsonRecord.h"

// An album card of the label filter.
struct QuroLableSearchModel : JsonRecord<QuroLableSearchModel>
{
    QString title;
    QString subTitle;
    QString titleColor;
    QString subTitleColor;
    QString bgColor;
    QString image;
    QString video;
    QString subscript;
    // Empty or hexadecimal: albumsFrom() turns empty text into white and fails on text it cannot
    // read.
    QString subscriptColor;
    QString eventType;
    QString eventTarget;

    static constexpr auto fields()
    {
        using M = QuroLableSearchModel;
        // The required rule also covers keys that albumsFrom() does not pass on to the grid, such
        // as bgColor, video and eventType.
        return std::tuple{field("title", &M::title, rule::textRequired),
                          field("subTitle", &M::subTitle, rule::textRequired),
                          field("titleColor", &M::titleColor, rule::textRequired),
                          field("subTitleColor", &M::subTitleColor, rule::textRequired),
                          field("bgColor", &M::bgColor, rule::textRequired),
                          field("image", &M::image, rule::textRequired),
                          field("video", &M::video, rule::textRequired),
                          field("subscript", &M::subscript, rule::textRequired),
                          field("subscriptColor", &M::subscriptColor, rule::textRequired),
                          field("eventType", &M::eventType, rule::textRequired),
                          field("eventTarget", &M::eventTarget, rule::textRequired)};
    }
};
