#include "support/LocalServiceProcess.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include "Engine.h"
#include "MainVantrelWindow.h"
#include "PluginRegistry.h"
#include "core/Config.h"
#include "shell/QUROLocationManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

extern "C" int zurma_app_main(Engine *engine);

namespace {
class Screen
{
public:
    explicit Screen(QQuickWindow &window)
        : m_window(window)
    {
    }

    QList<QQuickItem *> visible(const char *name) const { return itemsNamed(m_window.contentItem(), name, true); }

    // Waits for a visible item named `name` whose `property` reads `text`
    // (any one without a property), then clicks its centre.
    bool click(const char *name, const char *property = nullptr, const QString &text = {})
    {
        auto find = [&]() -> QQuickItem * {
            for (auto *item : visible(name))
                if (!property || item->property(property).toString() == text)
                    return item;
            return nullptr;
        };
        if (!waitFor([&] { return find() != nullptr; }, 10000))
            return false;
        // The page stack takes no input while a page slides in or out.
        auto *pages = m_window.contentItem()->findChild<QQuickItem *>(QStringLiteral("contentPages"));
        waitFor([&] { return !pages || !pages->property("busy").toBool(); }, 5000);
        runEventsFor(100);
        QQuickItem *target = find();
        if (!target)
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    QStringList texts(const char *name) const
    {
        QStringList out;
        for (auto *item : visible(name))
            out << item->property("text").toString();
        return out;
    }

    void shot(const char *name)
    {
        runEventsFor(500);
        m_window.grabWindow().save(QDir::tempPath() + QStringLiteral("/zurma-art-%1.png").arg(QLatin1String(name)));
    }

private:
    QQuickWindow &m_window;
};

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
    QStandardPaths::setTestModeEnabled(true);
    forgetChosenCity();
    Config::mutableInstance().apiBaseUrl = service.baseUrl();
    Config::mutableInstance().layoutApiBaseUrl = service.baseUrl();

    MainVantrelWindow window;
    Engine engine(&window);
    PluginRegistry::registerAll(engine);
    ASSERT_EQ(zurma_app_main(&engine), 0);
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Screen screen(window);

    // The art tab, sorted by recommendation, then by distance.
    ASSERT_TRUE(screen.click("homeTab_5"));
    ASSERT_TRUE(waitFor([&] { return screen.visible("artOrgCell").size() >= 10; }, 20000));
    EXPECT_EQ(screen.texts("artCityName"), QStringList({"长沙市"}));
    const QStringList recommended = screen.texts("artOrgName");
    screen.shot("home");
    ASSERT_TRUE(screen.click("artSortTab", "title", "距离最近"));
    ASSERT_TRUE(waitFor([&] {
        const QStringList now = screen.texts("artOrgName");
        return now.size() == recommended.size() && now != recommended;
    }, 10000));
    QStringList nearest = screen.texts("artOrgName");
    QStringList sortedBack = nearest;
    sortedBack.sort();
    QStringList recommendedSorted = recommended;
    recommendedSorted.sort();
    EXPECT_EQ(sortedBack, recommendedSorted); // the same organisations, another order
    screen.shot("nearest");

    // An organisation, its introduction, and back.
    ASSERT_TRUE(screen.click("artOrgCell"));
    ASSERT_TRUE(waitFor([&] { return !screen.texts("artDetailName").isEmpty(); }, 10000));
    const QString orgName = screen.texts("artDetailName").value(0);
    EXPECT_EQ(orgName, nearest.value(0));
    screen.shot("detail");
    ASSERT_TRUE(screen.click("artDetailIntroduce"));
    ASSERT_TRUE(waitFor([&] { return screen.texts("artIntroduceName") == QStringList{orgName}; }, 10000));
    EXPECT_FALSE(screen.visible("artEnvironmentPicture").isEmpty());
    screen.shot("introduce");
    ASSERT_TRUE(screen.click("artBackButton"));
    ASSERT_TRUE(waitFor([&] { return screen.texts("artDetailName") == QStringList{orgName}; }, 10000));
    ASSERT_TRUE(screen.click("artBackButton"));
    ASSERT_TRUE(waitFor([&] { return !screen.visible("artSearchBox").isEmpty(); }, 10000));

    // Search by a category chosen in the filter panel.
    ASSERT_TRUE(screen.click("artSearchBox"));
    ASSERT_TRUE(waitFor([&] { return !screen.visible("artOrgCell").isEmpty(); }, 10000));
    ASSERT_TRUE(screen.click("artFilterTab", "title", "全部"));
    ASSERT_TRUE(screen.click("artPanelEntry", "title", "舞蹈形体"));
    waitFor([&] { return !screen.visible("artChip").isEmpty(); }, 10000);
    screen.shot("filter");
    ASSERT_FALSE(screen.visible("artChip").isEmpty());
    ASSERT_TRUE(screen.click("artChip", "itemTitle", "古典舞"));
    ASSERT_TRUE(waitFor([&] { return !screen.visible("artOrgCell").isEmpty() && screen.visible("artChip").isEmpty(); },
                        10000));
    runEventsFor(300);
    const QStringList danceOrgs = screen.texts("artOrgName");
    EXPECT_FALSE(danceOrgs.isEmpty());
    EXPECT_TRUE(danceOrgs.contains(QStringLiteral("星光舞蹈学校"))) << danceOrgs.join(u',').toStdString();
    screen.shot("search");
    ASSERT_TRUE(screen.click("artBackButton"));

    // Another city: every list reloads for it.
    ASSERT_TRUE(screen.click("artCityButton"));
    ASSERT_TRUE(screen.click("cityRow", "cityName", "株洲市"));
    ASSERT_TRUE(waitFor([&] { return screen.texts("artCityName") == QStringList{"株洲市"}; }, 10000));
    ASSERT_TRUE(waitFor([&] {
        const QStringList now = screen.texts("artOrgName");
        return !now.isEmpty() && !now.contains(recommended.value(0));
    }, 10000));
    EXPECT_LT(screen.texts("artOrgName").size(), recommended.size());
    screen.shot("city");
    EXPECT_EQ(QUROLocationManager::shareInstance()->cityCode(), "430200");

    forgetChosenCity();
    std::printf("art end to end: %lld ms\n", static_cast<long long>(clock.elapsed()));
}
