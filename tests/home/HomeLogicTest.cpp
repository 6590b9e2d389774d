/*
 * Checks the rules that turn service replies into tabs and page sections, using JSON built in
 * memory, with no window and no service. Tab tests go from a reply through HomeClient to the
 * assembled list, and page tests parse a page and then apply one HomeViewModel adjustment to it in
 * place. The advertisement test works on plain flags and compares a text form of the layout. Most
 * cases also include input that must come through unchanged or be refused.
 */
#include "HomeFixtures.h"

#include "core/Config.h"
#include "home/HomeSectionLayout.h"
#include "home/HomeClient.h"
#include "home/HomeTopBarViewModel.h"
#include "home/HomeViewModel.h"
#include "home/QUROHomeScreenTemplateFactory.h"
#include "uisection/HomeDataModel.h"

#include <gtest/gtest.h>

using namespace homefixtures;

namespace {

QStringList titles(const QList<HomeBarItem> &items)
{
    QStringList out;
    for (const auto &item : items)
        out << item.title;
    return out;
}

// The tabs a tab-list body gives: the channels it names, then the fixed tabs.
std::optional<QList<HomeBarItem>> tabsFor(const Json &body)
{
    // A refused reply has no channels and gives nullopt, which the tests can tell apart from an
    // empty list.
    auto channels = HomeClient::channelsFrom(body);
    if (!channels)
        return std::nullopt;
    return HomeTopBarViewModel::assembleTabs(channels.value());
}

HomeDataModel parsedPage(const Json &json)
{
    // Parsing is expected to succeed here; the error text is only built when it does not.
    auto parsed = HomeDataModel::fromJson(json);
    EXPECT_TRUE(parsed) << parsed.error().toString().toStdString();
    return *parsed.value();
}

} // namespace

// Of the five service tabs the third has a web address and is dropped. The four others keep their
// order, while 会员, 商城, 艺培 and 我的 come in at positions 2, 4, 5 and 7.
TEST(HomeTabs, FixedTabsTakeTheirPlaces)
{
    const auto items = tabsFor(fiveTabs());
    ASSERT_TRUE(items);
    EXPECT_EQ(titles(*items), QStringList({"推荐", "动画", "会员", "综艺", "商城", "艺培", "知识", "我的"}));
    EXPECT_EQ((*items)[2].blockIndex, "APP_MES_PAGE");
    for (const auto &item : *items)
        EXPECT_TRUE(item.h5Url.isEmpty());
}

// One bad entry spoils the whole list: a missing name or a typeId sent as text refuses the other
// four tabs as well. The short list has three entries, one of them a web tab, and the last two
// bodies are not arrays.
TEST(HomeTabs, UnusableListsBuildNoTabs)
{
    Json missingName = fiveTabs();
    missingName[1].erase("blockName");
    Json textId = fiveTabs();
    textId[0]["typeId"] = "0";
    const Json tooFew = Json::array({tab("a", "A"), tab("b", "B"), tab("web", "W", "http://x")});
    for (const Json &body : {missingName, textId, tooFew, Json::object(), Json()})
        EXPECT_FALSE(tabsFor(body)) << body.dump();
}

// A tab with a web address goes to the web page. The hideNav parameter is joined with & when the
// address already has a query and with ? when it has none.
TEST(HomeTabs, WebTabsGetTheWebPage)
{
    HomeBarItem web;
    web.h5Url = "http://x/a?b=1";
    EXPECT_EQ(QUROHomeScreenTemplateFactory::templateFactoryWithType(web).properties.value("url"),
              "http://x/a?b=1&hideNav=1");
    web.h5Url = "http://x/a";
    EXPECT_EQ(QUROHomeScreenTemplateFactory::webAddress(web.h5Url), "http://x/a?hideNav=1");
    HomeBarItem native;
    native.blockIndex = "APP_MES_PAGE";
    const auto page = QUROHomeScreenTemplateFactory::templateFactoryWithType(native);
    EXPECT_EQ(page.typeName, "QUROHomeScreenTemplate");
    EXPECT_EQ(page.properties.value("blockIndex"), "APP_MES_PAGE");
}

TEST(HomePage, MoreLinksPointAtTheFilterLabel)
{
    struct Case
    {
        const char *page;
        const char *label; // empty: links unchanged
    };
    // Page names are matched exactly, with case: the lower-case cartoon name leaves the links as
    // they are, although its upper-case form has a label.
    const Case cases[] = {{"NEW_APP_CARTOON_PAGE", "cartoon"},
                          {"NEW_APP_GUSHI_PAGE", "knowledgeStory"},
                          {"APP_HOT_PROGRAM3", "all"},
                          {"NEW_APP_HOME_PAGE", ""},
                          {"new_app_cartoon_page", ""}};
    for (const auto &c : cases) {
        // Both sections share the same code and differ in their label, so the second shows that a
        // 换一换 link is kept even on a page whose other links change.
        HomeDataModel page = parsedPage(homefixtures::page(
            c.page, Json::array({section("NEW_APP_HOME_CARTOON", "热播", 1),
                                 section("NEW_APP_HOME_CARTOON", "猜你会追", 1, {{"moreLabel", "换一换"}})})));
        HomeViewModel::addMoreOperatiomn(page);
        const auto &first = page.children[0];
        if (*c.label) {
            EXPECT_EQ(first->moreLabel, "查看更多") << c.page;
            // For the cartoon page the address is the route prefix followed by
            // filterpage?label=cartoon.
            EXPECT_EQ(first->jumpUrl, Config::instance().routePrefix() + "filterpage?label=" + c.label) << c.page;
        } else {
            EXPECT_EQ(first->moreLabel, "更多") << c.page;
            EXPECT_EQ(first->jumpUrl, "quro://zurma/tv/videoLabelSort") << c.page;
        }
        EXPECT_EQ(page.children[1]->moreLabel, "换一换") << c.page;
        EXPECT_EQ(page.children[1]->jumpUrl, "quro://zurma/tv/videoLabelSort") << c.page;
    }
}

TEST(HomePage, MemberPageCopiesTheUserCard)
{
    const Json info = {{"babyName", "小明"}, {"isVip", 1}, {"isVipMessage", "会员"}, {"notice", "n"},
                       {"noticeJumpUrl", "u"}};
    const Json userInfo = section("APP_MES_USERINFO", "用户", 0, {{"mesPageUserInfo", info}});
    const Json recommend = section("APP_MES_RECOMMEND", "推荐", 0);

    // The user card stands between two recommend sections; only the first of them receives a copy,
    // although it comes before the card.
    HomeDataModel vip = parsedPage(page("APP_MES_PAGE", Json::array({recommend, userInfo, recommend})));
    HomeViewModel::vipDatasAdjustment(vip);
    ASSERT_TRUE(vip.children[0]->mesPageUserInfo);
    EXPECT_EQ(vip.children[0]->mesPageUserInfo->isVipMessage, "会员");
    EXPECT_FALSE(vip.children[2]->mesPageUserInfo);

    // Without a recommend section there is nowhere to copy to, and no section is added or removed.
    HomeDataModel noRecommend = parsedPage(page("APP_MES_PAGE", Json::array({userInfo})));
    HomeViewModel::vipDatasAdjustment(noRecommend);
    EXPECT_EQ(noRecommend.children.size(), 1);

    // The same sections under another page name stay untouched, so the copy depends on the page's
    // blockIndex.
    HomeDataModel otherPage = parsedPage(page("NEW_APP_HOME_PAGE", Json::array({recommend, userInfo})));
    HomeViewModel::vipDatasAdjustment(otherPage);
    EXPECT_FALSE(otherPage.children[0]->mesPageUserInfo);
}

TEST(HomePage, AdvertisementsPairUp)
{
    struct Case
    {
        const char *ads; // 'A' advertisement, '.' other section
        const char *layout;
    };
    // Advertisements are paired in order, and each pair takes the place of the next advertisement.
    // In the first case they stand at 0, 2, 5 and 7, so 0+2 goes to place 0 and 5+7 to place 2,
    // while places 5 and 7 become empty, written as a dash. An odd one at the end is not shown, as
    // in AAA, and other sections keep their places.
    const Case cases[] = {
        {"A.A..A.A", "0+2 1 5+7 3 4 - 6 -"},
        {"AAA", "0+1 - -"},
        {"A..", "- 1 2"},
        {"...", "0 1 2"},
        {"AA.A", "0+1 - 2 -"},
    };
    for (const auto &c : cases) {
        // One flag per section in page order, so the numbers in the layout text are positions in
        // the string.
        QList<bool> isAd;
        for (const char *p = c.ads; *p; ++p)
            isAd << (*p == 'A');
        EXPECT_EQ(HomeSectionLayout::describe(HomeSectionLayout::_layoutAdjustment(isAd)), c.layout) << c.ads;
    }
}
