/*
 * Answers the client's requests about programmes, episodes, lessons, favourites, watch progress,
 * coins and course orders. addTo binds each route to a handler, which typically looks an id up in
 * m_ctx.catalogue and lets m_ctx.records shape the reply; refusals leave as ServiceError. The
 * handlers keep no state of their own between calls, so whatever must last goes through the shared
 * ServiceContext. A course purchase takes two calls: sendOrderCode issues a code for the Order
 * purpose, and order checks that code before it calls buyCourse.
 */
#include "VideoEndpoints.h"

#include "ParamValidator.h"
#include "ServiceError.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <functional>
#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

constexpr long long kHomeRegion = 430100;
constexpr long long kOpenRegion = 110000;  // where region-limited programmes play

std::string lower(std::string s)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char holding a UTF-8 byte can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

[[noreturn]] void notFound()
{
    throw ServiceError("VIDEO00404", "视频不存在", 404);
}

} // namespace

VideoEndpoints::VideoEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void VideoEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    // Turns a member function pointer into a callable for the route table. It captures this, so
    // the VideoEndpoints object must outlive the use of these routes.
    auto bind = [this](Reply (VideoEndpoints::*fn)(RequestContext &)) {
        return [this, fn](RequestContext &c) { return (this->*fn)(c); };
    };
    t.envelope("/common/queryResItemDetail/v2", Access::OptionalUser,
               {{"resId", P::Text, false}, {"videoId", P::Text, false}},
               bind(&VideoEndpoints::detail));
    t.envelope("/common/queryResItems", Access::Public,
               {{"bundleId", P::Text}, {"cateGory", P::Text, false}, {"isDownSort", P::Bool, false},
                {"year", P::Text, false}, {"pageSize", P::Int, false}, {"pageNum", P::Int, false}},
               bind(&VideoEndpoints::episodes));
    t.envelope("/common/copyright/location", Access::Public,
               {{"lat", P::Number}, {"lng", P::Number}}, bind(&VideoEndpoints::region));
    t.envelope("/common/copyright/video", Access::Public,
               {{"id", P::Text}, {"userRegionID", P::Int}}, bind(&VideoEndpoints::copyright));
    t.envelope("/common/copyright/watchEveryDay", Access::Public,
               {{"itemId", P::Text}, {"pageSize", P::Int, false}, {"pageNum", P::Int, false}},
               bind(&VideoEndpoints::watchEveryDay));
    t.envelope("/common/getVipHistoryVideos", Access::Public, {{"bundleId", P::Text}},
               bind(&VideoEndpoints::earlierSeasons));
    t.envelope("/common/queryKnowledgeResItems", Access::Public,
               {{"bundleId", P::Text}, {"pageNum", P::Int, false}, {"pageSize", P::Int, false},
                {"isDownSort", P::Bool, false}},
               bind(&VideoEndpoints::lessons));
    t.envelope("/common/queryKnowledgeRecommend", Access::Public, {},
               bind(&VideoEndpoints::lessonRecommend));
    t.envelope("/mkt/queryVideoDetail/v1", Access::OptionalUser,
               {{"resId", P::Text}, {"clientType", P::Int, false}},
               bind(&VideoEndpoints::lessonVideo));
    t.envelope("/mer/getKnowledgeDetails/v1", Access::OptionalUser,
               {{"resId", P::Text, false}, {"knowledgeId", P::Text, false}},
               bind(&VideoEndpoints::lessonDetail));
    t.envelope("/aly/getPlayAddressList", Access::Public, {{"videoId", P::Text}},
               bind(&VideoEndpoints::playAddresses));
    t.envelope("/aly/queryClarityList", Access::Public, {}, bind(&VideoEndpoints::clarities));
    // The path is a regular expression whose first group playUrl reads with pathPart(1): abc for
    // /api/v1/video/abc/play.
    t.catalogue(Method::Get, R"(/api/v1/video/([^/]+)/play)", Access::Public,
                {{"playMethod", P::Text, false}}, bind(&VideoEndpoints::playUrl));
    t.envelope("/urm/collectOption", Access::User,
               {{"associatedId", P::Text}, {"colType", P::Text}, {"enable", P::Int},
                {"title", P::Text, false}, {"resUrl", P::Text, false},
                {"descript", P::Text, false}, {"userId", P::Any, false}},
               bind(&VideoEndpoints::collect));
    t.envelope("/urm/addVideoRecord", Access::User, {{"videoId", P::Text}, {"playTime", P::Int}},
               bind(&VideoEndpoints::progress));
    t.envelope("/acm/queryAc", Access::User, {}, bind(&VideoEndpoints::balance));
    t.envelope("/mer/sendOrderSmsCode", Access::User, {}, bind(&VideoEndpoints::sendOrderCode));
    t.envelope("/mer/createOrder", Access::User,
               {{"orderType", P::Text}, {"payType", P::Text}, {"smsCode", P::Text},
                {"orderGoods", P::List}, {"payFrom", P::Text, false}},
               bind(&VideoEndpoints::order));
    t.envelope("/act/ActItemBarrageController/getBarrageList", Access::Public,
               {{"resItemId", P::Text, false}}, bind(&VideoEndpoints::barrage));
}

// The c.user test must come first, as OptionalUser routes admit anonymous callers, who get false.
// The id has to be one that collect stores: a programme or lesson id, not an episode id.
bool VideoEndpoints::collected(const RequestContext &c, const std::string &id) const
{
    return c.user && m_ctx.library.isFavourite(c.user->id, id);
}

Reply VideoEndpoints::detail(RequestContext &c)
{
    std::string id = c.text("resId");
    for (const char *alias : {"videoId", "itemId", "id"})
        if (id.empty())
            id = c.text(alias);
    if (id.empty())
        throw ServiceError("VALID00001", "缺少必填参数：resId");
    auto ep = m_ctx.catalogue.episodeOrProgramme(id);
    if (!ep)
        notFound();
    return m_ctx.records.videoInfo(*ep, collected(c, ep->programme->at("id").get<std::string>()));
}

// An unknown bundleId yields an empty list instead of an error. The whole list is built, reversed
// on request and then cut, so total counts the items before paging and page 1 of a reversed list
// starts with the last episode.
Reply VideoEndpoints::episodes(RequestContext &c)
{
    const Json *programme = m_ctx.catalogue.programme(c.text("bundleId"));
    std::string category = c.text("cateGory", "OFFICIAL");
    Json items = Json::array();
    if (programme) {
        const Json &list = programme->at(category == "EASTER_EGG" ? "_extras" : "_episodes");
        for (const Json &e : list)
            items.push_back(m_ctx.records.videoInfo({programme, &e}, false));
    }
    if (c.boolean("isDownSort"))
        std::reverse(items.begin(), items.end());
    long long total = static_cast<long long>(items.size());
    // A pageSize of 0, the default, means no paging. The upper bounds keep the products below at
    // 100,000,000 or less, far from overflow.
    long long pageSize = std::clamp(c.integer("pageSize", 0), 0LL, 1000LL);
    long long pageNum = std::clamp(c.integer("pageNum", 1), 1LL, 100000LL);
    if (pageSize > 0) {
        Json page = Json::array();
        // With pageNum 3, pageSize 10 and 25 items, i runs from 20 to 24; pageNum 4 starts at 30
        // and gives an empty page.
        for (long long i = (pageNum - 1) * pageSize; i < total && i < pageNum * pageSize; ++i)
            page.push_back(items[static_cast<size_t>(i)]);
        items = page;
    }
    return m_ctx.records.resultList(items, total, pageNum, pageSize > 0 ? pageSize : total);
}

Reply VideoEndpoints::region(RequestContext &)
{
    Json j;
    j["userRegionID"] = kHomeRegion;
    j["userRegionDetail"] = "湖南省长沙市";
    j["userRegionType"] = "CITY";
    j["userRegionInfo"] = "中国大陆";
    return j;
}

// Success is a null reply; a refusal is thrown. A lesson leaves programme null and so skips the
// region test. For a programme marked regionBlocked, userRegionID 430100 is refused and 110000
// passes.
Reply VideoEndpoints::copyright(RequestContext &c)
{
    std::string id = c.text("id");
    const Json *programme = nullptr;
    if (auto ep = m_ctx.catalogue.episodeOrProgramme(id))
        programme = ep->programme;
    else if (!m_ctx.catalogue.lessonByVideo(id) && !m_ctx.catalogue.lesson(id))
        throw ServiceError("VIDEO00404", "视频不存在");
    if (programme && programme->value("regionBlocked", false)
        && c.integer("userRegionID") != kOpenRegion)
        throw ServiceError("VALID00011", "由于版权限制,当前资源暂时无法观看");
    return Reply(nullptr);
}

// Lists the first episode of other programmes, in the order programmesWith returns them. pageNum
// is passed on to resultList but skips nothing here, and an unknown itemId isn't an error.
Reply VideoEndpoints::watchEveryDay(RequestContext &c)
{
    auto ep = m_ctx.catalogue.episodeOrProgramme(c.text("itemId"));
    std::string own = ep ? ep->programme->at("id").get<std::string>() : "";
    long long pageSize = std::clamp(c.integer("pageSize", 10), 1LL, 50LL);
    Json items = Json::array();
    for (const Json *p : m_ctx.catalogue.programmesWith({}, "playNumber")) {
        if (p->at("id") == own || p->value("upcoming", false))
            continue;
        if (static_cast<long long>(items.size()) >= pageSize)
            break;
        items.push_back(m_ctx.records.videoInfo({p, &p->at("_episodes")[0]}, false));
    }
    return m_ctx.records.resultList(items, static_cast<long long>(items.size()),
                                    c.integer("pageNum", 1), pageSize);
}

// Years are compared as strings, which orders them correctly while they have the same number of
// digits: "2019" sorts before "2021". Seasons of the same year are left out.
Reply VideoEndpoints::earlierSeasons(RequestContext &c)
{
    Json out = Json::array();
    const Json *programme = m_ctx.catalogue.programme(c.text("bundleId"));
    if (!programme || !programme->contains("series"))
        return out;
    for (const Json &p : m_ctx.catalogue.programmes())
        if (p.value("series", "") == programme->at("series") && p.at("id") != programme->at("id")
            && p.at("year").get<std::string>() < programme->at("year").get<std::string>())
            out.push_back(m_ctx.records.recommendProgramme(p));
    return out;
}

// A bundleId that matches no course gives an empty list. The list isn't cut here: pageNum and
// pageSize are just handed to resultList, as 0 when absent.
Reply VideoEndpoints::lessons(RequestContext &c)
{
    Json items = Json::array();
    for (const Json &course : m_ctx.catalogue.courses())
        if (course.at("id") == c.text("bundleId"))
            for (const Json &l : course.at("lessons"))
                items.push_back(m_ctx.records.lessonVideoInfo({&course, &l}, false));
    if (c.boolean("isDownSort"))
        std::reverse(items.begin(), items.end());
    long long total = static_cast<long long>(items.size());
    return m_ctx.records.resultList(items, total, c.integer("pageNum", 0), c.integer("pageSize", 0));
}

Reply VideoEndpoints::lessonRecommend(RequestContext &)
{
    Json out = Json::array();
    for (const Json &course : m_ctx.catalogue.courses())
        for (const Json &l : course.at("lessons"))
            out.push_back(m_ctx.records.recommendLesson({&course, &l}));
    return out;
}

// Tries the id as a lesson's video, then as a lesson, then as an episode or programme, so the
// earlier kind wins if ids coincide. The favourite is checked under the lesson or programme id,
// matching what collect stores.
Reply VideoEndpoints::lessonVideo(RequestContext &c)
{
    std::string id = c.text("resId");
    Json body;
    if (auto l = m_ctx.catalogue.lessonByVideo(id))
        body["resItem"] = m_ctx.records.lessonVideoInfo(*l, collected(c, l->lesson->at("id").get<std::string>()));
    else if (auto l2 = m_ctx.catalogue.lesson(id))
        body["resItem"] = m_ctx.records.lessonVideoInfo(*l2, collected(c, id));
    else if (auto ep = m_ctx.catalogue.episodeOrProgramme(id))
        body["resItem"] = m_ctx.records.videoInfo(*ep, collected(c, ep->programme->at("id").get<std::string>()));
    else
        throw ServiceError("VIDEO00404", "视频不存在");
    return body;
}

// knowledgeId takes precedence: when it is present, resId isn't tried even if the lesson is
// unknown. resId may be a lesson's video id or, failing that, the lesson id itself.
Reply VideoEndpoints::lessonDetail(RequestContext &c)
{
    std::optional<Catalogue::LessonRef> l;
    if (c.has("knowledgeId"))
        l = m_ctx.catalogue.lesson(c.text("knowledgeId"));
    else if (c.has("resId")) {
        std::string id = c.text("resId");
        l = m_ctx.catalogue.lessonByVideo(id);
        if (!l)
            l = m_ctx.catalogue.lesson(id);
    } else {
        throw ServiceError("VALID00001", "缺少必填参数：knowledgeId");
    }
    if (!l)
        throw ServiceError("MER00404", "课程不存在");
    std::string id = l->lesson->at("id").get<std::string>();
    bool bought = c.user && m_ctx.coins.owns(c.user->id, id);
    return m_ctx.records.eduVideoInfo(*l, bought, collected(c, id));
}

Reply VideoEndpoints::playAddresses(RequestContext &c)
{
    auto clip = m_ctx.catalogue.clipForAly(c.text("videoId"));
    if (!clip)
        throw ServiceError("ALY00404", "视频不存在");
    Json body;
    body["playInfo"] = m_ctx.records.playInfo(*clip);
    return body;
}

Reply VideoEndpoints::clarities(RequestContext &)
{
    Json list = Json::array();
    for (const auto &clarity : MediaLibrary::clarities()) {
        Json j;
        j["definition"] = clarity.definition;
        j["height"] = clarity.height;
        list.push_back(j);
    }
    Json body;
    body["clarities"] = list;
    return body;
}

// The clip is stored on the programme or course, so episodes of one programme lead to the same
// clip, as do lessons of one course. Other ids are tried last, as the kind of id playAddresses
// takes.
Reply VideoEndpoints::playUrl(RequestContext &c)
{
    std::string id = c.pathPart(1);
    std::optional<std::string> clip;
    if (auto ep = m_ctx.catalogue.episodeOrProgramme(id))
        clip = ep->programme->at("clip").get<std::string>();
    else if (auto l = m_ctx.catalogue.lessonByVideo(id))
        clip = l->course->at("clip").get<std::string>();
    else
        clip = m_ctx.catalogue.clipForAly(id);
    if (!clip)
        notFound();
    Json j;
    j["playUrl"] = m_ctx.records.playUrl(*clip, "SD");
    return j;
}

// Validation finishes before the transaction opens, so a refused request writes nothing here.
// colType "4" accepts an episode or programme id and "1" a lesson id; an unknown item is reported
// before a wrong enable.
Reply VideoEndpoints::collect(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    std::string id = c.text("associatedId");
    std::string colType = c.text("colType");
    UserLibrary::Favourite f;
    f.colType = colType;
    f.title = c.text("title");
    f.resUrl = c.text("resUrl");
    f.descript = c.text("descript");
    if (colType == "4") {
        auto ep = m_ctx.catalogue.episodeOrProgramme(id);
        if (!ep)
            throw ServiceError("URM00404", "收藏的节目不存在");
        f.associatedId = ep->programme->at("id").get<std::string>();  // programmes are collected whole
        if (f.title.empty())
            f.title = ep->programme->at("title").get<std::string>();
    } else if (colType == "1") {
        if (!m_ctx.catalogue.lesson(id))
            throw ServiceError("URM00404", "收藏的课程不存在");
        f.associatedId = id;
    } else {
        throw ServiceError("VALID00002", "不支持的收藏类型");
    }
    long long enable = c.integer("enable");
    if (enable != 0 && enable != 1)
        throw ServiceError("VALID00002", "enable 只能为 0 或 1");
    // The favourite and its task commit together: if completeTask throws, the transaction's
    // destructor rolls back the favourite too. Removing a favourite with enable 0 doesn't touch
    // the task.
    SQLite::Transaction tx(m_ctx.db);
    m_ctx.library.setFavourite(user.id, f, enable == 1);
    if (enable == 1)
        m_ctx.achievements.completeTask(user.id, "favourite", 5, "任务奖励：收藏节目");
    tx.commit();
    return Reply(nullptr);
}

// The id is looked up through episodeByAly and lessonByAly, unlike in detail. A playTime of 0 is
// accepted. Progress and the watch task share one transaction, so an exception from either leaves
// neither behind.
Reply VideoEndpoints::progress(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    std::string alyId = c.text("videoId");
    if (!m_ctx.catalogue.episodeByAly(alyId) && !m_ctx.catalogue.lessonByAly(alyId))
        throw ServiceError("VIDEO00404", "视频不存在");
    long long playTime = c.integer("playTime");
    if (playTime < 0)
        throw ServiceError("VALID00002", "播放时长不能为负数");
    SQLite::Transaction tx(m_ctx.db);
    m_ctx.library.recordProgress(user.id, alyId, playTime);
    m_ctx.achievements.completeTask(user.id, "watch", 10, "任务奖励：观看节目");
    tx.commit();
    return Reply(nullptr);
}

Reply VideoEndpoints::balance(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    Json j;
    j["userId"] = user.userId;
    j["androidBal"] = m_ctx.coins.balance(user.id);
    j["appleBal"] = 0;
    return j;
}

Reply VideoEndpoints::sendOrderCode(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    auto code = m_ctx.accounts.issueSmsCode(user.phone, Accounts::SmsPurpose::Order);
    if (!code)
        throw ServiceError("SMS00001", "发送过于频繁");
    std::cout << "短信验证码（订单） " << user.phone << ": " << *code << std::endl;
    return Reply(nullptr);
}

// The purchase comes after the checks, so a bad order type, code, goods entry, count or lesson
// throws before buyCourse is reached. Price and title come from the catalogue, not from the
// request.
Reply VideoEndpoints::order(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    if (c.text("orderType") != "COURSE")
        throw ServiceError("MER00001", "不支持的订单类型");
    if (!m_ctx.accounts.checkSmsCode(user.phone, Accounts::SmsPurpose::Order, c.text("smsCode")))
        throw ServiceError("MER00002", "验证码错误或已过期");
    const Json &goods = c.params.at("orderGoods");
    // The order of these tests matters: size, then object, then key, because indexing a const JSON
    // object with a missing key is undefined in nlohmann::json.
    if (goods.size() != 1 || !goods[0].is_object() || !goods[0].contains("goodsId")
        || !ParamValidator::fits(goods[0]["goodsId"], ParamType::Text))
        throw ServiceError("VALID00001", "orderGoods 应为一个含 goodsId 的商品");
    long long count = 1;
    if (goods[0].contains("goodsNum")) {
        if (!ParamValidator::fits(goods[0]["goodsNum"], ParamType::Int))
            throw ServiceError("VALID00001", "参数类型错误：goodsNum 应为整数");
        RequestContext inner{c.request, goods[0], std::nullopt};
        count = inner.integer("goodsNum", 1);
    }
    if (count != 1)
        throw ServiceError("MER00005", "课程只能购买一份");
    RequestContext item{c.request, goods[0], std::nullopt};
    std::string goodsId = item.text("goodsId");
    // The prefix is optional: "goods-42" becomes "42", while "42" stays as it is.
    if (goodsId.rfind("goods-", 0) == 0)
        goodsId = goodsId.substr(6);
    auto lesson = m_ctx.catalogue.lesson(goodsId);
    if (!lesson)
        throw ServiceError("MER00404", "课程不存在");
    const Json &l = *lesson->lesson;
    // A lesson can be bought only if needPay is exactly 1 and freeScope isn't "free" in any letter
    // case; a missing needPay reads as 0 and counts as free.
    if (l.value("needPay", 0) != 1 || lower(l.value("freeScope", "")) == "free")
        throw ServiceError("MER00004", "该课程免费，无需购买");
    auto order = m_ctx.coins.buyCourse(user.id, goodsId, l.at("title").get<std::string>(),
                                       l.value("price", 0), static_cast<int>(count),
                                       c.text("payType"));
    // Runs after buyCourse has returned, so an exception from the purchase skips it.
    m_ctx.accounts.useSmsCodes(user.phone, Accounts::SmsPurpose::Order);
    Json j;
    j["orderNo"] = order.orderNo;
    j["orderType"] = "COURSE";
    j["orderStatus"] = "PAID";
    j["payAmount"] = order.amount;
    j["balance"] = order.balance;
    return j;
}

// Generates eight comments from the catalogue's pool. The hash of the id drives the choice, so
// with an unchanged pool the same id gives the same comments while the process runs; std::hash
// doesn't promise equal values between runs. An empty id or pool gives an empty array.
Reply VideoEndpoints::barrage(RequestContext &c)
{
    std::string id = c.text("resItemId");
    Json out = Json::array();
    if (id.empty())
        return out;
    const Json &pool = m_ctx.catalogue.comments();
    size_t seed = std::hash<std::string>{}(id);
    // Spread over the clip the item plays, so each one shows while it runs.
    long long seconds = 30;
    if (auto ep = m_ctx.catalogue.episodeOrProgramme(id))
        if (const MediaLibrary::Clip *clip = m_ctx.media.clip(ep->programme->at("clip").get<std::string>()))
            seconds = std::max(1, clip->seconds);
    constexpr size_t kCount = 8;
    const char *colors[] = {"#FFFFFF", "#FFC847", "#8FD3F4", "#FF9A9E"};
    for (size_t i = 0; i < kCount && !pool.empty(); ++i) {
        Json b;
        b["id"] = static_cast<long long>(i + 1);
        b["mode"] = 1;
        // The step of 5 spreads the picks: with 12 entries and seed % 12 equal to 3, the indices
        // are 3, 8, 1, 6, 11, 4, 9, 2.
        b["content"] = pool[(seed + i * 5) % pool.size()];
        // Multiplying before dividing keeps the rounding small: 30 seconds give 0, 3, 7, 11, 15,
        // 18, 22 and 26.
        b["stime"] = static_cast<long long>(i) * seconds / static_cast<long long>(kCount);
        b["size"] = 25;
        b["color"] = colors[(seed + i) % 4];
        b["userId"] = std::to_string(10001 + (seed + i) % 7);
        out.push_back(b);
    }
    return out;
}
