/*
 * Turns catalogue JSON and per-user library rows into the replies for tabs, block pages,
 * reservations and watch history. The first two work without an account, while reserve and history
 * start with requireUser and use its id for their library calls. Paged reads clamp their numbers
 * before computing an offset, and a reservation runs in one transaction with its task reward.
 */
#include "HomeEndpoints.h"

#include "ServiceError.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

} // namespace

HomeEndpoints::HomeEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void HomeEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    t.envelope("/mkt/block/getIndexListNew", Access::Public, {{"parentId", P::Int}},
               [this](RequestContext &c) { return tabs(c); });
    t.envelope("/mkt/block/getByIndex", Access::OptionalUser,
               {{"blockIndex", P::Text}, {"version", P::Text, false}, {"parentId", P::Int, false}},
               [this](RequestContext &c) { return page(c); });
    t.envelope("/mkt/addMyProgramReservation", Access::User, {{"progamId", P::Text}},
               [this](RequestContext &c) { return reserve(c); });
    t.envelope("/mkt/playHistory", Access::User,
               {{"pageNum", P::Int}, {"pageSize", P::Int}, {"recommendStatus", P::Int, false}},
               [this](RequestContext &c) { return history(c); });
}

Reply HomeEndpoints::tabs(RequestContext &c)
{
    Json out = Json::array();
    // Tabs exist only under parent 0; another parent gets an empty list, not an error.
    if (c.integer("parentId") != 0)
        return out;
    for (const Json &tab : m_ctx.catalogue.tabs()) {
        // The block's id, name, index and h5Url come from the catalogue, h5Url falling back to
        // empty text. The other keys are constants, so each tab has the same set of keys.
        Json j;
        j["blockId"] = tab.at("blockId");
        j["blockName"] = tab.at("blockName");
        j["subTitle"] = "";
        j["blockIndex"] = tab.at("blockIndex");
        j["jumpUrl"] = "";
        j["h5Url"] = tab.value("h5Url", "");
        j["jumpParam"] = "";
        j["tag"] = nullptr;
        j["background"] = "";
        j["styleValue"] = "";
        j["logoImg"] = nullptr;
        j["backgroundImg"] = "";
        j["flashImg"] = "";
        j["flashNum"] = "";
        for (int i = 1; i <= 5; ++i)
            j["extendedField" + std::to_string(i)] = "";
        j["nameShowFlag"] = 1;
        j["hidePlayNum"] = "";
        j["elementDefaultUrl"] = "";
        j["elementClickedUrl"] = "";
        j["elementHeight"] = "";
        j["elementWidth"] = "";
        j["typeId"] = 1;
        j["imgTopshow"] = 0;
        out.push_back(j);
    }
    return out;
}

Reply HomeEndpoints::page(RequestContext &c)
{
    std::string code = c.text("blockIndex");
    const Json *def = m_ctx.catalogue.page(code);
    if (!def)
        throw ServiceError("MKT00404", "页面不存在");
    PageBuilder::Viewer viewer;
    if (c.user) {
        // Points into the request context, so viewer must not outlive this call. The callback
        // below copies the id instead and asks the library for one programme at a time. An
        // anonymous request leaves viewer at its defaults.
        viewer.user = &*c.user;
        int64_t id = c.user->id;
        viewer.reserved = [this, id](const std::string &programme) {
            return m_ctx.library.isReserved(id, programme);
        };
    }
    return m_ctx.pages.page(code, *def, viewer);
}

Reply HomeEndpoints::reserve(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    std::string id = c.text("progamId");
    // The id may name a programme or an episode. An episode is resolved to its programme, whose
    // own id is stored below, so both forms lead to the same reservation.
    const Json *programme = m_ctx.catalogue.programme(id);
    if (!programme) {
        if (auto ep = m_ctx.catalogue.episode(id))
            programme = ep->programme;
    }
    if (!programme)
        throw ServiceError("MKT00405", "节目不存在");
    // A programme without the upcoming flag counts as already online and is refused.
    if (!programme->value("upcoming", false))
        throw ServiceError("MKT00406", "节目已上线，无需预约");
    // The transaction spans the reservation and its reward, so an exception before commit rolls
    // back what was written through m_ctx.db. When reserve returns false the reward is skipped,
    // yet the reply is the same.
    SQLite::Transaction tx(m_ctx.db);
    if (m_ctx.library.reserve(user.id, programme->at("id").get<std::string>()))
        m_ctx.achievements.completeTask(user.id, "reserve", 5, "任务奖励：预约新节目");
    tx.commit();
    return Reply(nullptr);
}

Reply HomeEndpoints::history(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    // The clamps keep the offset within an int: at most 99999 * 100 = 9999900. Page 3 with 6
    // entries a page starts at offset 12.
    long long pageNum = std::clamp(c.integer("pageNum", 1), 1LL, 100000LL);
    long long pageSize = std::clamp(c.integer("pageSize", 6), 1LL, 100LL);
    Json videos = Json::array();
    for (const auto &h : m_ctx.library.history(user.id, static_cast<int>((pageNum - 1) * pageSize),
                                               static_cast<int>(pageSize))) {
        Json entry = m_ctx.records.historyEntry(h.alyId, h.playTime, h.createdAt, h.updatedAt);
        // A null entry is dropped, so a page can hold fewer videos than pageSize while total,
        // counted separately, is not reduced.
        if (!entry.is_null())
            videos.push_back(entry);
    }
    Json body;
    body["total"] = m_ctx.library.historyCount(user.id);
    body["pageNum"] = pageNum;
    body["pageSize"] = pageSize;
    body["videos"] = videos;
    return body;
}
