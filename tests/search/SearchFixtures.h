/*
 * Builds the JSON replies that the tests give to a scripted server, and reads parameters back from
 * a sent query. The builders nest: episodes go into groups, groups into a programme and programmes
 * into a search model, which the reply functions wrap. Item ids come from a prefix and a position,
 * so an id alone tells which item was opened. Search and recommendation replies carry their
 * payload as JSON text inside JSON, while the album reply is a bare array.
 */
#pragma once

#include "core/Json.h"
#include "support/ServiceEnvelope.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <string>

// Service replies and request readers for the search and filter tests.
namespace searchfixtures {

inline constexpr const char *kProgrammeSkip = "8b761d9f05584d9ebca72c84906dd333";
inline constexpr const char *kSearchPath = "/search/global/search";
inline constexpr const char *kRecommendPath = "/search/global/recommend";
inline constexpr const char *kLabelsPath = "/api/v1/video/labels";
inline constexpr const char *kAlbumsPath = "/api/v1/layout/albumcards/bylabel";

inline Json video(const std::string &id, const std::string &videoType = "COMMON")
{
    return {{"itemId", id}, {"title", "视频" + id}, {"descript", "说明" + id}, {"alyUrl", ""},
            {"alyId", "aly-" + id}, {"videoType", videoType}, {"skipType", kProgrammeSkip},
            {"createTime", "2023-07-01 10:00:00"}, {"markSort", 1}};
}

inline Json videos(int count, const std::string &prefix)
{
    // Starts as an array because a default Json is null: with a count of 0 the result must still
    // be [].
    Json list = Json::array();
    // Numbers start at 1 and only the first video is VIPVIDEO, so each group of a programme has
    // exactly one at its head, if it has videos.
    for (int i = 1; i <= count; ++i)
        list.push_back(video(prefix + std::to_string(i), i == 1 ? "VIPVIDEO" : "COMMON"));
    return list;
}

// A programme whose groups hold the given numbers of episodes.
inline Json program(const std::string &name, std::initializer_list<int> groupSizes)
{
    // Sizes {25, 3} for "p" give the ids p-g1-e1 to p-g1-e25 and p-g2-e1 to p-g2-e3. The
    // programme's own id is p-first, which no episode shares.
    Json groups = Json::array();
    int n = 0;
    for (int size : groupSizes) {
        ++n;
        groups.push_back({{"groupName", "第" + std::to_string(n) + "组"}, {"markSort", n},
                          {"videos", videos(size, name + "-g" + std::to_string(n) + "-e")}});
    }
    return {{"programName", name}, {"title", name}, {"description", name + "的简介"}, {"imageUrl", ""},
            {"type", "PROGRAM"}, {"skipType", kProgrammeSkip}, {"itemId", name + "-first"},
            {"groups", groups}, {"videos", nullptr}};
}

inline Json model(Json programs, int videoCount)
{
    // Braced lists are evaluated left to right, so size() is read before programs is moved from.
    // One programme and 7 videos give a totalCount of 8.
    return {{"totalCount", int(programs.size()) + videoCount}, {"videoCount", videoCount},
            {"programs", std::move(programs)}, {"videos", videos(videoCount, "hit")}};
}

// A search answer whose "data" text is given as is.
inline std::string searchReplyWithData(const Json &data)
{
    // Takes a Json rather than a string so that a test can also send data of the wrong type, such
    // as the number 42.
    return successReply({{"result", Json::array({{{"type", "program"}, {"data", data}}})}});
}

inline std::string searchReply(const Json &searchModel)
{
    return searchReplyWithData("[" + searchModel.dump() + "]");
}

inline std::string recommendReply(int count)
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back({{"itemId", "like" + std::to_string(i)}, {"title", "推荐" + std::to_string(i)},
                        {"descript", ""}, {"alyUrl", ""}, {"alyId", "a"}, {"skipType", kProgrammeSkip},
                        {"markSort", i}, {"episode", 1}});
    return successReply({{"data", list.dump()}});
}

inline Json label(const std::string &name, const std::string &value, Json children = nullptr)
{
    Json l = {{"name", name}, {"label", value}, {"sort", 0}};
    // Without children the key is left out altogether instead of being sent as null.
    if (!children.is_null())
        l["children"] = std::move(children);
    return l;
}

// A small label tree shaped like the catalogue's.
inline Json labels()
{
    // The first child of "知识" repeats its parent's value, and the others join parent and child
    // with a comma.
    return Json::array({label("全部", "全部"), label("动漫", "动漫"),
                        label("知识", "知识",
                              Json::array({label("全部", "知识"), label("故事", "知识,故事"),
                                           label("儿歌", "知识,儿歌")})),
                        label("综艺", "综艺")});
}

inline Json album(const std::string &title, const std::string &subscriptColor = "#0196FB")
{
    return {{"title", title}, {"subTitle", "副标题"}, {"titleColor", "#FFFFFF"}, {"subTitleColor", "#B3B3B3"},
            {"bgColor", "#2A2A2E"}, {"image", ""}, {"video", ""}, {"subscript", "独播"},
            {"subscriptColor", subscriptColor}, {"eventType", "route"},
            {"eventTarget", "quro://zurmatv.app/tv/tvPlayer?videoId=" + title}};
}

inline std::string albumsReply(int count, const std::string &prefix = "a", const std::string &colour = "#0196FB")
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(album(prefix + std::to_string(i), colour));
    return list.dump();
}

// A query parameter of a request as sent, decoded; "<none>" when absent.
inline QString queryValue(const std::string &query, const char *key)
{
    const QUrlQuery q(QString::fromStdString(query));
    const QString name = QString::fromLatin1(key);
    // The marker keeps an absent parameter apart from one that was sent empty.
    return q.hasQueryItem(name) ? q.queryItemValue(name, QUrl::FullyDecoded) : QStringLiteral("<none>");
}

} // namespace searchfixtures
