/*
 * Describes one favourite and tells lessons from programmes by the text in colType, which also
 * goes back to the service unchanged when the entry is starred or un-starred.
 */
#pragma once

#include "core/JsonRecord.h"

// One entry of the user's favourites: a programme ("4") or a lesson ("1").
struct Favourite : JsonRecord<Favourite>
{
    static constexpr const char *kProgramme = "4";
    static constexpr const char *kLesson = "1";

    QString associatedId;
    QString colType;
    QString title;
    QString coverUrl;
    QString descript;
    QString videoType;
    QString createTime;

    // Whatever is not "1" counts as no lesson, so callers treat a colType outside the two
    // constants as a programme.
    bool isLesson() const { return colType == QLatin1String(kLesson); }

    static constexpr auto fields()
    {
        using M = Favourite;
        // Only these first two are required: associatedId is the row key of FavouriteListModel,
        // and colType decides how the entry is labelled and opened.
        return std::tuple{field("associatedId", &M::associatedId, rule::textRequired),
                          field("colType", &M::colType, rule::textRequired),
                          field("title", &M::title, rule::text),
                          field("coverUrl", &M::coverUrl, rule::text),
                          field("descript", &M::descript, rule::text),
                          field("videoType", &M::videoType, rule::text),
                          field("createTime", &M::createTime, rule::text)};
    }
};
