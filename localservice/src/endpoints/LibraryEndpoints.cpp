/*
 * Pages through a user's favourites and removes watch progress, one entry or the whole history.
 * The routes require a user, and each handler passes the id from requireUser to the library. For
 * the list, stored rows go through favouriteEntry one by one, and records.resultList wraps them
 * with the full count and the page numbers.
 */
#include "LibraryEndpoints.h"

#include "ServiceError.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// Values of colType that select the catalogue lookup in favouriteEntry; another type is shown from
// its stored fields alone.
constexpr const char *kProgrammeType = "4";
constexpr const char *kLessonType = "1";

} // namespace

LibraryEndpoints::LibraryEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void LibraryEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    t.envelope("/urm/queryCollectList", Access::User, {{"pageNum", P::Int}, {"pageSize", P::Int}},
               [this](RequestContext &c) { return favourites(c); });
    t.envelope("/urm/deleteVideoRecord", Access::User, {{"videoId", P::Text}},
               [this](RequestContext &c) { return forgetEntry(c); });
    t.envelope("/urm/clearVideoRecord", Access::User, {},
               [this](RequestContext &c) { return clearHistory(c); });
}

Reply LibraryEndpoints::favourites(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    // Page 2 with the default size starts at offset 20. The upper limits hold the largest offset
    // at 9999900, which the casts to int can carry.
    long long pageNum = std::clamp(c.integer("pageNum", 1), 1LL, 100000LL);
    long long pageSize = std::clamp(c.integer("pageSize", 20), 1LL, 100LL);
    Json items = Json::array();
    for (const auto &f : m_ctx.library.favourites(user.id, static_cast<int>((pageNum - 1) * pageSize),
                                                  static_cast<int>(pageSize)))
        items.push_back(favouriteEntry(f));
    return m_ctx.records.resultList(items, m_ctx.library.favouriteCount(user.id), pageNum, pageSize);
}

Json LibraryEndpoints::favouriteEntry(const UserLibrary::Favourite &f) const
{
    Json j;
    // Stored values go in first and a catalogue hit overwrites them in place. An ordered_json key
    // keeps its position when reassigned, so the key order is the same with or without a hit.
    j["associatedId"] = f.associatedId;
    j["colType"] = f.colType;
    j["title"] = f.title;
    j["coverUrl"] = f.resUrl;
    j["descript"] = f.descript;
    j["videoType"] = "";
    if (f.colType == kProgrammeType) {
        if (const Json *p = m_ctx.catalogue.programme(f.associatedId)) {
            j["title"] = p->at("title");
            j["coverUrl"] = m_ctx.records.coverOf(*p);
            // A programme without an intro keeps the stored text.
            j["descript"] = p->value("intro", f.descript);
            j["videoType"] = p->at("videoType");
        }
    } else if (f.colType == kLessonType) {
        // A lesson is shown with the cover of its course, and the course title becomes its
        // descript; videoType stays empty.
        if (auto l = m_ctx.catalogue.lesson(f.associatedId)) {
            j["title"] = l->lesson->at("title");
            j["coverUrl"] = m_ctx.catalogue.image(l->course->at("cover").get<std::string>());
            j["descript"] = l->course->at("title");
        }
    }
    j["createTime"] = f.createdAt;
    return j;
}

Reply LibraryEndpoints::forgetEntry(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    // Gone already counts as done: a second tap or a second window agrees.
    m_ctx.library.forgetProgress(user.id, c.text("videoId"));
    return Reply(nullptr);
}

Reply LibraryEndpoints::clearHistory(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    // Leaving before commit, as when clearHistory throws, rolls the deletion back, so no
    // half-cleared history remains.
    SQLite::Transaction tx(m_ctx.db);
    m_ctx.library.clearHistory(user.id);
    tx.commit();
    return Reply(nullptr);
}
