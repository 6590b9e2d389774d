/*
 * Turns catalogue entries, clips and stored history values into JSON records by copying fields
 * under the names each record uses. A call only reads the catalogue and media library and builds a
 * new value, so calls need no particular order. Objects keep their keys in the order of
 * assignment. Fields read with at() must exist, or the JSON library throws; those read with
 * value() fall back to a default. coverOf and durationText are the shared helpers for programme
 * covers and clip lengths.
 */
#include "RecordBuilder.h"

#include <filesystem>

RecordBuilder::RecordBuilder(const Catalogue &catalogue, const MediaLibrary &media)
    : m_catalogue(catalogue)
    , m_media(media)
{
}

std::string RecordBuilder::coverOf(const Json &programme) const
{
    return m_catalogue.image(programme.at("cover").get<std::string>());
}

// The length is text, not a number, and a clip the media library does not have gives "0" instead
// of an error.
std::string RecordBuilder::durationText(const std::string &clip) const
{
    const MediaLibrary::Clip *c = m_media.clip(clip);
    return std::to_string(c ? c->seconds : 0);
}

// Both pointers in ep must be set, as they are dereferenced without a test. Ids, title and
// position come from the episode, while cover, clip, year and play count come from the programme,
// so all its episodes report the same duration.
RecordBuilder::Json RecordBuilder::videoInfo(const Catalogue::EpisodeRef &ep, bool collected) const
{
    const Json &p = *ep.programme;
    const Json &e = *ep.episode;
    Json j;
    j["id"] = e.at("id");
    j["bundleId"] = p.at("id");
    j["title"] = e.at("title");
    j["descript"] = e.at("descript");
    j["resId"] = e.at("id");
    j["alyId"] = e.at("alyId");
    j["alyUrl"] = coverOf(p);
    j["enable"] = 1;
    j["duration"] = durationText(p.at("clip").get<std::string>());
    j["videoType"] = p.at("videoType");
    j["programIntro"] = p.at("intro");
    j["programTitle"] = p.at("title");
    j["programCollectStatus"] = collected;
    j["playProgressIcon"] = "";
    j["year"] = p.at("year");
    // A programme without vipFreeTime gets 0; the other copied fields have no default and must be
    // present.
    j["vipVideoFreeTime"] = p.value("vipFreeTime", 0);
    j["playNumber"] = p.at("playNumber");
    j["cateGory"] = e.at("category");
    j["markSort"] = e.at("markSort");
    j["episode"] = e.at("markSort");
    j["type"] = "VIDEO";
    return j;
}

// Fills the same keys as videoInfo, in the same order, from a lesson and its course, so both
// records have one shape. Values the course data does not supply here, such as year and play
// number, are constants. id and resId take the lesson's itemId, not its id.
RecordBuilder::Json RecordBuilder::lessonVideoInfo(const Catalogue::LessonRef &ref, bool collected) const
{
    const Json &c = *ref.course;
    const Json &l = *ref.lesson;
    Json j;
    j["id"] = l.at("itemId");
    j["bundleId"] = c.at("id");
    j["title"] = l.at("title");
    j["descript"] = l.at("detail");
    j["resId"] = l.at("itemId");
    j["alyId"] = l.at("alyId");
    j["alyUrl"] = m_catalogue.image(c.at("cover").get<std::string>());
    j["enable"] = 1;
    j["duration"] = durationText(c.at("clip").get<std::string>());
    // Only a needPay of exactly 1 marks the lesson as paid; a missing field counts as 0 and gives
    // COMMON.
    j["videoType"] = l.value("needPay", 0) == 1 ? "PAYVIDEO" : "COMMON";
    j["programIntro"] = c.at("intro");
    j["programTitle"] = c.at("title");
    j["programCollectStatus"] = collected;
    j["playProgressIcon"] = "";
    j["year"] = "2024";
    j["vipVideoFreeTime"] = 0;
    j["playNumber"] = 1000;
    j["cateGory"] = "KNOWLEDGE";
    j["markSort"] = 1;
    j["episode"] = 1;
    j["type"] = "KNOWLEDGE";
    return j;
}

// Nests a goods record inside the lesson record. bought and collected are the caller's findings
// and are copied through as given.
RecordBuilder::Json RecordBuilder::eduVideoInfo(const Catalogue::LessonRef &ref, bool bought,
                                                bool collected) const
{
    const Json &c = *ref.course;
    const Json &l = *ref.lesson;
    Json goods;
    // The goods id is the lesson id behind a fixed prefix, so lesson "k7" gives "goods-k7";
    // goodsId below repeats the same value.
    goods["id"] = "goods-" + l.at("id").get<std::string>();
    goods["merId"] = c.at("merId");
    goods["type"] = "COURSE";
    goods["salesPrice"] = l.value("price", 0);
    goods["salesProm"] = 0;
    Json j;
    j["knowledgeId"] = l.at("id");
    j["knowledgeName"] = l.at("title");
    j["knowledgeDetail"] = l.at("detail");
    // The play count is computed from the title's length in bytes, so it stays the same between
    // calls: four Chinese characters of three UTF-8 bytes each give 1000 + 37 * 12 = 1444.
    j["playNum"] = 1000 + 37 * static_cast<int>(l.at("title").get<std::string>().size());
    j["needPay"] = l.value("needPay", 0);
    j["goodsId"] = goods["id"];
    j["alreadyBuy"] = bought;
    j["knowledgeType"] = 1;
    j["merGoodsOfKnowledge"] = goods;
    j["knowledgeCollectStatus"] = collected;
    j["bundleId"] = c.at("id");
    j["coverUrl"] = m_catalogue.image(c.at("cover").get<std::string>());
    j["alyId"] = l.at("alyId");
    j["itemId"] = l.at("itemId");
    j["freeScope"] = l.value("freeScope", "");
    j["title"] = l.at("title");
    j["merId"] = c.at("merId");
    return j;
}

// The first episode stands for the programme, so _episodes must hold at least one: operator[] on a
// const array does not check the index. type is 0 here and 1 in recommendLesson.
RecordBuilder::Json RecordBuilder::recommendProgramme(const Json &p) const
{
    const Json &first = p.at("_episodes")[0];
    Json j;
    j["topicTitle"] = p.at("title");
    j["coverUrl"] = coverOf(p);
    j["itemId"] = first.at("id");
    j["bundleId"] = p.at("id");
    j["alyId"] = first.at("alyId");
    j["title"] = p.at("title");
    j["year"] = p.at("year");
    j["businessKey"] = p.at("id");
    j["type"] = 0;
    j["subTitle"] = p.at("desc");
    j["duration"] = durationText(p.at("clip").get<std::string>());
    return j;
}

// itemId is filled from the lesson's id here, while eduVideoInfo fills the same key from the
// lesson's itemId field, so the two values are not interchangeable.
RecordBuilder::Json RecordBuilder::recommendLesson(const Catalogue::LessonRef &ref) const
{
    const Json &c = *ref.course;
    const Json &l = *ref.lesson;
    Json j;
    j["topicTitle"] = c.at("title");
    j["coverUrl"] = m_catalogue.image(c.at("cover").get<std::string>());
    j["itemId"] = l.at("id");
    j["bundleId"] = c.at("id");
    j["alyId"] = l.at("alyId");
    j["title"] = l.at("title");
    j["year"] = "2024";
    j["businessKey"] = c.at("id");
    j["type"] = 1;
    j["subTitle"] = l.at("detail");
    j["duration"] = durationText(c.at("clip").get<std::string>());
    return j;
}

// items is taken by value and moved into the record, so a caller that moves its list in avoids a
// copy. total is written as given and may exceed the number of items, as on one page of a longer
// list.
RecordBuilder::Json RecordBuilder::resultList(Json items, long long total, long long pageNum,
                                              long long pageSize) const
{
    Json j;
    j["total"] = total;
    j["pageNum"] = pageNum;
    j["pageSize"] = pageSize;
    j["resItems"] = std::move(items);
    return j;
}

std::string RecordBuilder::playUrl(const std::string &clip, const std::string &definition) const
{
    return m_catalogue.base() + m_media.videoPath(clip, definition);
}

// Gives one entry per clarity, in the media library's order, whether or not the video file exists.
// Sizes, rates and dimensions are written as text.
RecordBuilder::Json RecordBuilder::playInfo(const std::string &clip) const
{
    Json list = Json::array();
    const MediaLibrary::Clip *c = m_media.clip(clip);
    for (const auto &clarity : MediaLibrary::clarities()) {
        std::error_code ec;
        auto file = m_media.videoFile(clip + "_" + clarity.definition);
        // No file gives 0. When file_size fails it returns the largest unsigned value and sets ec,
        // which is why the size is written as 0 in that case. ec is new in each round, so a
        // failure does not spill into the next entry.
        auto size = file ? std::filesystem::file_size(*file, ec) : 0;
        Json j;
        j["bitrate"] = std::to_string(clarity.bitrateKbps);
        j["definition"] = clarity.definition;
        j["encrypt"] = "0";
        j["playURL"] = playUrl(clip, clarity.definition);
        j["streamType"] = "video";
        j["fps"] = "25";
        j["height"] = std::to_string(clarity.height);
        j["jobId"] = "job-" + clip + "-" + clarity.definition;
        j["format"] = "mp4";
        j["duration"] = std::to_string(c ? c->seconds : 0) + ".0";
        j["size"] = std::to_string(ec ? 0 : size);
        j["width"] = std::to_string(clarity.width);
        list.push_back(j);
    }
    return list;
}

// Looks the streaming id up among the episodes first and then among the lessons, so an episode
// wins if both match. The two branches write the same keys; type and bundleType tell them apart.
RecordBuilder::Json RecordBuilder::historyEntry(const std::string &alyId, long long playTime,
                                                const std::string &createdAt,
                                                const std::string &updatedAt) const
{
    Json j;
    if (auto ep = m_catalogue.episodeByAly(alyId)) {
        const Json &p = *ep->programme;
        j["resId"] = ep->episode->at("id");
        j["videoId"] = ep->episode->at("id");
        j["bundleId"] = p.at("id");
        j["title"] = ep->episode->at("title");
        j["descript"] = p.at("title");
        j["alyUrl"] = coverOf(p);
        j["alyId"] = alyId;
        j["createTime"] = createdAt;
        j["markSort"] = ep->episode->at("markSort");
        j["type"] = "VIDEO";
        j["playTime"] = playTime;
        j["lastPlayTime"] = updatedAt;
        j["recommendStatus"] = 1;
        j["bundleType"] = 0;
        return j;
    }
    if (auto l = m_catalogue.lessonByAly(alyId)) {
        // For a lesson resId and videoId come from different fields, itemId and id; an episode
        // uses its one id for both.
        j["resId"] = l->lesson->at("itemId");
        j["videoId"] = l->lesson->at("id");
        j["bundleId"] = l->course->at("id");
        j["title"] = l->lesson->at("title");
        j["descript"] = l->course->at("title");
        j["alyUrl"] = m_catalogue.image(l->course->at("cover").get<std::string>());
        j["alyId"] = alyId;
        j["createTime"] = createdAt;
        j["markSort"] = 1;
        j["type"] = "KNOWLEDGE";
        j["playTime"] = playTime;
        j["lastPlayTime"] = updatedAt;
        j["recommendStatus"] = 1;
        j["bundleType"] = 1;
        return j;
    }
    // nullptr converts to a JSON null, not an empty object, so a caller can test the result with
    // is_null().
    return nullptr;
}

// Several values go under more than one key and have to change together: the image address under
// imgUrl, customImgUrl and coverUrl, position under recPosition and positionCode, skipType also
// under skipCode, itemId also under resourceId, and sort, as text, under sort and advIndex.
RecordBuilder::Json RecordBuilder::advEntry(const std::string &id, const std::string &position,
                                            const std::string &title, const std::string &descript,
                                            const std::string &skipType, const std::string &itemId,
                                            const std::string &imageName, int sort) const
{
    std::string url = m_catalogue.image(imageName);
    Json j;
    j["modifyTime"] = "2024-05-01 10:00:00";
    j["createTime"] = "2024-05-01 10:00:00";
    j["id"] = id;
    j["recPosition"] = position;
    j["title"] = title;
    j["descript"] = descript;
    j["tag"] = nullptr;
    j["skipType"] = skipType;
    j["resourceId"] = itemId;
    j["imgUrl"] = url;
    j["itemId"] = itemId;
    j["customImgResid"] = imageName;
    j["customImgUrl"] = url;
    j["customImgWidth"] = nullptr;
    j["customImgHeight"] = nullptr;
    j["upDate"] = "2024-01-01 00:00:00";
    j["downDate"] = "2030-12-31 23:59:59";
    j["sort"] = std::to_string(sort);
    j["positionCode"] = position;
    j["program"] = "";
    j["skipCode"] = skipType;
    j["skipName"] = "";
    for (int i = 1; i <= 5; ++i)
        j["extendedField" + std::to_string(i)] = "";
    j["platType"] = 1;
    j["resId"] = nullptr;
    j["coverUrl"] = url;
    j["videoId"] = "";
    j["videoType"] = "";
    j["advType"] = 1;
    j["advIndex"] = std::to_string(sort);
    return j;
}

RecordBuilder::Json RecordBuilder::product(const Json &g) const
{
    Json j;
    j["mallGoodsId"] = g.at("id");
    j["mallGoodsName"] = g.at("name");
    j["mallGoodsDes"] = g.at("desc");
    // Prices as the catalogue writes them: 30 and 30.0 both occur.
    j["oriPrice"] = g.at("ori");
    j["perPrice"] = g.at("price");
    j["mallGoodsEspImg"] = m_catalogue.image(g.at("image").get<std::string>());
    j["totalsales"] = g.at("sold");
    // get<double> makes this a floating-point number, so a catalogue price of 30 is written as
    // 30.0 here while perPrice keeps 30.
    j["strategyPrice"] = g.at("price").get<double>();
    j["bigCategory"] = g.at("big");
    j["smallCategory"] = g.at("small");
    j["beansPrice"] = nullptr;
    j["mallGoodsShowAmount"] = 999;
    j["soldAmount"] = g.at("sold");
    j["recommendStatus"] = 1;
    j["categoryName"] = nullptr;
    j["buyType"] = "NORMAL";
    j["mallGoodsLabel"] = nullptr;
    j["newFlag"] = false;
    j["qualityRspDTO"] = Json::array();
    j["chantCoupons"] = Json::array();
    j["goodsCoupons"] = Json::array();
    j["goodsSkuList"] = Json::array();
    return j;
}

RecordBuilder::Json RecordBuilder::albumCard(const Json &p) const
{
    std::string type = p.at("videoType").get<std::string>();
    // Both strings stay empty for a videoType other than the three below, so such a card carries
    // no badge text or colour.
    std::string subscript, color;
    if (type == "VIPVIDEO") {
        subscript = "VIP";
        color = "#FFC847";
    } else if (type == "EXCVIDEO") {
        subscript = "独播";
        color = "#0196FB";
    } else if (type == "SELFVIDEO") {
        subscript = "自制";
        color = "#FE4D2D";
    }
    Json j;
    j["title"] = p.at("title");
    j["subTitle"] = p.at("desc");
    j["titleColor"] = "#FFFFFF";
    j["subTitleColor"] = "#B3B3B3";
    j["bgColor"] = "#2A2A2E";
    j["image"] = coverOf(p);
    j["video"] = "";
    j["subscript"] = subscript;
    j["subscriptColor"] = color;
    j["eventType"] = "route";
    // The card leads to the first episode, so the programme needs at least one.
    j["eventTarget"] = m_catalogue.route("tv/tvPlayer?videoId="
                                         + p.at("_episodes")[0]["id"].get<std::string>());
    return j;
}

RecordBuilder::Json RecordBuilder::searchVideo(const Catalogue::EpisodeRef &ep) const
{
    const Json &p = *ep.programme;
    Json j;
    j["itemId"] = ep.episode->at("id");
    j["title"] = ep.episode->at("title");
    j["descript"] = p.at("title");
    j["alyUrl"] = coverOf(p);
    j["alyId"] = ep.episode->at("alyId");
    j["videoType"] = p.at("videoType");
    j["skipType"] = Catalogue::kProgrammeSkip;
    // A fixed time of day is appended, so online has to be a date alone for the result to read as
    // a timestamp.
    j["createTime"] = p.at("online").get<std::string>() + " 10:00:00";
    j["markSort"] = ep.episode->at("markSort");
    j["episode"] = ep.episode->at("markSort");
    j["duration"] = durationText(p.at("clip").get<std::string>());
    j["year"] = p.at("year");
    return j;
}

RecordBuilder::Json RecordBuilder::searchProgram(const Json &p) const
{
    Json groups = Json::array();
    const Json &eps = p.at("_episodes");
    for (size_t start = 0; start < eps.size(); start += 20) {
        // A group holds up to 20 episodes and the last takes the rest: 45 episodes give "1-20",
        // "21-40" and "41-45", with markSort 1, 2 and 3.
        size_t end = std::min(eps.size(), start + 20);
        Json g;
        g["groupName"] = std::to_string(start + 1) + "-" + std::to_string(end);
        g["markSort"] = static_cast<int>(start / 20 + 1);
        g["videos"] = Json::array();
        for (size_t i = start; i < end; ++i)
            g["videos"].push_back(searchVideo({&p, &eps[i]}));
        groups.push_back(g);
    }
    Json j;
    j["programName"] = p.at("title");
    j["title"] = p.at("title");
    j["description"] = p.at("intro");
    j["imageUrl"] = coverOf(p);
    j["type"] = "PROGRAM";
    j["skipType"] = Catalogue::kProgrammeSkip;
    // The loop above copes with an empty episode list, but this line does not: eps[0] needs an
    // element.
    j["itemId"] = eps[0]["id"];
    j["groups"] = groups;
    j["videos"] = nullptr;
    return j;
}

// Writes the same keys as searchVideo but presents the programme: its title and desc stand where
// searchVideo puts the episode title and the programme title.
RecordBuilder::Json RecordBuilder::searchRecommend(const Catalogue::EpisodeRef &ep) const
{
    const Json &p = *ep.programme;
    Json j;
    j["itemId"] = ep.episode->at("id");
    j["title"] = p.at("title");
    j["descript"] = p.at("desc");
    j["alyUrl"] = coverOf(p);
    j["alyId"] = ep.episode->at("alyId");
    j["skipType"] = Catalogue::kProgrammeSkip;
    j["markSort"] = ep.episode->at("markSort");
    j["createTime"] = p.at("online").get<std::string>() + " 10:00:00";
    j["episode"] = ep.episode->at("markSort");
    j["duration"] = durationText(p.at("clip").get<std::string>());
    j["year"] = p.at("year");
    j["videoType"] = p.at("videoType");
    return j;
}
