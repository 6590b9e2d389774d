/*
 * Describes one activity work as a plain record and lists how each member maps to a JSON key. The
 * struct passes itself to JsonRecord as the template argument, and fields() supplies the key, the
 * member pointer and the rule for every value. Members and table entries must be kept in step by
 * hand.
 */
#pragma once

#include "core/JsonRecord.h"

// One work submitted to an activity.
struct ActWorkRspDtoListElement : JsonRecord<ActWorkRspDtoListElement>
{
    // workId, id and worksId are three separate keys, each with its own member; none stands in for
    // another here.
    QString workId;
    QString resourceId;
    QString resourceUrl;
    QString title;
    QString watermarkName;
    // Starts at 0, so a record that was never filled still holds a defined number.
    qint64 watermarkType = 0;
    QString watermarkIcon;
    QString id;
    QString worksId;
    QString actId;
    // Members of type Json are bound with rule::loose and have no fixed C++ type, so users must
    // check or convert the value before relying on it.
    Json worksStatus;
    // The one text member bound with rule::textForm instead of rule::text.
    QString content;
    Json comments;
    Json likeStatus;
    Json likes;
    Json followStatus;
    Json playNum;
    // A number rather than a bool, and bound with rule::integerRequired, unlike watermarkType,
    // which uses rule::integer.
    qint64 isVip = 0;
    // Width and height are Json too, so they need converting before any arithmetic.
    Json videoWidth;
    Json videoHeight;
    QString zurId;
    QString userId;
    QString userName;
    QString userIcon;
    Json isXsd;
    Json note;
    Json musicInfo;
    // Plain text, while the neighbouring musicInfo is kept as Json.
    QString goodsInfo;

    static constexpr auto fields()
    {
        using M = ActWorkRspDtoListElement;
        // A new member needs its own entry here, with a rule that suits its type: without one,
        // this table gives JsonRecord no link between the member and a key. The key strings match
        // the member names, but renaming a member must leave its key alone, as the key is what
        // appears in the JSON.
        return std::tuple{field("workId", &M::workId, rule::text),
                          field("resourceId", &M::resourceId, rule::text),
                          field("resourceUrl", &M::resourceUrl, rule::text),
                          field("title", &M::title, rule::text),
                          field("watermarkName", &M::watermarkName, rule::text),
                          field("watermarkType", &M::watermarkType, rule::integer),
                          field("watermarkIcon", &M::watermarkIcon, rule::text),
                          field("id", &M::id, rule::text),
                          field("worksId", &M::worksId, rule::text),
                          field("actId", &M::actId, rule::text),
                          field("worksStatus", &M::worksStatus, rule::loose),
                          field("content", &M::content, rule::textForm),
                          field("comments", &M::comments, rule::loose),
                          field("likeStatus", &M::likeStatus, rule::loose),
                          field("likes", &M::likes, rule::loose),
                          field("followStatus", &M::followStatus, rule::loose),
                          field("playNum", &M::playNum, rule::loose),
                          field("isVip", &M::isVip, rule::integerRequired),
                          field("videoWidth", &M::videoWidth, rule::loose),
                          field("videoHeight", &M::videoHeight, rule::loose),
                          field("zurId", &M::zurId, rule::text),
                          field("userId", &M::userId, rule::text),
                          field("userName", &M::userName, rule::text),
                          field("userIcon", &M::userIcon, rule::text),
                          field("isXsd", &M::isXsd, rule::loose),
                          field("note", &M::note, rule::loose),
                          field("musicInfo", &M::musicInfo, rule::loose),
                          field("goodsInfo", &M::goodsInfo, rule::text)};
    }
};
