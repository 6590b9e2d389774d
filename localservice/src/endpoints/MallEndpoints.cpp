#include "MallEndpoints.h"

#include "ServiceError.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

} // namespace

MallEndpoints::MallEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void MallEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    auto bind = [this](Reply (MallEndpoints::*fn)(RequestContext &)) {
        return [this, fn](RequestContext &c) { return (this->*fn)(c); };
    };
    t.envelope("/mer/mall/getChantCategoryList", Access::Public, {}, bind(&MallEndpoints::categories));
    t.envelope("/mer/v1/getChantCatePageSectionList", Access::Public, {{"chantCate", P::Int}},
               bind(&MallEndpoints::sections));
    t.envelope("/mer/mall/getSmallCategoryList", Access::Public, {{"cateId", P::Int}},
               bind(&MallEndpoints::smallCategories));
    t.envelope("/mer/mall/selectVipGoodsList", Access::Public,
               {{"bigCategory", P::Int}, {"pageNum", P::Int}, {"pageSize", P::Int},
                {"searchType", P::Text, false}, {"searchModel", P::Text, false}},
               bind(&MallEndpoints::goods));
    t.envelope("/mer/mall/getPersonRecommendGoodsList", Access::OptionalUser,
               {{"pageNum", P::Int}, {"pageSize", P::Int}}, bind(&MallEndpoints::personal));
    t.envelope("/mkt/getRecObjectList", Access::Public,
               {{"recPosition", P::Text}, {"pageNum", P::Int, false}, {"pageSize", P::Int, false}},
               bind(&MallEndpoints::positions));
}

Json MallEndpoints::naviItem(const Json &cat) const
{
    Json j;
    j["cateId"] = cat.at("cateId");
    j["name"] = cat.at("name");
    j["imagePath"] = m_ctx.catalogue.image(cat.at("image").get<std::string>());
    return j;
}

Reply MallEndpoints::categories(RequestContext &)
{
    Json list = Json::array();
    for (const Json &cat : m_ctx.catalogue.mall().at("categories"))
        list.push_back(naviItem(cat));
    Json body;
    body["chantCategoryList"] = list;
    return body;
}

Reply MallEndpoints::sections(RequestContext &c)
{
    long long cate = c.integer("chantCate");
    Json list = Json::array();
    long long id = 0;
    for (const Json &b : m_ctx.catalogue.mall().at("banners")) {
        ++id;
        if (b.at("chantCate").get<long long>() != cate)
            continue;
        Json j;
        j["id"] = id;
        j["name"] = b.at("name");
        j["imagePath"] = m_ctx.catalogue.image(b.at("image").get<std::string>());
        j["jumpId"] = b.at("jumpId");
        j["jumpType"] = 1;
        j["createDate"] = "2024-05-01 10:00:00";
        j["modifyDate"] = "2024-05-01 10:00:00";
        j["sort"] = id;
        j["grade"] = 1;
        j["columns"] = 1;
        j["chantCate"] = cate;
        j["chantId"] = "m-zurma";
        j["style"] = "banner";
        j["del"] = false;
        list.push_back(j);
    }
    Json body;
    body["merMallGoodsSectionList"] = list;
    return body;
}

Reply MallEndpoints::smallCategories(RequestContext &c)
{
    std::string cate = std::to_string(c.integer("cateId"));
    Json list = Json::array();
    for (const Json &cat : m_ctx.catalogue.mall().at("categories"))
        if (cat.at("cateId") == cate)
            for (const Json &small : cat.at("small"))
                list.push_back(naviItem(small));
    Json body;
    body["chantCategoryList"] = list;
    return body;
}

Reply MallEndpoints::goods(RequestContext &c)
{
    long long big = c.integer("bigCategory");
    std::string sortKey = c.text("searchType", "perPrice");
    std::string model = c.text("searchModel", "desc");
    if (sortKey != "perPrice" && sortKey != "totalsales")
        throw ServiceError("MER00400", "searchType 只能为 perPrice 或 totalsales");
    if (model != "asc" && model != "desc")
        throw ServiceError("MER00400", "searchModel 只能为 asc 或 desc");
    std::vector<const Json *> found;
    for (const Json &g : m_ctx.catalogue.mall().at("goods"))
        if (big == 1 || g.at("big").get<long long>() == big)
            found.push_back(&g);
    const char *field = sortKey == "perPrice" ? "price" : "sold";
    std::stable_sort(found.begin(), found.end(), [&](const Json *a, const Json *b) {
        double x = a->at(field).get<double>(), y = b->at(field).get<double>();
        return model == "asc" ? x < y : x > y;
    });
    long long size = std::clamp(c.integer("pageSize", 20), 1LL, 200LL);
    long long page = std::clamp(c.integer("pageNum", 1), 1LL, 100000LL);
    Json list = Json::array();
    for (long long i = (page - 1) * size; i < static_cast<long long>(found.size()) && i < page * size; ++i)
        list.push_back(m_ctx.records.product(*found[static_cast<size_t>(i)]));
    Json body;
    body["total"] = static_cast<long long>(found.size());
    body["list"] = list;
    return body;
}

Reply MallEndpoints::personal(RequestContext &c)
{
    long long size = std::clamp(c.integer("pageSize", 20), 1LL, 200LL);
    Json list = Json::array();
    for (const Json &g : m_ctx.catalogue.mall().at("goods"))
        if (static_cast<long long>(list.size()) < size)
            list.push_back(m_ctx.records.product(g));
    Json body;
    body["total"] = static_cast<long long>(list.size());
    body["list"] = list;
    return body;
}

Reply MallEndpoints::positions(RequestContext &c)
{
    std::string position = c.text("recPosition");
    Json list = Json::array();
    const Json &all = m_ctx.catalogue.mall().at("positions");
    if (all.contains(position)) {
        int sort = 0;
        for (const Json &e : all.at(position)) {
            ++sort;
            list.push_back(m_ctx.records.advEntry(position.substr(0, 8) + "-" + std::to_string(sort),
                                                  position, e.at("title"), "", "",
                                                  e.at("itemId"), e.at("image"), sort));
        }
    }
    Json body;
    body["pageNum"] = c.integer("pageNum", 1);
    body["pageSize"] = c.integer("pageSize", 100);
    body["allAdvList"] = list;
    return body;
}
