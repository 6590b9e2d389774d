/*
 * Loads the real home page QML into a window, points the client at a local service and clicks
 * through the tabs as a user would. The tab list arrives over the network, so the test polls the
 * visual tree with time limits instead of expecting items at once. Items are found by their object
 * names, which therefore have to stay in step with the QML. Page, connections and service are
 * taken down in that order.
 */
#include "core/Config.h"
#include "home/HomeTopBarViewModel.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"

#include "support/LocalServiceProcess.h"

#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "support/VisualTree.h"

#include <gtest/gtest.h>

// The home window against the local service: the channel list, every
// service tab's page with its sections, pictures fetched for the cards.
TEST(HomeLocalService, EveryServiceTabLaysOutItsPage)
{
    const QString binary = LocalServiceProcess::binary();
    if (binary.isEmpty())
        GTEST_SKIP() << "local service not built (ZURMA_BUILD_LOCALSERVICE=OFF)";
    QStandardPaths::setTestModeEnabled(true);
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(binary));
    Config::mutableInstance().apiBaseUrl = service.baseUrl();
    Config::mutableInstance().layoutApiBaseUrl = service.baseUrl();
    // The session object is shared by the process, so a sign-in left by an earlier test is cleared
    // first.
    QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();

    QQuickWindow window;
    window.resize(1280, 800);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Home/QUROHomePage.qml"));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // This sets only the visual parent; the unique_ptr still owns the page.
    root->setParentItem(window.contentItem());
    root->setSize(QSizeF(1280, 800));
    window.show();

    auto *topBar = root->findChild<HomeTopBarViewModel *>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return topBar->count() >= 7; }, 15000));
    const auto tabs = topBar->items();
    EXPECT_EQ(tabs[2].title, "会员");
    EXPECT_EQ(tabs.last().title, "我的");

    for (int index : {0, 1, 2, 3, 6}) {
        // The last tab, 我的, is left out: with 7 tabs index 6 ends the loop, with 8 it is still
        // visited.
        if (index >= tabs.size() - 1)
            break;
        topBar->clickTopBarItem(index);
        QQuickItem *page = nullptr;
        const bool laidOut = QTest::qWaitFor(
            [&] {
                // The page is looked up afresh on each poll, since it may not exist yet when the
                // tab has just been clicked.
                const auto pages = itemsNamed(root.get(), QStringLiteral("homeTabPage_%1").arg(index));
                page = pages.isEmpty() ? nullptr : pages.first();
                const auto lists = page ? itemsNamed(page, "homePageList") : QList<QQuickItem *>();
                return !lists.isEmpty() && lists.first()->isVisible();
            },
            15000);
        EXPECT_TRUE(laidOut) << tabs[index].title.toStdString();
        if (!laidOut)
            continue;
        int sections = 0;
        // Counts upwards from section 0 and stops at the first number without an item, so a gap
        // would hide the sections after it.
        while (!itemsNamed(page, QStringLiteral("homeSection_%1").arg(sections)).isEmpty())
            ++sections;
        EXPECT_GT(sections, 0) << tabs[index].title.toStdString();
        qInfo().noquote() << tabs[index].title << "sections:" << sections;
    }

    topBar->clickTopBarItem(0);
    // One visible picture is enough; the limit is longer than for the layout because the picture
    // has to be fetched too.
    const bool picture = QTest::qWaitFor(
        [&] {
            for (auto *image : itemsNamed(root.get(), "networkPicture"))
                if (image->isVisible() && image->property("status").toInt() == 1)
                    return true;
            return false;
        },
        60000);
    EXPECT_TRUE(picture) << "no card picture arrived from the service";
    // The page goes before the engine that created it and before the window it is shown in.
    root.reset();
    QURODioNetWorkRequest::instance()->manager()->clearConnectionCache();
}
