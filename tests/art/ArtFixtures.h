/*
 * Builds the service paths and JSON bodies that the art tests hand to their scripted server. The
 * functions return a fresh value, so a test can erase or change keys without affecting another.
 * They give the payload alone, and the tests wrap it with successReply before setting it as a
 * reply. Ids are chosen by the caller or counted from 1, which lets a test trace an item on the
 * page back to its record.
 */
#pragma once

#include "core/Json.h"
#include "support/ServiceEnvelope.h"

#include <string>
#include <vector>

// Service replies for the art tests.
namespace artfixtures {

// Tests use one constant both to set the reply for a path and to look up what was sent to it, so
// the two cannot drift apart.
inline constexpr char kBannerPath[] = "/art/homePage/getBannerContent";
inline constexpr char kCategoriesPath[] = "/art/homePage/orgCategoryList";
inline constexpr char kRecommendPath[] = "/art/homePage/orgRecommend/v2";
inline constexpr char kFirstPath[] = "/art/orgSearchPage/categoryFirstList";
inline constexpr char kSubPath[] = "/art/orgSearchPage/categorySubList";
inline constexpr char kAreasPath[] = "/common/getAreas";
inline constexpr char kOrdersPath[] = "/art/orgSearchPage/orderList";
inline constexpr char kSearchPath[] = "/art/orgSearchPage/orgSearch";
inline constexpr char kDetailPath[] = "/art/org/getDetail";
inline constexpr char kIntroPath[] = "/art/org/getOrgIntro";
inline constexpr char kCitiesPath[] = "/common/getCities";

inline Json banner()
{
    const Json entry = {{"modifyTime", nullptr}, {"createTime", nullptr}, {"id", "a1"}, {"recPosition", "ART"},
                        {"title", "暑期班"}, {"descript", "报名"}, {"tag", nullptr}, {"skipType", "vantrel"},
                        {"resourceId", ""}, {"imgUrl", ""}, {"itemId", "1"}, {"customImgResid", ""},
                        {"customImgUrl", ""}, {"upDate", "2024-01-01 00:00:00"},
                        {"downDate", "2030-01-01 00:00:00"}, {"sort", "1"}, {"positionCode", "ART"},
                        {"program", ""}, {"skipCode", ""}, {"skipName", ""}, {"platType", 1}};
    return {{"pageNum", 1}, {"pageSize", 10}, {"totalPages", 1}, {"allAdvList", Json::array({entry})}};
}

inline Json category(int id, const std::string &name)
{
    // The id also serves as sort and categoryFirst, so category 6 can be recognised by the value 6
    // wherever it turns up.
    return {{"id", id}, {"parentId", 0}, {"typeName", name}, {"shortName", name}, {"typeDeep", 1},
            {"typeIcon", ""}, {"sort", id}, {"status", "0"}, {"homepageShow", "1"}, {"createBy", ""},
            {"createTime", ""}, {"updateBy", ""}, {"updateTime", ""}, {"delFlag", "0"}, {"categoryFirst", id},
            {"categorySecond", nullptr}, {"subCategoryList", nullptr}};
}

inline Json categories(int count)
{
    // Starting from an array makes a count of 0 give an empty list instead of null. Ids begin at
    // 1, so index 5 holds category 6.
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back(category(i, "分类" + std::to_string(i)));
    return list;
}

inline Json orgPage(const std::vector<int> &ids)
{
    // The given order is kept: {3, 1} lists 机构3 before 机构1, which lets a test see that a reply's
    // order reaches the screen. No ids give an empty list.
    Json list = Json::array();
    for (int id : ids)
        list.push_back({{"orgId", id}, {"orgName", "机构" + std::to_string(id)}, {"orgLogo", ""}, {"orgScore", "4.5"},
                        {"distance", "1.2km"}, {"category", "美术"}, {"sort", id}});
    return {{"pageNum", 1}, {"pageCount", 1}, {"orgList", list}};
}

// A category of the search panel with third-level children.
inline Json subCategory(int id, const std::string &name, Json children = Json::array())
{
    // Depth 2 marks these as children of the first level built by category(). Without children the
    // list is empty, not null.
    return {{"id", id}, {"parentId", 0}, {"typeName", name}, {"shortName", name}, {"typeDeep", 2},
            {"typeIcon", ""}, {"subCategoryList", std::move(children)}};
}

inline Json areas()
{
    return Json::array({{{"id", 1}, {"areaid", "430104"}, {"area", "岳麓区"}, {"cityid", "430100"}},
                        {{"id", 2}, {"areaid", "430105"}, {"area", "开福区"}, {"cityid", "430100"}}});
}

inline Json orders()
{
    return Json::array({{{"order", 1}, {"orderName", "推荐"}}, {{"order", 2}, {"orderName", "距离最近"}},
                        {{"order", 3}, {"orderName", "评分最高"}}});
}

inline Json introFixture()
{
    // environmentPics is empty while environmentPicsList holds two entries; the introduction test
    // counts the two and expects loading to fail once that list is erased.
    return {{"orgId", 12}, {"orgName", "小画家"}, {"orgLogo", ""}, {"orgIntro", "介绍"}, {"categoryFirst", 1},
            {"categorySecond", 101}, {"categorySecondShortName", "儿童画"}, {"addrProvinceCode", "430000"},
            {"addrProvince", "湖南省"}, {"addrCityCode", "430100"}, {"addrCity", "长沙市"},
            {"addrCountyCode", "430104"}, {"addrCounty", "岳麓区"}, {"addrDetail", "麓山南路"},
            {"environmentPics", ""}, {"environmentVideos", nullptr}, {"addrLng", 112.9}, {"addrLat", 28.1},
            {"environmentPicsList", Json::array({"http://127.0.0.1/a.png", "http://127.0.0.1/b.png"})},
            {"environmentVideosList", nullptr}};
}

} // namespace artfixtures
