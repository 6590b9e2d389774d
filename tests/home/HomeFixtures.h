/*
 * Builds JSON replies in the shape the home code parses, from single tabs and items up to a whole
 * page. A page is put together from the inside out: section fills itself with items, and page
 * takes an array of sections as its children. Callers change the returned values to make faulty or
 * special replies.
 */
#pragma once

#include "core/Json.h"
#include "support/ServiceEnvelope.h"

#include <string>

// Service replies for the home tests.
namespace homefixtures {

inline Json tab(const std::string &name, const std::string &blockIndex, const std::string &h5Url = "")
{
    return {{"blockId", 1}, {"blockName", name}, {"blockIndex", blockIndex}, {"h5Url", h5Url},
            {"nameShowFlag", 1}, {"typeId", 0}, {"imgTopshow", 0}, {"subTitle", nullptr}};
}

// Five service tabs, the third with a web address.
inline Json fiveTabs()
{
    return Json::array({tab("推荐", "NEW_APP_HOME_PAGE"), tab("动画", "NEW_APP_CARTOON_PAGE"),
                        tab("活动", "H5_PAGE", "http://127.0.0.1/act"), tab("综艺", "NEW_APP_ZONGYI_PAGE"),
                        tab("知识", "NEW_APP_KNOWLEAGE_PAGE")});
}

// Titles and detail ids are numbered from 0, so a count of 2 gives v0 and v1, and a count of 0
// gives an empty array.
inline Json items(int count, const std::string &videoType = "COMMON")
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"itemTitle", "节目" + std::to_string(i)}, {"imgUrl", ""}, {"videoType", videoType},
                        {"detailId", "v" + std::to_string(i)}, {"skipType", "8b761d9f05584d9ebca72c84906dd333"}});
    return list;
}

inline Json section(const std::string &code, const std::string &name, int itemCount, Json extra = Json::object())
{
    Json s = {{"blockId", 10}, {"blockName", name}, {"blockIndex", code}, {"moreLabel", "更多"},
              {"jumpUrl", "quro://zurma/tv/videoLabelSort"}, {"blockItems", items(itemCount)}};
    // Keys in extra replace the defaults or are added: a moreLabel given there overrides 更多, while
    // mesPageUserInfo becomes a new field.
    s.update(extra);
    return s;
}

inline Json page(const std::string &blockIndex, Json children)
{
    return {{"blockId", 1}, {"blockName", "页"}, {"blockIndex", blockIndex}, {"children", std::move(children)}};
}

} // namespace homefixtures
