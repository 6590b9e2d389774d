/*
 * Builds the mall's JSON lists and simple web pages from the catalogue's mall data, which it only
 * reads. The envelope handlers filter, sort or cut the lists and leave the shape of an entry to
 * naviItem or m_ctx.records, except for banners, which sections fills in itself. webPage takes
 * another way: it is a raw route that writes HTML straight to the response, picks a title from a
 * fixed table and escapes catalogue text on its way in. No handler here reads the account.
 */
#include "MallEndpoints.h"
#include "HtmlText.h"

#include "ServiceError.h"

#include <algorithm>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// Two decimals are kept, so 12.5 becomes ￥12.50. The value must be a JSON number, as get<double>
// throws on text.
std::string price(const Json &value)
{
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << value.get<double>();
    return "￥" + out.str();
}

// The stand-in mall web pages: a title and, for most, a list of goods.
struct WebPage {
    const char *path;
    const char *title;
};
// webPage compares the whole captured path with these, so a path not listed here answers 404. The
// title serves as both page title and heading, except that the detail page replaces it with the
// name of the goods it finds.
constexpr WebPage kWebPages[] = {
    {"pages/goods/searchPage/search", "搜索商品"},
    {"pages/goods/cart/cart", "购物车"},
    {"pages/activityShop/welfare/welfare", "福利专区"},
    {"pages/activityShop/timeLimit/timeLimit", "限时购"},
    {"pages/activityShop/group/group", "拼团"},
    {"pages/brand/brand", "精选品牌"},
    {"pages/memberCenter/memberCenter", "会员中心"},
    {"pages/goods/searchPage/goods", "分类商品"},
    {"pages/goods/detail/detail", "商品详情"},
};

} // namespace

MallEndpoints::MallEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void MallEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    // Makes a handler from a member function pointer. The inner lambda holds its own copies of
    // this and fn, because bind is gone once addTo returns; the object itself must live as long as
    // the routes.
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
    // Before the generic web pages, which answer every other /mall/ address.
    t.raw(Method::Get, R"(/mall/(pages/.*))",
          [this](const httplib::Request &req, httplib::Response &res) { webPage(req, res); });
}

// Shared by big and small categories, so both need cateId, name and image in the catalogue: at()
// throws when one is absent.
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
        // Counted before the filter, so id and sort give the banner's place in the whole list. If
        // the first and fourth banners match, the reply has ids 1 and 4, not 1 and 2.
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
    // The catalogue keeps cateId as text, and a JSON string never equals a JSON number, so the
    // parameter is turned into text before comparing. A category that is not found gives an empty
    // list.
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
    // The route declares both values as plain text, so their range is checked here. The choices
    // below rely on it: what is not perPrice must be totalsales, and what is not asc must be desc.
    if (sortKey != "perPrice" && sortKey != "totalsales")
        throw ServiceError("MER00400", "searchType 只能为 perPrice 或 totalsales");
    if (model != "asc" && model != "desc")
        throw ServiceError("MER00400", "searchModel 只能为 asc 或 desc");
    std::vector<const Json *> found;
    // bigCategory 1 selects all goods; another number keeps those whose big equals it. Pointers
    // are collected so that sorting moves them and not the JSON objects.
    for (const Json &g : m_ctx.catalogue.mall().at("goods"))
        if (big == 1 || g.at("big").get<long long>() == big)
            found.push_back(&g);
    const char *field = sortKey == "perPrice" ? "price" : "sold";
    // A stable sort keeps catalogue order among goods with equal values, so ties stay in the same
    // order from one page request to the next. Both comparisons must be strict: with <= the order
    // would be invalid for std::stable_sort.
    std::stable_sort(found.begin(), found.end(), [&](const Json *a, const Json *b) {
        double x = a->at(field).get<double>(), y = b->at(field).get<double>();
        return model == "asc" ? x < y : x > y;
    });
    long long size = std::clamp(c.integer("pageSize", 20), 1LL, 200LL);
    long long page = std::clamp(c.integer("pageNum", 1), 1LL, 100000LL);
    Json list = Json::array();
    // The page is cut after sorting. With 45 goods and size 20, page 3 covers indexes 40 to 44,
    // and page 4 would start at 60 and gives an empty list; total stays 45 in both.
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
    // Takes goods in catalogue order until the list has size entries; total below is the number
    // returned, not the number in the catalogue.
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
    // A position the catalogue does not have gives an empty list, not an error.
    if (all.contains(position)) {
        int sort = 0;
        for (const Json &e : all.at(position)) {
            ++sort;
            // The entry id is the first eight characters of the position and a number counted from
            // 1: "homepage_top" would give "homepage-1", "homepage-2". A shorter position is used
            // whole.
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

void MallEndpoints::webPage(const httplib::Request &req, httplib::Response &res) const
{
    // The route's regex group starts at "pages/", without the leading /mall/, which is the form
    // kWebPages uses.
    const std::string path = req.matches[1].str();
    const WebPage *page = nullptr;
    for (const WebPage &p : kWebPages)
        if (path == p.path)
            page = &p;
    if (!page) {
        res.status = 404;
        res.set_content("<!doctype html><meta charset=\"utf-8\"><h1>页面不存在</h1>", "text/html; charset=utf-8");
        return;
    }
    std::string title = page->title;
    std::string content;
    const Json &goods = m_ctx.catalogue.mall().at("goods");
    // Name and image address are escaped because they go into HTML; price yields a currency sign
    // and a formatted number, so it is inserted as it is.
    auto card = [this](const Json &g) {
        return "<li><img src=\"" + escapeHtml(m_ctx.catalogue.image(g.at("image").get<std::string>()))
               + "\" width=\"80\" height=\"80\"> " + escapeHtml(g.at("name").get<std::string>()) + " <b>"
               + price(g.at("price")) + "</b></li>";
    };
    if (path == "pages/goods/detail/detail") {
        // Goods that are not found still give a normal page with a notice, not a 404, and the
        // title from the table stays.
        const Json *g = m_ctx.catalogue.goods(req.get_param_value("id"));
        if (!g) {
            content = "<p>没有这件商品。</p>";
        } else {
            title = g->at("name").get<std::string>();
            content = "<img src=\"" + escapeHtml(m_ctx.catalogue.image(g->at("image").get<std::string>()))
                      + "\" width=\"340\" height=\"340\"><p>" + escapeHtml(g->at("desc").get<std::string>())
                      + "</p><p>售价 <b>" + price(g->at("price")) + "</b> <s>" + price(g->at("ori"))
                      + "</s> 已售 " + std::to_string(g->at("sold").get<long long>()) + "</p>";
        }
    } else if (path == "pages/goods/cart/cart") {
        content = "<p>购物车还是空的，去逛逛吧。</p>";
    } else {
        // An absent parameter reads as empty text in httplib, which lists all goods. The
        // comparison is textual: "12" matches small 12, "012" does not.
        const std::string small = req.get_param_value("smallCategory");
        content = "<ul>";
        for (const Json &g : goods)
            if (small.empty() || std::to_string(g.at("small").get<long long>()) == small)
                content += card(g);
        content += "</ul>";
    }
    // title is escaped here in both places, so it must stay raw until now or it would be escaped
    // twice. content is already HTML and goes in unchanged, so each branch above has to escape
    // what it inserts.
    res.set_content("<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>" + escapeHtml(title)
                        + " - 祖尔玛商城</title></head><body style=\"font-family:sans-serif\"><h1>" + escapeHtml(title)
                        + "</h1>" + content + "<p>本地服务的示例页面；下单请使用手机App。</p></body></html>",
                    "text/html; charset=utf-8");
}
