/*
 * Loads the art pages from their QML into a window and checks them through the visual tree.
 * LoadedPage hosts a page, finds its visible items by name and clicks them; the tests then wait
 * for the page to change. What a click caused is read from the scripted server's requests and from
 * the pushed routes. The picked city is written to the settings file, so the test that picks one
 * clears it before and after.
 */
#include "ArtTestSupport.h"
#include "support/VisualTree.h"

#include "art/QUROArtTrainingViewModel.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

using namespace artfixtures;

namespace {
// Hosts one page in a shown window. Members are destroyed in reverse order, so the root item goes
// before the engine that created it and the window that shows it; keep the declaration order.
struct LoadedPage
{
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;

    LoadedPage(const char *type, const QVariantMap &arguments = {})
    {
        window.resize(1160, 800);
        // A qrc URL loads synchronously by default, so isReady() can be asked straight away.
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Art/%1.qml")
                                                  .arg(QString::fromLatin1(type))));
        if (component.isReady())
            root.reset(
                qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"pageArguments", arguments}})));
        // ADD_FAILURE records the error but does not leave the constructor, so root can be null
        // afterwards.
        if (!root)
            ADD_FAILURE() << component.errorString().toStdString();
        if (root) {
            // This sets the visual parent only. The unique_ptr still owns the item.
            root->setParentItem(window.contentItem());
            root->setSize(QSizeF(1160, 800));
        }
        window.show();
        // Rendering and mouse events need an exposed window, so the constructor returns only after
        // the wait for it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QList<QQuickItem *> visible(const char *name) const
    {
        // A page that failed to load has no visible items, so a wait runs into its timeout instead
        // of a null pointer.
        return root ? itemsNamed(root.get(), name, true) : QList<QQuickItem *>();
    }

    void click(QQuickItem *item)
    {
        window.grabWindow(); // lays out every positioner before the position is read
        // The item's centre is converted to scene coordinates, which are the window coordinates
        // that mouseClick expects.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
};

// Drops the kept city from the settings file, so that the shared location decides the city again.
void forgetChosenCity()
{
    QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini",
              QSettings::IniFormat)
        .remove("location");
}

QStringList titles(const QList<QQuickItem *> &items, const char *property)
{
    QStringList out;
    for (auto *item : items)
        out << item->property(property).toString();
    return out;
}
} // namespace

TEST_F(ArtTest, HomePageShowsTheGridAndSwitchesTheSort)
{
    LoadedPage page("QUROArtTrainingPage");
    ASSERT_TRUE(page.root);
    ASSERT_TRUE(waitFor([&] { return page.visible("artOrgCell").size() == 3; }));
    EXPECT_EQ(page.visible("artCityName").value(0)->property("text"), "长沙市");
    page.window.grabWindow();
    const auto tabs = page.visible("artSortTab");
    ASSERT_EQ(titles(tabs, "title"), QStringList({"推荐", "距离最近", "智能排序"}));

    // One organisation instead of three makes the reload visible in the cell count.
    server.setReply(kRecommendPath, {200, successReply(orgPage({9}))});
    page.click(tabs.at(1));
    // The result is ignored because the assertion below repeats the check and prints the last
    // request when it fails.
    waitFor([&] { return page.visible("artOrgCell").size() == 1; });
    ASSERT_EQ(page.visible("artOrgCell").size(), 1) << sent(kRecommendPath).back().dump();
    EXPECT_EQ(sent(kRecommendPath).back()["order"], 2);
    EXPECT_EQ(page.visible("artOrgName").value(0)->property("text"), "机构9");

    page.click(page.visible("artOrgCell").at(0));
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed[0].arguments, (QVariantMap{{"id", "9"}}));
}

TEST_F(ArtTest, CityPickerChangesAndKeepsTheCity)
{
    forgetChosenCity();
    server.setReply(kCitiesPath, {200, successReply(Json::array({{{"cityid", "430100"}, {"city", "长沙市"},
                                                              {"lat", "28.22"}, {"lng", "112.93"}},
                                                             {{"cityid", "430200"}, {"city", "株洲市"},
                                                              {"lat", "27.82"}, {"lng", "113.13"}}}))});
    {
        // The inner block destroys the page before the code below acts out the next start.
        LoadedPage page("QUROArtTrainingPage");
        ASSERT_TRUE(waitFor([&] { return page.visible("artOrgCell").size() == 3; }));
        page.click(page.visible("artCityButton").at(0));
        ASSERT_TRUE(waitFor([&] { return page.visible("cityRow").size() == 2; }));
        page.click(page.visible("cityRow").at(1));
        // The banner is the first request of the reload, so it is the earliest sign that the new
        // city was taken over.
        ASSERT_TRUE(waitFor([&] { return sent(kBannerPath).back()["artAreaDistrict"] == "430200"; }));
        EXPECT_TRUE(page.visible("cityPicker").isEmpty());
        EXPECT_EQ(page.visible("artCityName").value(0)->property("text"), "株洲市");
        // The recommend request comes at the end of the chain and needs its own wait. 27.82 is the
        // latitude of the picked row, which shows that the coordinates changed along with the city
        // code.
        ASSERT_TRUE(waitFor([&] { return sent(kRecommendPath).back()["lat"] == "27.82"; }));
        EXPECT_EQ(sent(kRecommendPath).back()["artAreaDistrict"], "430200");
    }
    // The next start's default location gives way to the kept choice.
    setLocation("430100", "长沙市", "28.239451", "113.044553");
    // A new view model stands for the next start: the location just set says 430100, yet the kept
    // 430200 must win.
    QUROArtTrainingViewModel vm;
    EXPECT_EQ(vm.cityCode(), "430200");
    EXPECT_EQ(QUROLocationManager::shareInstance()->cityName(), "株洲市");
    forgetChosenCity();
}

TEST_F(ArtTest, DetailPageWaitsThenShowsTheOrganisation)
{
    // The delay lets the loading state be seen before the reply. The reply is an empty object
    // without the needed fields, so the page must still be loading after 400 ms.
    server.setReply(kDetailPath, {200, successReply(Json::object()), std::chrono::milliseconds(200)});
    {
        LoadedPage page("QUROArtTrainingDetailPage", {{"id", "12"}});
        EXPECT_EQ(page.visible("artDetailLoading").size(), 1);
        runEventsFor(400);
        EXPECT_EQ(page.visible("artDetailLoading").size(), 1);
    }
    Json detail = detailFixture();
    // The fixture's second course is not recommended anyway, so with this flag off no badge may
    // remain on the page.
    detail["courseList"][0]["recommendFlag"] = "0";
    server.setReply(kDetailPath, {200, successReply(detail)});
    LoadedPage page("QUROArtTrainingDetailPage", {{"id", "12"}});
    ASSERT_TRUE(waitFor([&] { return page.visible("artDetailName").size() == 1; }));
    EXPECT_TRUE(page.visible("artDetailLoading").isEmpty());
    EXPECT_EQ(page.visible("artCourseCell").size(), 2);
    EXPECT_TRUE(page.visible("artCourseRecommend").isEmpty());
    EXPECT_EQ(titles(page.visible("artOtherOrgScore"), "text"), QStringList({"5.0", "暂无评分", "4.5"}));
}

// The info card shows the record's score and comment count; "暂无评分" only
// when the organisation has no score.
TEST_F(ArtTest, DetailCardShowsTheRecordsScoreAndComments)
{
    const Json fixture = detailFixture();
    struct Row
    {
        Json score;
        Json comments;
        const char *scoreText;
        const char *commentsText;
    };
    // The whole number 5 still shows a decimal place. Both 0 and 0.0 count as no score, and the
    // comment count is shown regardless, as in the row with 7.
    const Row rows[] = {
        {4.8, 3, "4.8分", "3条点评"},
        {5, 120, "5.0分", "120条点评"},
        {0, 0, "暂无评分", "0条点评"},
        {0.0, 7, "暂无评分", "7条点评"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.scoreText + std::string(" ") + row.commentsText);
        // A copy per row keeps one row's changes out of the next.
        Json detail = fixture;
        detail["orgScore"] = row.score;
        detail["commentsCount"] = row.comments;
        server.setReply(kDetailPath, {200, successReply(detail)});
        LoadedPage page("QUROArtTrainingDetailPage", {{"id", "12"}});
        ASSERT_TRUE(waitFor([&] { return page.visible("artDetailScore").size() == 1; }));
        EXPECT_EQ(titles(page.visible("artDetailScore"), "text"), QStringList{row.scoreText});
        EXPECT_EQ(titles(page.visible("artDetailComments"), "text"), QStringList{row.commentsText});
    }
}

// "全部" on the introduction opens the organisation search without a filter.
TEST_F(ArtTest, IntroductionAllOpensTheFullList)
{
    server.setReply(kIntroPath, {200, successReply(introFixture())});
    LoadedPage page("QUROArtTrainingIntroducePage", {{"id", "12"}});
    ASSERT_TRUE(waitFor([&] { return page.visible("artIntroduceAll").size() == 1; }));
    page.click(page.visible("artIntroduceAll").first());
    // The push may follow the click with a delay, and first() below needs a non-empty list.
    ASSERT_TRUE(waitFor([&] { return !pushed.isEmpty(); }));
    EXPECT_EQ(pushed.first().route, "kQUROArtTrainingSearchPage");
    EXPECT_TRUE(pushed.first().arguments.isEmpty());
}

// The sort tabs of the art home and the filter tabs of the art search have a
// separator between two tabs and none after the last.
TEST_F(ArtTest, TabRowsSeparateTabsButEndWithoutSeparator)
{
    const struct
    {
        const char *page;
        const char *tab;
    } rows[] = {{"QUROArtTrainingPage", "artSortTab"}, {"QUROArtTrainingSearchPage", "artFilterTab"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.page);
        LoadedPage page(row.page);
        ASSERT_TRUE(waitFor([&] { return page.visible(row.tab).size() == 3; }));
        // Lays out the rows, so the positions read below are final.
        page.window.grabWindow();
        const auto tabs = page.visible(row.tab);
        const auto separators = page.visible("tabSeparator");
        ASSERT_FALSE(separators.isEmpty());
        // A separator that starts at or beyond this edge would belong to the last tab or follow
        // it.
        const double lastTabLeft = tabs.last()->mapToScene(QPointF()).x();
        // Adding to i instead of subtracting from the unsigned size avoids a wrap-around for an
        // empty list. Three tabs give two gaps to check.
        for (std::size_t i = 0; i + 1 < std::size_t(tabs.size()); ++i) {
            const double gapStart = tabs[i]->mapToScene(QPointF(tabs[i]->width(), 0)).x();
            const double gapEnd = tabs[i + 1]->mapToScene(QPointF()).x();
            const bool separated = std::any_of(separators.begin(), separators.end(), [&](QQuickItem *s) {
                const double x = s->mapToScene(QPointF()).x();
                // The separator must start between the right edge of one tab and the left edge of
                // the next, with half a pixel allowed for fractional layout. With a gap from 100
                // to 121, a start at 99.6 or 110 passes and one at 121 does not.
                return x >= gapStart - 0.5 && x < gapEnd;
            });
            EXPECT_TRUE(separated) << "between tab " << i << " and the next";
        }
        for (QQuickItem *separator : separators)
            EXPECT_LT(separator->mapToScene(QPointF()).x(), lastTabLeft) << "a separator after the last tab";
    }
}
