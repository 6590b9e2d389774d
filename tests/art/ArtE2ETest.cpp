/*
 * Drives the client window against a locally started service process, from the art tab through
 * detail, introduction, search and a change of city. A step clicks an item by name and then waits
 * for the screen to show the outcome, because replies arrive asynchronously. Steps build on one
 * another: names recorded from the first list are compared with the later ones. The chosen city
 * lives in a settings file, so it is cleared before the window starts and again at the end.
 */
#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "shell/QUROLocationManager.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
// Removes just the stored location and leaves the other settings in the file alone.
void forgetChosenCity()
{
    QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini",
              QSettings::IniFormat)
        .remove("location");
}
} // namespace

// A new user opens "艺培", sorts by distance, opens an organisation and its
// introduction, comes back, searches by a category from the filter panel,
// then picks another city and sees the lists reload.
TEST(ArtEndToEnd, BrowseSortSearchAndChangeCity)
{
    QElapsedTimer clock;
    clock.start();
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
    useService(service.baseUrl());
    // Must come before the window starts, or a city kept from an earlier run would replace the 长沙市
    // expected below.
    forgetChosenCity();
    ClientWindow screen;
    ASSERT_TRUE(screen.start());

    // The art tab, sorted by recommendation, then by distance.
    ASSERT_TRUE(screen.click("homeTab_5"));
    ASSERT_TRUE(waitFor([&] { return screen.visible("artOrgCell").size() >= 10; }, 20000));
    EXPECT_EQ(screen.texts("artCityName"), QStringList({"长沙市"}));
    const QStringList recommended = screen.texts("artOrgName");
    screen.shot("art-home");
    ASSERT_TRUE(screen.clickWhere("artSortTab", "title", "距离最近"));
    ASSERT_TRUE(waitFor([&] {
        const QStringList now = screen.texts("artOrgName");
        // Equal size rules out a half-filled list, and the inequality rules out the old order
        // still being shown.
        return now.size() == recommended.size() && now != recommended;
    }, 10000));
    QStringList nearest = screen.texts("artOrgName");
    QStringList sortedBack = nearest;
    sortedBack.sort();
    QStringList recommendedSorted = recommended;
    recommendedSorted.sort();
    EXPECT_EQ(sortedBack, recommendedSorted); // the same organisations, another order
    screen.shot("art-nearest");

    // An organisation, its introduction, and back.
    QQuickItem *nearestCell = screen.visible("artOrgCell").value(0);
    ASSERT_TRUE(nearestCell);
    screen.click(nearestCell);
    ASSERT_TRUE(waitFor([&] { return !screen.texts("artDetailName").isEmpty(); }, 10000));
    const QString orgName = screen.texts("artDetailName").value(0);
    EXPECT_EQ(orgName, nearest.value(0));
    screen.shot("art-detail");
    ASSERT_TRUE(screen.click("artDetailIntroduce"));
    ASSERT_TRUE(waitFor([&] { return screen.texts("artIntroduceName") == QStringList{orgName}; }, 10000));
    EXPECT_FALSE(screen.visible("artEnvironmentPicture").isEmpty());
    screen.shot("art-introduce");
    ASSERT_TRUE(screen.click("artBackButton"));
    ASSERT_TRUE(waitFor([&] { return screen.texts("artDetailName") == QStringList{orgName}; }, 10000));
    ASSERT_TRUE(screen.click("artBackButton"));
    ASSERT_TRUE(waitFor([&] { return !screen.visible("artSearchBox").isEmpty(); }, 10000));

    // Search by a category chosen in the filter panel.
    ASSERT_TRUE(screen.click("artSearchBox"));
    ASSERT_TRUE(waitFor([&] { return !screen.visible("artOrgCell").isEmpty(); }, 10000));
    ASSERT_TRUE(screen.clickWhere("artFilterTab", "title", "全部"));
    ASSERT_TRUE(screen.clickWhere("artPanelEntry", "title", "舞蹈形体"));
    // The result is ignored on purpose: the screenshot is taken even if no chip appears, and the
    // assertion after it then fails.
    waitFor([&] { return !screen.visible("artChip").isEmpty(); }, 10000);
    screen.shot("art-filter");
    ASSERT_FALSE(screen.visible("artChip").isEmpty());
    ASSERT_TRUE(screen.clickWhere("artChip", "itemTitle", "古典舞"));
    ASSERT_TRUE(waitFor([&] { return !screen.visible("artOrgCell").isEmpty() && screen.visible("artChip").isEmpty(); },
                        10000));
    // Cells of the previous list can already satisfy the wait above, so the search reply gets
    // extra time before the names are read.
    runEventsFor(300);
    const QStringList danceOrgs = screen.texts("artOrgName");
    EXPECT_FALSE(danceOrgs.isEmpty());
    EXPECT_TRUE(danceOrgs.contains(QStringLiteral("星光舞蹈学校"))) << danceOrgs.join(u',').toStdString();
    screen.shot("art-search");
    ASSERT_TRUE(screen.click("artBackButton"));

    // Another city: every list reloads for it.
    ASSERT_TRUE(screen.click("artCityButton"));
    ASSERT_TRUE(screen.clickWhere("cityRow", "cityName", "株洲市"));
    ASSERT_TRUE(waitFor([&] { return screen.texts("artCityName") == QStringList{"株洲市"}; }, 10000));
    ASSERT_TRUE(waitFor([&] {
        const QStringList now = screen.texts("artOrgName");
        // The first check skips the gap while the list reloads, the second skips the old city's
        // list.
        return !now.isEmpty() && !now.contains(recommended.value(0));
    }, 10000));
    EXPECT_LT(screen.texts("artOrgName").size(), recommended.size());
    screen.shot("art-city");
    EXPECT_EQ(QUROLocationManager::shareInstance()->cityCode(), "430200");

    // A failed ASSERT returns before this point, so a later run relies on the clearing at its own
    // start.
    forgetChosenCity();
    std::printf("art end to end: %lld ms\n", static_cast<long long>(clock.elapsed()));
}
