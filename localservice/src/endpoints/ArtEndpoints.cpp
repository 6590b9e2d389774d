/*
 * Answers the art routes from a catalogue held as JSON, building a new reply for each request and
 * keeping no state in between. addTo binds each route to a handler, which reads its parameters
 * from the request context. Recommendation and search both fill a Query and share one routine for
 * filtering, sorting and paging. Detail and introduction look up a single organisation and throw a
 * service error when it is absent. The small helpers at the top find cities and categories by code
 * and format distances and scores.
 */
#include "ArtEndpoints.h"

#include "ServiceError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

// The viewpoint for distances when a request gives no coordinates or gives a pair that is out of
// range.
constexpr double kCityLat = 28.228209;
constexpr double kCityLng = 112.938814;

// Haversine formula: the great-circle distance on a sphere with a radius of 6,371,000 m. The
// arguments are in degrees and are converted to radians inside. Two points one degree of latitude
// apart on the same meridian come out at about 111,195 m.
double metresBetween(double lat1, double lng1, double lat2, double lng2)
{
    constexpr double r = 6371000.0;
    constexpr double rad = M_PI / 180.0;
    double dlat = (lat2 - lat1) * rad, dlng = (lng2 - lng1) * rad;
    double a = std::sin(dlat / 2) * std::sin(dlat / 2)
               + std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dlng / 2) * std::sin(dlng / 2);
    return 2 * r * std::asin(std::sqrt(a));
}

std::string distanceText(double metres)
{
    char buf[32];
    // 850.4 is written as 850m and 1234 as 1.2km; exactly 1000 already takes the second form and
    // gives 1.0km.
    if (metres < 1000)
        std::snprintf(buf, sizeof buf, "%.0fm", metres);
    else
        std::snprintf(buf, sizeof buf, "%.1fkm", metres / 1000);
    return buf;
}

// Keeps one decimal even for whole scores, so 5 is written as 5.0.
std::string scoreText(double score)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", score);
    return buf;
}

// The city record with this code, or none.
const Json *findCity(const Json &art, const std::string &code)
{
    for (const Json &c : art.at("cities"))
        if (c.at("cityid") == code)
            return &c;
    return nullptr;
}

// Searches one level of the category tree only; for the second level, pass the children of the
// first. The result points into the list given, so that list must stay alive while the pointer is
// used.
const Json *findCategory(const Json &list, long long id)
{
    for (const Json &c : list)
        if (c.at("id").get<long long>() == id)
            return &c;
    return nullptr;
}

// Organisations without a score have no comments yet; the others a count of their own.
long long orgCommentsCount(const Json &org)
{
    if (org.at("score").get<double>() == 0)
        return 0;
    // Computed from the id, so the count stays the same from call to call. The product and the
    // remainder are taken before the sum: orgId 20 gives 140 % 90 = 50, plus 6 is 56. For
    // non-negative ids the result lies between 6 and 95.
    return 6 + org.at("orgId").get<long long>() * 7 % 90;
}

} // namespace

ArtEndpoints::ArtEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void ArtEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    // Turns a pointer to a member function into a callable for the route table. The inner lambda
    // holds this as a plain pointer, so the ArtEndpoints object must live as long as the routes
    // can be called.
    auto bind = [this](Reply (ArtEndpoints::*fn)(RequestContext &)) {
        return [this, fn](RequestContext &c) { return (this->*fn)(c); };
    };
    t.envelope("/art/homePage/getBannerContent", Access::Public, {{"artAreaDistrict", P::Text}},
               bind(&ArtEndpoints::banner));
    t.envelope("/art/homePage/orgCategoryList", Access::Public, {}, bind(&ArtEndpoints::homeCategories));
    t.envelope("/art/homePage/orgRecommend/v2", Access::Public,
               {{"artAreaDistrict", P::Text}, {"pageSize", P::Int}, {"order", P::Int},
                {"pageNum", P::Int}, {"lat", P::Text, false}, {"lng", P::Text, false}},
               bind(&ArtEndpoints::recommend));
    t.envelope("/art/orgSearchPage/categoryFirstList", Access::Public, {},
               bind(&ArtEndpoints::firstCategories));
    t.envelope("/art/orgSearchPage/categorySubList", Access::Public, {{"categoryFirst", P::Int}},
               bind(&ArtEndpoints::subCategories));
    t.envelope("/art/orgSearchPage/orderList", Access::Public, {}, bind(&ArtEndpoints::orders));
    t.envelope("/common/getAreas", Access::Public, {{"cityid", P::Text}}, bind(&ArtEndpoints::areas));
    t.envelope("/common/getCities", Access::Public, {}, bind(&ArtEndpoints::cities));
    t.envelope("/art/orgSearchPage/orgSearch", Access::Public,
               {{"pageSize", P::Int}, {"pageNum", P::Int}, {"cityId", P::Text, false},
                {"lat", P::Text, false}, {"lng", P::Text, false}, {"categoryFirst", P::Int, false},
                {"categorySecond", P::Int, false}, {"categoryThird", P::Int, false},
                {"maxDistance", P::Int, false}, {"order", P::Int, false},
                {"searchText", P::Text, false}},
               bind(&ArtEndpoints::search));
    t.envelope("/art/org/getDetail", Access::Public,
               {{"orgId", P::Int}, {"addrLat", P::Text, false}, {"addrLng", P::Text, false}},
               bind(&ArtEndpoints::detail));
    t.envelope("/art/org/getOrgIntro", Access::Public, {{"orgId", P::Int}}, bind(&ArtEndpoints::intro));
}

// Reads the viewer's position under the given keys, since the routes name them differently. The
// range check treats the two values as one: a latitude of 95 discards the longitude too, and both
// fall back to the default point.
void ArtEndpoints::location(const RequestContext &c, const char *latKey, const char *lngKey,
                            double &lat, double &lng)
{
    lat = c.number(latKey, kCityLat);
    lng = c.number(lngKey, kCityLng);
    if (lat < -90 || lat > 90 || lng < -180 || lng > 180) {
        lat = kCityLat;
        lng = kCityLng;
    }
}

Reply ArtEndpoints::banner(RequestContext &)
{
    Json list = Json::array();
    int sort = 0;
    // The counter is raised before use, so banners are numbered from 1 in catalogue order.
    for (const Json &b : m_ctx.catalogue.art().at("banner"))
        list.push_back(m_ctx.records.advEntry(b.at("id"), "ART_HOME_BANNER", b.at("title"),
                                              b.at("descript"),
                                              Catalogue::skipCode(b.at("skip").get<std::string>()),
                                              b.at("itemId"), b.at("image"), ++sort));
    // The paging fields are constants: the complete list goes out as page 1 of 1, however long it
    // is.
    Json j;
    j["pageNum"] = 1;
    j["pageSize"] = 10;
    j["totalPages"] = 1;
    j["allAdvList"] = list;
    return j;
}

// Builds one entry for any of the three category levels. deep is the level from 1 to 3, parent the
// id one level up (0 at the top), and first the id of the top-level ancestor, which for a
// top-level entry is its own id. The sub-list is left empty for the caller to fill or replace.
Json ArtEndpoints::category(const Json &c, long long parent, int deep, long long first) const
{
    Json j;
    j["id"] = c.at("id");
    j["parentId"] = parent;
    // shortName must be present even when typeName is, because the fallback argument is evaluated
    // before value() looks for the key.
    j["typeName"] = c.value("typeName", c.at("shortName").get<std::string>());
    j["shortName"] = c.at("shortName");
    j["typeDeep"] = deep;
    j["typeIcon"] = m_ctx.catalogue.image(c.value("icon", ""));
    j["sort"] = c.at("id");
    j["status"] = "0";
    j["homepageShow"] = deep == 1 ? "1" : "0";
    j["createBy"] = "";
    j["createTime"] = "2024-01-01 00:00:00";
    j["updateBy"] = "";
    j["updateTime"] = "2024-01-01 00:00:00";
    j["delFlag"] = "0";
    j["categoryFirst"] = first;
    // Null at level 1, the entry's own id at level 2 and its parent's id at level 3. For
    // second-level id 12 with child 123, both entries carry 12. The Json wrappers give the
    // branches of the conditional one common type.
    j["categorySecond"] = deep >= 2 ? (deep == 2 ? c.at("id") : Json(parent)) : Json(nullptr);
    j["subCategoryList"] = Json::array();
    return j;
}

Reply ArtEndpoints::homeCategories(RequestContext &)
{
    Json out = Json::array();
    for (const Json &c : m_ctx.catalogue.art().at("categories")) {
        Json j = category(c, 0, 1, c.at("id").get<long long>());
        // This route sends null here, while firstCategories sends an empty array for the same
        // categories.
        j["subCategoryList"] = nullptr;
        out.push_back(j);
    }
    return out;
}

Reply ArtEndpoints::firstCategories(RequestContext &)
{
    Json out = Json::array();
    for (const Json &c : m_ctx.catalogue.art().at("categories"))
        out.push_back(category(c, 0, 1, c.at("id").get<long long>()));
    return out;
}

Reply ArtEndpoints::subCategories(RequestContext &c)
{
    long long first = c.integer("categoryFirst");
    Json out = Json::array();
    const Json *parent = findCategory(m_ctx.catalogue.art().at("categories"), first);
    // An unknown first-level id gives an empty list, not an error.
    if (!parent)
        return out;
    for (const Json &second : parent->at("children")) {
        Json j = category(second, first, 2, first);
        // Third-level entries are nested inside their second-level entry, and only the second
        // level forms the outer list. first is passed down unchanged, so entries at both levels
        // name the same top category.
        for (const Json &third : second.at("children"))
            j["subCategoryList"].push_back(category(third, second.at("id").get<long long>(), 3, first));
        out.push_back(j);
    }
    return out;
}

Reply ArtEndpoints::orders(RequestContext &)
{
    return m_ctx.catalogue.art().at("orders");
}

Reply ArtEndpoints::areas(RequestContext &c)
{
    Json out = Json::array();
    const std::string city = c.text("cityid");
    long long id = 0;
    for (const Json &a : m_ctx.catalogue.art().at("areas")) {
        // Counted before the city filter, so a district's id is its position in the whole list and
        // does not depend on the city asked for. If the first two districts belong to another
        // city, the first one returned has id 3.
        ++id;
        if (a.at("cityid") != city)
            continue;
        Json j;
        j["modifyTime"] = "2024-01-01 00:00:00";
        j["createTime"] = "2024-01-01 00:00:00";
        j["id"] = id;
        j["areaid"] = a.at("areaid");
        j["area"] = a.at("area");
        j["cityid"] = city;
        out.push_back(j);
    }
    return out;
}

Reply ArtEndpoints::cities(RequestContext &)
{
    Json out = Json::array();
    for (const Json &c : m_ctx.catalogue.art().at("cities")) {
        // The fields are copied by name, so anything else in a city record stays out of the reply.
        Json j;
        j["cityid"] = c.at("cityid");
        j["city"] = c.at("city");
        j["lat"] = c.at("lat");
        j["lng"] = c.at("lng");
        out.push_back(j);
    }
    return out;
}

// Joins the short names of the first two levels with a dot between them. The second is looked up
// among the children of the first, so an unknown first id gives an empty text and an unknown
// second id leaves the first name alone. The category array must hold at least two ids, since []
// does not check the index.
std::string ArtEndpoints::categoryText(const Json &org) const
{
    const Json &cats = m_ctx.catalogue.art().at("categories");
    const Json &ids = org.at("category");
    std::string text;
    if (const Json *first = findCategory(cats, ids[0].get<long long>())) {
        text = first->at("shortName").get<std::string>();
        if (const Json *second = findCategory(first->at("children"), ids[1].get<long long>()))
            text += " · " + second->at("shortName").get<std::string>();
    }
    return text;
}

// Filters the organisations, sorts the hits and cuts out one page. A filter is skipped when its
// value is empty, zero or negative, so a default Query matches every organisation.
Json ArtEndpoints::searchResult(const Query &q) const
{
    // Refers to the catalogue record instead of copying it, and keeps the distance so that the
    // filter, the sort and the output share one calculation.
    struct Hit {
        const Json *org;
        double metres;
    };
    std::vector<Hit> hits;
    // The place is a city code, a district code or nothing (everywhere).
    const bool isCity = findCity(m_ctx.catalogue.art(), q.district) != nullptr;
    for (const Json &o : m_ctx.catalogue.art().at("orgs")) {
        // A code that is not a known city is compared with the district codes. One that is neither
        // matches no organisation and gives an empty list, not an error.
        if (!q.district.empty() && o.at(isCity ? "cityCode" : "countyCode") != q.district)
            continue;
        const Json &cat = o.at("category");
        // The levels are tested independently and must all agree. The organisation's array needs
        // three ids for this.
        if ((q.categoryFirst > 0 && cat[0].get<long long>() != q.categoryFirst)
            || (q.categorySecond > 0 && cat[1].get<long long>() != q.categorySecond)
            || (q.categoryThird > 0 && cat[2].get<long long>() != q.categoryThird))
            continue;
        // A case-sensitive substring search in the name or in the category text. The name is tried
        // first, so the category text is built only for organisations whose name does not match.
        if (!q.text.empty() && o.at("orgName").get<std::string>().find(q.text) == std::string::npos
            && categoryText(o).find(q.text) == std::string::npos)
            continue;
        double metres = metresBetween(q.lat, q.lng, o.at("lat").get<double>(), o.at("lng").get<double>());
        if (q.maxDistance > 0 && metres > static_cast<double>(q.maxDistance))
            continue;
        hits.push_back({&o, metres});
    }
    // 1 sorts by the catalogue's sort value ascending, 2 by distance with the nearest first and 3
    // by score with the highest first; other values leave catalogue order. A stable sort keeps
    // that order among equal hits, so each page cuts from the same sequence.
    if (q.order == 1)
        std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
            return a.org->at("sort").get<long long>() < b.org->at("sort").get<long long>();
        });
    else if (q.order == 2)
        std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.metres < b.metres; });
    else if (q.order == 3)
        std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
            return a.org->at("score").get<double>() > b.org->at("score").get<double>();
        });
    // The lower bound of 1 prevents a division by zero in pageCount and a negative start index.
    // The upper bounds keep page * size at 10,000,000 or less, far from overflow.
    long long size = std::clamp(q.pageSize, 1LL, 100LL);
    long long page = std::clamp(q.pageNum, 1LL, 100000LL);
    Json list = Json::array();
    // Page 3 with size 20 covers indexes 40 to 59 and stops earlier when the hits run out. A page
    // past the end gives an empty list.
    for (long long i = (page - 1) * size; i < static_cast<long long>(hits.size()) && i < page * size; ++i) {
        const Json &o = *hits[static_cast<size_t>(i)].org;
        Json j;
        j["orgId"] = o.at("orgId");
        j["orgName"] = o.at("orgName");
        j["orgLogo"] = m_ctx.catalogue.image(o.at("logo").get<std::string>());
        j["orgScore"] = scoreText(o.at("score").get<double>());
        j["distance"] = distanceText(hits[static_cast<size_t>(i)].metres);
        j["category"] = categoryText(o);
        j["sort"] = o.at("sort");
        list.push_back(j);
    }
    Json j;
    // The clamped page number is returned, so a request for page 0 is answered as page 1.
    j["pageNum"] = page;
    // Division rounded up: 41 hits with size 20 give (41 + 19) / 20 = 3 pages, and no hits give 0.
    j["pageCount"] = static_cast<long long>((hits.size() + size - 1) / size);
    j["orgList"] = list;
    return j;
}

Reply ArtEndpoints::recommend(RequestContext &c)
{
    Query q;
    q.district = c.text("artAreaDistrict");
    q.order = c.integer("order", 1);
    // Stricter than search, where an order outside 1 to 3 is accepted and leaves the hits in
    // catalogue order.
    if (q.order < 1 || q.order > 3)
        throw ServiceError("ART00400", "order 只能为 1、2 或 3");
    q.pageNum = c.integer("pageNum", 1);
    // Paging values are not checked here because searchResult clamps them.
    q.pageSize = c.integer("pageSize", 60);
    location(c, "lat", "lng", q.lat, q.lng);
    return searchResult(q);
}

Reply ArtEndpoints::search(RequestContext &c)
{
    Query q;
    // May hold a city or a district code, as searchResult tells them apart; an empty value means
    // everywhere.
    q.district = c.text("cityId");
    q.categoryFirst = c.integer("categoryFirst");
    q.categorySecond = c.integer("categorySecond");
    q.categoryThird = c.integer("categoryThird");
    q.maxDistance = c.integer("maxDistance");
    q.order = c.integer("order", 1);
    q.text = c.text("searchText");
    q.pageNum = c.integer("pageNum", 1);
    q.pageSize = c.integer("pageSize", 20);
    location(c, "lat", "lng", q.lat, q.lng);
    return searchResult(q);
}

// Builds the full record of one organisation, and with withOthers also the records of related
// ones. The nested calls pass false, so related organisations have an empty otherOrgList. Without
// that flag two organisations in the same city and category would call each other without end.
Json ArtEndpoints::detailRecord(const Json &o, double lat, double lng, bool withOthers) const
{
    const Catalogue &cat = m_ctx.catalogue;
    const Json &ids = o.at("category");
    const Json *first = findCategory(cat.art().at("categories"), ids[0].get<long long>());
    // The second level can only be found under a known first level, so an unknown first id leaves
    // both pointers null.
    const Json *second = first ? findCategory(first->at("children"), ids[1].get<long long>()) : nullptr;
    Json j;
    j["orgId"] = o.at("orgId");
    j["applyId"] = nullptr;
    // Computed from the organisation id: orgId 7 gives 907.
    j["sysUserId"] = 900 + o.at("orgId").get<long long>();
    j["orgName"] = o.at("orgName");
    j["orgLogo"] = cat.image(o.at("logo").get<std::string>());
    j["orgIntro"] = o.at("intro");
    j["orgScore"] = o.at("score").get<double>();
    j["orgContact"] = o.at("contact");
    j["orgContactTel"] = o.at("tel");
    j["categoryFirst"] = ids[0];
    j["categorySecond"] = ids[1];
    // Names become null for ids that the category tree does not contain, while the ids themselves
    // are sent as stored.
    j["categoryFirstName"] = first ? Json(first->at("typeName")) : Json(nullptr);
    j["categorySecondShortName"] = second ? Json(second->at("shortName")) : Json(nullptr);
    j["categorySecondName"] = second ? Json(second->value("typeName", "")) : Json(nullptr);
    // Sent as text, whereas the first two ids keep the JSON type they have in the catalogue.
    j["categoryThird"] = std::to_string(ids[2].get<long long>());
    j["addrProvinceCode"] = "430000";
    j["addrProvince"] = "湖南省";
    const Json *city = findCity(cat.art(), o.at("cityCode").get<std::string>());
    // For an unknown city code the name is empty, and addrLocation below then begins with the
    // district.
    const std::string cityName = city ? city->at("city").get<std::string>() : "";
    j["addrCityCode"] = o.at("cityCode");
    j["addrCity"] = cityName;
    j["addrCountyCode"] = o.at("countyCode");
    j["addrCounty"] = o.at("county");
    j["addrDetail"] = o.at("address");
    j["addrLng"] = o.at("lng").get<double>();
    j["addrLat"] = o.at("lat").get<double>();
    j["addrLocation"] = cityName + o.at("county").get<std::string>() + o.at("address").get<std::string>();
    j["studentScale"] = o.at("scale");
    j["orgLabels"] = o.at("labels");
    j["environmentPics"] = cat.image(o.at("logo").get<std::string>());
    j["environmentVideos"] = nullptr;
    // The two time keys get a fixed date and the other four the text 0.
    for (const char *k : {"status", "createBy", "createTime", "updateBy", "updateTime", "delFlag"})
        j[k] = std::string(k) == "createTime" || std::string(k) == "updateTime" ? "2024-01-01 00:00:00" : "0";
    j["hasConsultant"] = false;
    j["bannerList"] = nullptr;
    j["courseList"] = Json::array();
    // Courses mix catalogue values with constants. The intro also serves as the detailed
    // description, and the course id also serves as the sort value.
    for (const Json &course : o.at("courses")) {
        Json cj;
        cj["id"] = course.at("id");
        cj["orgId"] = o.at("orgId");
        cj["title"] = course.at("title");
        cj["intro"] = course.at("intro");
        cj["cover"] = cat.image(course.at("cover").get<std::string>());
        cj["price"] = course.at("price").get<double>();
        cj["originPrice"] = course.at("originPrice").get<double>();
        cj["onlineTime"] = "2024-03-01 00:00:00";
        cj["offlineTime"] = "2030-12-31 23:59:59";
        cj["detailDesc"] = course.at("intro");
        cj["markSchoolAge"] = "4-12岁";
        cj["markApplicableStage"] = "启蒙";
        cj["markClassHours"] = "45分钟/节";
        cj["markClassType"] = "小班";
        cj["sort"] = course.at("id");
        cj["status"] = "1";
        cj["recommendFlag"] = course.at("recommend");
        cj["createBy"] = "";
        cj["createTime"] = "2024-03-01 00:00:00";
        cj["updateBy"] = "";
        cj["updateTime"] = "2024-03-01 00:00:00";
        cj["delFlag"] = "0";
        cj["yearSoldCount"] = 120;
        cj["courseLabel"] = "热门";
        j["courseList"].push_back(cj);
    }
    j["artTeacherList"] = nullptr;
    j["artStudentList"] = nullptr;
    j["otherOrgList"] = Json::array();
    // Related means the same first-level category and the same city, leaving out the organisation
    // itself. The viewer's position is passed on, so the distances in the nested records are
    // measured from the same point.
    if (withOthers)
        for (const Json &other : cat.art().at("orgs"))
            if (other.at("orgId") != o.at("orgId") && other.at("category")[0] == ids[0]
                && other.at("cityCode") == o.at("cityCode"))
                j["otherOrgList"].push_back(detailRecord(other, lat, lng, false));
    j["artOrgCommentsList"] = nullptr;
    j["commentsCount"] = orgCommentsCount(o);
    j["orgLabelList"] = Json::array();
    // Splits the labels at commas: for "a,b" start is 0, then 2, and the loop ends when no further
    // comma is found. Because of the <= an empty string still runs once and gives one empty label,
    // and a trailing comma adds an empty label at the end.
    for (size_t start = 0; start <= o.at("labels").get<std::string>().size();) {
        // A reference into the record, so the text is not copied for each label.
        const std::string &labels = o.at("labels").get_ref<const std::string &>();
        size_t comma = labels.find(',', start);
        j["orgLabelList"].push_back(labels.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    j["shareUrl"] = cat.base() + "/h5/art/org.html?id=" + std::to_string(o.at("orgId").get<long long>());
    j["orgDetailDesc"] = o.at("intro");
    j["bankName"] = nullptr;
    j["bankAccountNumber"] = nullptr;
    j["source"] = nullptr;
    j["sellCnt"] = 56;
    j["distance"] = distanceText(metresBetween(lat, lng, o.at("lat").get<double>(), o.at("lng").get<double>()));
    return j;
}

Reply ArtEndpoints::detail(RequestContext &c)
{
    const Json *org = m_ctx.catalogue.org(c.integer("orgId"));
    // The lookup result is tested before use, and an unknown id ends the request with an error
    // instead of an empty record.
    if (!org)
        throw ServiceError("ART00404", "机构不存在");
    double lat = 0, lng = 0;
    location(c, "addrLat", "addrLng", lat, lng);
    return detailRecord(*org, lat, lng, true);
}

Reply ArtEndpoints::intro(RequestContext &c)
{
    const Json *o = m_ctx.catalogue.org(c.integer("orgId"));
    if (!o)
        throw ServiceError("ART00404", "机构不存在");
    const Catalogue &cat = m_ctx.catalogue;
    Json j;
    j["orgId"] = o->at("orgId");
    j["orgName"] = o->at("orgName");
    j["orgLogo"] = cat.image(o->at("logo").get<std::string>());
    j["orgIntro"] = o->at("intro");
    j["categoryFirst"] = o->at("category")[0];
    j["categorySecond"] = o->at("category")[1];
    // Holds the joined text of both levels, while detailRecord sends only the second-level short
    // name under this key.
    j["categorySecondShortName"] = categoryText(*o);
    j["addrProvinceCode"] = "430000";
    j["addrProvince"] = "湖南省";
    const Json *city = findCity(cat.art(), o->at("cityCode").get<std::string>());
    j["addrCityCode"] = o->at("cityCode");
    j["addrCity"] = city ? city->at("city").get<std::string>() : "";
    j["addrCountyCode"] = o->at("countyCode");
    j["addrCounty"] = o->at("county");
    j["addrDetail"] = o->at("address");
    // The logo and one banner joined by a comma in a single string; environmentPicsList below is
    // an array of the same two plus a second banner.
    std::string pics = cat.image(o->at("logo").get<std::string>()) + "," + cat.image("art-banner-1");
    j["environmentPics"] = pics;
    j["environmentVideos"] = nullptr;
    j["addrLng"] = o->at("lng").get<double>();
    j["addrLat"] = o->at("lat").get<double>();
    j["environmentPicsList"] = Json::array({cat.image(o->at("logo").get<std::string>()),
                                            cat.image("art-banner-1"), cat.image("art-banner-2")});
    j["environmentVideosList"] = nullptr;
    return j;
}
