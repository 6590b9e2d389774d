/*
 * Describes one video as read from JSON and as an entry of the right-hand list. fields() ties each
 * JSON key to a member, and every member is optional, so readers must allow for absent values. The
 * IItem overrides let rightRows() and tapRightItem() pick the episode branch.
 */
#pragma once

#include "core/JsonRecord.h"
#include "video/IItem.h"

// A programme episode, also the video of a course lesson.
struct VideoInfo : JsonRecord<VideoInfo>, IItem
{
    // Used to load a detail and, by hasVideo(), to tell whether there is one; alyId is what
    // playing marks compare.
    std::optional<QString> id;
    std::optional<QString> bundleId;
    std::optional<QString> title;
    std::optional<QString> descript;
    std::optional<QString> resId;
    std::optional<QString> alyId;
    std::optional<QString> alyUrl;
    std::optional<double> enable;
    std::optional<QString> duration; // seconds as decimal text
    std::optional<QString> videoType;
    std::optional<QString> programIntro;
    std::optional<QString> programTitle;
    std::optional<bool> programCollectStatus;
    std::optional<QString> playProgressIcon;
    std::optional<QString> year;
    std::optional<qint64> vipVideoFreeTime; // seconds
    std::optional<qint64> playNumber;

    int getItemType() const override { return 1; }
    // Points to this object without owning it, so the caller must keep the item alive while using
    // the result, as tapRightItem() does.
    ItemKind kind() const override { return this; }

    // Every key except "playNumber".
    Json toJson() const
    {
        // The base has to be named, or this method would call itself. It writes playNumber too, so
        // the key is taken out afterwards.
        Json json = JsonRecord<VideoInfo>::toJson();
        json.erase("playNumber");
        return json;
    }

    static constexpr auto fields()
    {
        // A new member needs an entry here to take part in the JSON; toJson() then writes it too
        // unless it is erased there.
        return std::tuple{field("id", &VideoInfo::id, rule::optional),
                          field("bundleId", &VideoInfo::bundleId, rule::optional),
                          field("title", &VideoInfo::title, rule::optional),
                          field("descript", &VideoInfo::descript, rule::optional),
                          field("resId", &VideoInfo::resId, rule::optional),
                          field("alyId", &VideoInfo::alyId, rule::optional),
                          field("alyUrl", &VideoInfo::alyUrl, rule::optional),
                          field("enable", &VideoInfo::enable, rule::optional),
                          field("duration", &VideoInfo::duration, rule::optional),
                          field("videoType", &VideoInfo::videoType, rule::optional),
                          field("programIntro", &VideoInfo::programIntro, rule::optional),
                          field("programTitle", &VideoInfo::programTitle, rule::optional),
                          field("programCollectStatus", &VideoInfo::programCollectStatus, rule::optional),
                          field("playProgressIcon", &VideoInfo::playProgressIcon, rule::optional),
                          field("year", &VideoInfo::year, rule::optional),
                          field("vipVideoFreeTime", &VideoInfo::vipVideoFreeTime, rule::optional),
                          field("playNumber", &VideoInfo::playNumber, rule::optional)};
    }
};

using VideoInfoPtr = std::shared_ptr<const VideoInfo>;
using VideoInfoList = QList<VideoInfoPtr>;
