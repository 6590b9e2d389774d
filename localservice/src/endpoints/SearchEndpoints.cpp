/*
 * Answers catalogue queries: keyword search over programmes and their episodes, a short
 * recommendation list, the labels and paged album cards. addTo binds each route to a private
 * handler through a lambda that captures this, so the object must outlive the route table. The
 * handlers take programmes from the shared context's catalogue, filter them here and let its
 * records object shape each hit as JSON. They keep no state between requests.
 */
#include "SearchEndpoints.h"

#include "ServiceError.h"

#include <algorithm>
#include <cctype>

namespace {

using Json = nlohmann::ordered_json;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// UTF-8 bytes of Chinese text would give where char is signed.
std::string folded(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

// Folds only the text: the needle must already be folded, as search does once up front. An empty
// needle matches every text.
bool contains(const std::string &text, const std::string &needle)
{
    return folded(text).find(needle) != std::string::npos;
}

// Splits at ASCII commas, trims spaces and drops empty parts and "全部" (all), so "全部, 动画 ," gives
// just "动画". An empty result means no label was named.
std::vector<std::string> splitLabels(const std::string &text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // For a part made only of spaces this erases everything; in the next line npos + 1 then
        // wraps to 0, which is valid on the empty string.
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        if (!part.empty() && part != "全部")
            out.push_back(part);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

} // namespace

SearchEndpoints::SearchEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void SearchEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    t.envelope("/search/global/search", Access::Public,
               {{"content", P::Text}, {"sortOrder", P::Int, false}, {"searchType", P::Text, false}},
               [this](RequestContext &c) { return search(c); });
    t.envelope("/search/global/recommend", Access::Public, {{"searchType", P::Text, false}},
               [this](RequestContext &c) { return recommend(c); });
    t.catalogue(Method::Get, "/api/v1/video/labels", Access::Public, {{"type", P::Text}},
                [this](RequestContext &c) { return labels(c); });
    t.catalogue(Method::Get, "/api/v1/layout/albumcards/bylabel", Access::Public,
                {{"label", P::Text, false}, {"order", P::Text, false}, {"pagesize", P::Int, false},
                 {"offset", P::Int, false}},
                [this](RequestContext &c) { return albums(c); });
}

Reply SearchEndpoints::search(RequestContext &c)
{
    std::string needle = folded(c.text("content"));
    // The limit counts bytes, not characters: at three UTF-8 bytes each, 66 Chinese characters
    // pass and 67 do not.
    if (needle.size() > 200)
        throw ServiceError("SEARCH00400", "搜索内容过长");
    Json programs = Json::array();
    Json videos = Json::array();
    for (const Json &p : m_ctx.catalogue.programmes()) {
        bool labelHit = false;
        for (const auto &l : p.at("labels"))
            labelHit = labelHit || contains(l.get<std::string>(), needle);
        // An empty needle lists every programme, while the episode loop below skips it and adds no
        // videos.
        if (needle.empty() || labelHit || contains(p.at("title").get<std::string>(), needle)
            || contains(p.at("desc").get<std::string>(), needle)
            || contains(p.at("intro").get<std::string>(), needle))
            programs.push_back(m_ctx.records.searchProgram(p));
        for (const Json &e : p.at("_episodes"))
            if (!needle.empty() && contains(e.at("title").get<std::string>(), needle)
                && videos.size() < 30)
                videos.push_back(m_ctx.records.searchVideo({&p, &e}));
    }
    Json model;
    // Counts what is listed, not all that matched: 4 programmes and 45 matching episodes give
    // videoCount 30 and totalCount 34, as videos stop at 30 over the whole search.
    model["totalCount"] = static_cast<long long>(programs.size() + videos.size());
    model["videoCount"] = static_cast<long long>(videos.size());
    model["programs"] = programs;
    model["videos"] = videos;
    // The hit list travels as text wrapped in one character on each side.
    Json group;
    group["type"] = "program";
    group["data"] = "[" + model.dump() + "]";
    Json body;
    body["result"] = Json::array({group});
    return body;
}

Reply SearchEndpoints::recommend(RequestContext &)
{
    Json list = Json::array();
    for (const Json *p : m_ctx.catalogue.programmesWith({}, "playNumber")) {
        if (p->value("upcoming", false))
            continue;
        // Relies on each programme not marked upcoming having at least one episode, since the
        // first one represents it.
        list.push_back(m_ctx.records.searchRecommend({p, &p->at("_episodes")[0]}));
        if (list.size() == 9)
            break;
    }
    Json body;
    // The list goes out as a JSON string, so the reader of "data" has to parse it a second time.
    body["data"] = list.dump();
    return body;
}

Reply SearchEndpoints::labels(RequestContext &c)
{
    if (c.text("type") != "album")
        return Json::array();
    return m_ctx.catalogue.labels();
}

Reply SearchEndpoints::albums(RequestContext &c)
{
    std::string order = c.text("order", "playCount");
    if (order != "playCount" && order != "createTime")
        throw ServiceError("ALBUM00400", "order 只能为 playCount 或 createTime");
    // Out-of-range paging values are pulled to the nearest bound instead of refused: pagesize 500
    // becomes 200, and offset -5 becomes 0.
    long long size = std::clamp(c.integer("pagesize", 60), 1LL, 200LL);
    long long offset = std::clamp(c.integer("offset", 0), 0LL, 1000000LL);
    auto found = m_ctx.catalogue.albumsWith(splitLabels(c.text("label")),
                                            order == "playCount" ? "playNumber" : "online");
    Json out = Json::array();
    long long index = 0;
    for (const Json *p : found) {
        if (p->value("upcoming", false))
            continue;
        // Upcoming programmes are skipped before counting, so the offset runs over visible cards
        // only: offset 2 with pagesize 2 gives the third and fourth of them.
        if (index++ < offset)
            continue;
        if (static_cast<long long>(out.size()) >= size)
            break;
        out.push_back(m_ctx.records.albumCard(*p));
    }
    return out;
}
