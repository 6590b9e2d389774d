/*
 * Turns a page definition in JSON into a nested record: a page whose children are sections, whose
 * blockItems are items. page calls section for each section, and section calls expandItems, which
 * picks an item builder by the key a definition holds. Each level begins with a set of default
 * values that is then overwritten, so its keys keep one fixed order. The catalogue and the record
 * builder are held by reference and must outlive this object.
 */
#include "PageBuilder.h"

namespace {

using Json = nlohmann::ordered_json;

// Assignment order is output order: ordered_json keeps keys as inserted, and a later overwrite
// doesn't move them. children has to be an array here, because page pushes into it and push_back
// on a string throws.
Json pageShell()
{
    Json j;
    for (const char *k : {"blockId"})
        j[k] = 0;
    j["blockName"] = "";
    for (const char *k : {"subTitle", "blockIndex", "jumpUrl", "h5Url", "jumpParam", "tag",
                          "background", "styleValue", "logoImg", "backgroundImg", "flashImg",
                          "flashNum", "extendedField1", "extendedField2", "extendedField3",
                          "extendedField4", "extendedField5"})
        j[k] = "";
    j["nameShowFlag"] = 1;
    j["hidePlayNum"] = "";
    j["elementDefaultUrl"] = "";
    j["elementClickedUrl"] = "";
    j["elementHeight"] = 0;
    j["elementWidth"] = 0;
    j["typeId"] = 0;
    j["imgTopshow"] = 0;
    j["parentBlockId"] = 0;
    j["blockType"] = 1;
    j["blockNameLabelImg"] = "";
    j["childCount"] = 0;
    j["sort"] = 0;
    j["advType"] = 0;
    j["advIndex"] = "";
    j["canChange"] = 0;
    j["moreLabel"] = "";
    j["children"] = Json::array();
    j["blockItems"] = "";
    j["appOs"] = "";
    j["appVersion"] = 0;
    j["skipType"] = "";
    j["itemId"] = "";
    j["status"] = 1;
    j["advertisement"] = "";
    j["mesPageUserInfo"] = nullptr;
    j["isVip"] = 0;
    for (const char *k : {"data", "shareInfo", "param", "topPic", "ruleButton", "ruleJumpUrl",
                          "stageName", "showPlay", "stageId"})
        j[k] = "";
    return j;
}

// Here the roles are swapped: blockItems is the array and children an empty string. elementHeight
// and elementWidth are also empty strings, but 0 in pageShell, and hdLogoImg exists only here, so
// the two shells aren't interchangeable.
Json sectionShell()
{
    Json j;
    j["blockId"] = 0;
    for (const char *k : {"blockName", "subTitle", "blockIndex", "jumpUrl", "h5Url", "jumpParam",
                          "tag", "background", "styleValue", "logoImg", "hdLogoImg",
                          "backgroundImg", "flashImg", "flashNum", "extendedField1",
                          "extendedField2", "extendedField3", "extendedField4", "extendedField5"})
        j[k] = "";
    j["nameShowFlag"] = 1;
    j["hidePlayNum"] = "";
    j["elementDefaultUrl"] = "";
    j["elementClickedUrl"] = "";
    j["elementHeight"] = "";
    j["elementWidth"] = "";
    j["typeId"] = 0;
    j["imgTopshow"] = 0;
    j["parentBlockId"] = 0;
    j["blockType"] = 2;
    j["blockNameLabelImg"] = "";
    j["childCount"] = 0;
    j["sort"] = 0;
    j["advType"] = 0;
    j["advIndex"] = "";
    j["canChange"] = 0;
    j["moreLabel"] = "";
    j["children"] = "";
    j["blockItems"] = Json::array();
    j["appOs"] = "";
    j["appVersion"] = 0;
    j["skipType"] = "";
    j["itemId"] = "";
    j["status"] = 1;
    j["advertisement"] = "";
    j["mesPageUserInfo"] = nullptr;
    j["isVip"] = 0;
    j["data"] = "";
    for (const char *k : {"shareInfo", "param", "topPic", "ruleButton", "ruleJumpUrl", "stageName",
                          "showPlay", "stageId"})
        j[k] = "";
    return j;
}

} // namespace

PageBuilder::PageBuilder(const Catalogue &catalogue, const RecordBuilder &records)
    : m_catalogue(catalogue)
    , m_records(records)
{
}

// Every item builder starts here, so all kinds of item carry the same keys, and one without a
// price or tag still has the field. Flags such as actApply are the text "0", not a number.
Json PageBuilder::emptyItem()
{
    Json j;
    for (const char *k : {"itemTitle", "itemDesc", "itemTag", "imgUrl"})
        j[k] = "";
    j["imgWidth"] = 0;
    j["imgHeight"] = 0;
    for (const char *k : {"imgUrl2", "skipType", "jumpUrl", "jumpParam", "detailId"})
        j[k] = "";
    j["advType"] = 0;
    j["actApply"] = "0";
    j["score"] = "";
    j["applyUrl"] = "";
    j["applyNum"] = "";
    j["actLive"] = "0";
    j["advIndex"] = "";
    j["oriPrice"] = "";
    j["perPrice"] = "";
    j["playNumber"] = "";
    j["videoType"] = "COMMON";
    j["actWorkRspDTOList"] = Json::array();
    j["fareFree"] = "0";
    j["canApply"] = "0";
    return j;
}

// A definition without blockId, blockName or sections throws. Sections are numbered from the
// page's own id: page 7 starts at 7 * 100 and gives 701, 702 and so on, so pages 7 and 8 stay
// apart up to 100 sections.
Json PageBuilder::page(const std::string &code, const Json &def, const Viewer &viewer) const
{
    Json j = pageShell();
    j["blockId"] = def.at("blockId");
    j["blockName"] = def.at("blockName");
    j["blockIndex"] = code;
    int nextId = def.at("blockId").get<int>() * 100;
    for (const Json &s : def.at("sections"))
        j["children"].push_back(section(s, ++nextId, viewer));
    j["childCount"] = static_cast<int>(j["children"].size());
    return j;
}

Json PageBuilder::section(const Json &def, int blockId, const Viewer &viewer) const
{
    Json j = sectionShell();
    j["blockId"] = blockId;
    j["blockName"] = def.at("name");
    j["blockIndex"] = def.at("code");
    j["jumpUrl"] = def.value("jumpUrl", "");
    j["moreLabel"] = def.value("moreLabel", "");
    j["hdLogoImg"] = m_catalogue.image(def.value("hdLogoImg", ""));
    j["backgroundImg"] = m_catalogue.image(def.value("backgroundImg", ""));
    j["blockNameLabelImg"] = m_catalogue.image(def.value("labelImage", ""));
    expandItems(def.at("items"), j["blockItems"], viewer);
    // Taken after the expansion, because an unknown reference is skipped and a query may add
    // several items or none, so the number of definitions can differ.
    j["childCount"] = static_cast<int>(j["blockItems"].size());
    if (def.value("userInfo", false))
        j["mesPageUserInfo"] = memberCard(viewer);
    return j;
}

// The first key found decides the kind, in the order tested here; a definition with none of them
// is taken as written out in full. Unknown programmes, lessons and goods are dropped without an
// error, so such a reference shortens the section instead of failing the page.
void PageBuilder::expandItems(const Json &defs, Json &out, const Viewer &viewer) const
{
    for (const Json &d : defs) {
        Json item;
        if (d.contains("programme")) {
            const Json *p = m_catalogue.programme(d.at("programme").get<std::string>());
            if (!p)
                continue;
            item = programmeItem(*p);
        } else if (d.contains("reserve")) {
            const Json *p = m_catalogue.programme(d.at("reserve").get<std::string>());
            if (!p)
                continue;
            // Starts as a normal programme item, then changes what differs: detailId becomes the
            // programme's own id, and the first episode's id goes into jumpUrl instead.
            item = programmeItem(*p);
            item["detailId"] = p->at("id");
            item["itemDesc"] = "上线时间：" + p->at("online").get<std::string>();
            // The callback is tested first, since calling an empty std::function throws; without
            // one the label is that of an unreserved programme.
            item["itemTag"] = viewer.reserved && viewer.reserved(p->at("id").get<std::string>())
                                  ? "已预约"
                                  : "预约";
            item["jumpUrl"] = m_catalogue.route("tv/tvPlayer?videoId="
                                                + p->at("_episodes")[0]["id"].get<std::string>());
        } else if (d.contains("lesson")) {
            auto l = m_catalogue.lesson(d.at("lesson").get<std::string>());
            if (!l)
                continue;
            item = lessonItem(*l);
        } else if (d.contains("goods")) {
            const Json *g = m_catalogue.goods(d.at("goods").get<std::string>());
            if (!g)
                continue;
            item = goodsItem(*g);
        } else if (d.contains("query")) {
            std::vector<std::string> labels;
            for (const auto &l : d.at("query").value("labels", Json::array()))
                labels.push_back(l.get<std::string>());
            auto found = m_catalogue.programmesWith(labels, d.value("order", ""));
            // A limit of 0, also the default, means no limit.
            size_t limit = d.value("limit", 0);
            for (size_t i = 0; i < found.size() && (limit == 0 || i < limit); ++i)
                if (!found[i]->value("upcoming", false))
                    out.push_back(programmeItem(*found[i]));
            // The items are already in out, so the shared ending is skipped and descOverride has
            // no effect on a query.
            continue;
        } else {
            item = explicitItem(d);
        }
        if (d.contains("descOverride"))
            item["itemDesc"] = d.at("descOverride");
        out.push_back(item);
    }
}

// Needs at least one entry in _episodes, as the first one's id becomes detailId. The play count is
// a number in the programme but text in the item.
Json PageBuilder::programmeItem(const Json &p) const
{
    Json j = emptyItem();
    j["itemTitle"] = p.at("title");
    j["itemDesc"] = p.at("desc");
    j["itemTag"] = p.value("upcoming", false) ? "即将上线" : "";
    j["imgUrl"] = m_records.coverOf(p);
    j["imgWidth"] = 640;
    j["imgHeight"] = 360;
    j["skipType"] = Catalogue::kProgrammeSkip;
    j["detailId"] = p.at("_episodes")[0]["id"];
    j["playNumber"] = std::to_string(p.at("playNumber").get<long long>());
    j["videoType"] = p.at("videoType");
    return j;
}

// Mixes two records: title, id and price come from the lesson, description and cover from its
// course. Only needPay equal to 1 counts as paid; a price of 30 then becomes "30", while other
// lessons keep the empty perPrice.
Json PageBuilder::lessonItem(const Catalogue::LessonRef &l) const
{
    Json j = emptyItem();
    j["itemTitle"] = l.lesson->at("title");
    j["itemDesc"] = l.course->at("title");
    j["imgUrl"] = m_catalogue.image(l.course->at("cover").get<std::string>());
    j["imgWidth"] = 640;
    j["imgHeight"] = 360;
    j["skipType"] = Catalogue::kKnowledgeSkip;
    j["detailId"] = l.lesson->at("id");
    bool paid = l.lesson->value("needPay", 0) == 1;
    j["videoType"] = paid ? "VIPVIDEO" : "COMMON";
    if (paid)
        j["perPrice"] = std::to_string(l.lesson->value("price", 0));
    return j;
}

Json PageBuilder::goodsItem(const Json &g) const
{
    Json j = emptyItem();
    j["itemTitle"] = g.at("name");
    j["itemDesc"] = g.at("desc");
    j["imgUrl"] = m_catalogue.image(g.at("image").get<std::string>());
    j["imgWidth"] = 340;
    j["imgHeight"] = 340;
    j["skipType"] = Catalogue::kH5Skip;
    j["detailId"] = g.at("id");
    // dump writes the JSON number as text without padding zeros, so 19.9 becomes "19.9". A price
    // stored as a string would come out with its quotes.
    j["oriPrice"] = g.at("ori").dump();
    j["perPrice"] = g.at("price").dump();
    return j;
}

// Nothing is required here: absent fields become empty text. The image size isn't read from the
// definition, so imgWidth and imgHeight keep the 0 of emptyItem.
Json PageBuilder::explicitItem(const Json &d) const
{
    Json j = emptyItem();
    j["itemTitle"] = d.value("title", "");
    j["itemDesc"] = d.value("desc", "");
    j["itemTag"] = d.value("tag", "");
    j["imgUrl"] = m_catalogue.image(d.value("image", ""));
    j["skipType"] = Catalogue::skipCode(d.value("skip", ""));
    j["detailId"] = d.value("detailId", "");
    j["jumpUrl"] = d.value("jumpUrl", "");
    if (d.contains("works"))
        for (const Json &w : d.at("works"))
            j["actWorkRspDTOList"].push_back(work(w));
    return j;
}

// Only id is required, and it must be a string. It is repeated under three keys and forms
// resourceId, so "12" gives "aly-work-12". likes comes from the definition, while comments and
// playNum are fixed.
Json PageBuilder::work(const Json &w) const
{
    std::string id = w.at("id").get<std::string>();
    Json j;
    j["workId"] = id;
    j["resourceId"] = "aly-work-" + id;
    j["resourceUrl"] = m_catalogue.image(w.value("cover", ""));
    j["title"] = w.value("title", "");
    j["watermarkName"] = "祖尔玛TV";
    j["watermarkType"] = 1;
    j["watermarkIcon"] = "";
    j["id"] = id;
    j["worksId"] = id;
    j["actId"] = "act-1";
    j["worksStatus"] = 1;
    j["content"] = w.value("content", "");
    j["comments"] = 0;
    j["likeStatus"] = 0;
    j["likes"] = w.value("likes", 0);
    j["followStatus"] = 0;
    j["playNum"] = 100;
    j["isVip"] = 0;
    j["videoWidth"] = 854;
    j["videoHeight"] = 480;
    j["zurId"] = "";
    j["userId"] = "";
    j["userName"] = w.value("user", "");
    j["userIcon"] = m_catalogue.image(w.value("icon", ""));
    j["isXsd"] = 0;
    j["note"] = "";
    j["musicInfo"] = "";
    j["goodsInfo"] = "";
    return j;
}

// A null user means nobody is logged in; that card has no userIcon key. The notice image and its
// link are the same either way.
Json PageBuilder::memberCard(const Viewer &viewer) const
{
    Json j;
    if (viewer.user) {
        j["babyName"] = viewer.user->babyName;
        j["userIcon"] = viewer.user->userIcon;
        j["isVip"] = viewer.user->vip ? 1 : 0;
        // substr keeps the first ten characters, the length of a YYYY-MM-DD date; a shorter or
        // empty text is used whole and doesn't throw.
        j["isVipMessage"] = viewer.user->vip
                                ? "会员有效期至 " + viewer.user->vipExpire.substr(0, 10)
                                : "您还不是会员，开通享专属内容";
    } else {
        j["babyName"] = "未登录";
        j["isVip"] = 0;
        j["isVipMessage"] = "登录后查看会员权益";
    }
    j["notice"] = m_catalogue.image("notice-vip");
    j["noticeJumpUrl"] = m_catalogue.route("mine/vipBuy");
    return j;
}
