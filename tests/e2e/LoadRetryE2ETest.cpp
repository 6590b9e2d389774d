#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"
#include "support/LogCapture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// The home window starts while the service fails its tab list: the window
// says what failed and offers "重新加载" instead of loading forever. Once
// the service answers again, the button, or any later answered request,
// brings the tabs.

namespace {

const QString kTabsPath = QStringLiteral("/mkt/block/getIndexListNew");

class LoadRetryEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
        useService(service.baseUrl());
        const QJsonObject fault{{"path", kTabsPath}, {"status", 500}};
        ASSERT_TRUE(devRequest("POST", service.baseUrl() + "/dev/faults",
                               QJsonDocument(fault).toJson(QJsonDocument::Compact)));
        ASSERT_TRUE(ui.start());
    }

    void TearDown() override { QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate(); }

    // The failure of the tab list, with its button, in place of the tabs.
    void expectFailureShown()
    {
        ASSERT_TRUE(ui.waitShown(QStringLiteral("loadStateReload"), 15000));
        EXPECT_TRUE(ui.text(QStringLiteral("homeLoadingText")).startsWith(QStringLiteral("频道列表加载失败")))
            << ui.text(QStringLiteral("homeLoadingText")).toStdString();
        QQuickItem *button = ui.find(QStringLiteral("loadStateReload"));
        EXPECT_EQ(button->property("text").toString(), QStringLiteral("重新加载"));
        EXPECT_TRUE(ui.find(QStringLiteral("homeTab_1")) == nullptr);
        // Nothing to browse: the downloads are offered.
        EXPECT_TRUE(ui.find(QStringLiteral("loadStateOffline")) != nullptr);
    }

    void clearFaults() { ASSERT_TRUE(devRequest("DELETE", service.baseUrl() + "/dev/faults")); }

    bool tabsShown() { return ui.waitShown(QStringLiteral("homeTab_1"), 15000) != nullptr; }

    LocalServiceProcess service;
    ClientWindow ui;
};

} // namespace

TEST_F(LoadRetryEndToEnd, ReloadButtonBringsTheTabs)
{
    expectFailureShown();
    ui.shot("load-retry-failed");

    // Still failing: the button asks again and the failure stays.
    LogCapture log;
    auto failedAgain = [&] {
        for (const QString &line : log.linesContaining({kTabsPath}))
            if (line.startsWith(QStringLiteral("请求出错：")))
                return true;
        return false;
    };
    ui.click(QStringLiteral("loadStateReload"));
    ASSERT_TRUE(waitFor(failedAgain, 10000));
    expectFailureShown();

    clearFaults();
    ui.click(QStringLiteral("loadStateReload"));
    ASSERT_TRUE(tabsShown());
    EXPECT_TRUE(ui.find(QStringLiteral("loadStateReload")) == nullptr);
    ASSERT_TRUE(ui.waitShown(QStringLiteral("homePageList"), 15000));
    ui.shot("load-retry-recovered");
}

TEST_F(LoadRetryEndToEnd, LaterAnsweredRequestBringsTheTabs)
{
    expectFailureShown();
    clearFaults();

    // The user searches from the top bar; its answer shows the service is
    // back, and the tab list loads by itself.
    ASSERT_TRUE(ui.click(QStringLiteral("topBarSearch")));
    ui.type("panda");
    QTest::keyClick(&ui.window(), Qt::Key_Return);
    ASSERT_TRUE(tabsShown());
}

// No service at all: the home window says it cannot reach it and offers
// "我的下载", which opens.
TEST(OfflineHomeEndToEnd, AnUnreachableServiceOffersTheDownloads)
{
    useService(QStringLiteral("http://127.0.0.1:9")); // nothing listens there
    ClientWindow ui;
    ASSERT_TRUE(ui.start());
    ASSERT_TRUE(ui.waitShown(QStringLiteral("loadStateOffline"), 20000));
    EXPECT_TRUE(ui.text(QStringLiteral("homeLoadingText")).contains(QStringLiteral("网络不通")))
        << ui.text(QStringLiteral("homeLoadingText")).toStdString();
    ui.shot("offline-home");
    ASSERT_TRUE(ui.click(QStringLiteral("loadStateOffline")));
    EXPECT_TRUE(ui.waitShown(QStringLiteral("downloadsList"), 10000));
}
