#include "support/LocalServiceProcess.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include "Engine.h"
#include "MainVantrelWindow.h"
#include "PluginRegistry.h"
#include "core/Config.h"
#include "core/LoadingOverlay.h"
#include "network/QUROUserInfoViewModel.h"
#include "network/QuroQueryMesUserInfoModel.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

extern "C" int zurma_app_main(Engine *engine);

namespace {

// Where the screenshots go ($ZURMA_SHOTS, else the temporary folder).
QString shotPath(const char *name)
{
    const QString dir = qEnvironmentVariableIsSet("ZURMA_SHOTS") ? qEnvironmentVariable("ZURMA_SHOTS") : QDir::tempPath();
    return dir + "/zurma-mine-" + QLatin1String(name) + ".png";
}

struct Ui
{
    QQuickWindow &window;

    QQuickItem *find(const QString &name) const
    {
        const auto found = itemsNamed(window.contentItem(), name, true);
        return found.isEmpty() ? nullptr : found.last();
    }
    QQuickItem *waitItem(const QString &name, int ms = 10000) const
    {
        QQuickItem *item = nullptr;
        waitFor([&] { return (item = find(name)) != nullptr; }, ms);
        return item;
    }
    QString text(const QString &name) const
    {
        auto *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    void click(QQuickItem *item) const
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // A press soon after the last one near the same spot would be a double click.
        QTest::mousePress(&window, Qt::LeftButton, {}, centre.toPoint(), 500);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, centre.toPoint(), 20);
    }
    bool click(const QString &name) const
    {
        auto *item = waitItem(name);
        if (!item)
            return false;
        // Pages slide in, and a stack ignores taps while it moves.
        QPointF last(-1e9, -1e9);
        for (int i = 0; i < 40 && item->mapToScene(QPointF()) != last; ++i) {
            last = item->mapToScene(QPointF());
            runEventsFor(150);
        }
        runEventsFor(150);
        click(item);
        return true;
    }
    void shot(const char *name) const
    {
        runEventsFor(400);
        window.grabWindow().save(shotPath(name));
    }
};

bool devPost(const QString &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.post(QNetworkRequest(QUrl(url)), QByteArray());
    waitFor([reply] { return reply->isFinished(); }, 5000);
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    return ok;
}

} // namespace

// A new user signs in with the password page, opens "我的", signs in for
// the day in the task centre, wears a medal and signs out.
TEST(MineEndToEnd, PersonalCentreCoinsAndMedals)
{
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    QStandardPaths::setTestModeEnabled(true);
    Config::mutableInstance().apiBaseUrl = service.baseUrl();
    Config::mutableInstance().layoutApiBaseUrl = service.baseUrl();
    auto *session = QUROUserInfoViewModel::shareInstance();
    session->excuteExitAndUpdate();
    runEventsFor(100);

    MainVantrelWindow window;
    window.resize(1280, 800);
    Engine engine(&window);
    PluginRegistry::registerAll(engine);
    ASSERT_EQ(zurma_app_main(&engine), 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Ui ui{window};

    // "我的" is the last tab.
    ASSERT_TRUE(waitFor([&] { return ui.find("homeTab_1") != nullptr; }, 15000));
    QQuickItem *lastTab = nullptr;
    for (int i = 0; ui.find(QStringLiteral("homeTab_%1").arg(i)); ++i)
        lastTab = ui.find(QStringLiteral("homeTab_%1").arg(i));
    ui.click(lastTab);
    ASSERT_TRUE(ui.waitItem("mineBabyName"));
    EXPECT_EQ(ui.text("mineBabyName"), "请先登录");
    ui.shot("signed-out");

    // Sign in with the password page.
    ASSERT_TRUE(ui.click("mineAvatar"));
    QQuickItem *dialog = ui.waitItem("loginRegister");
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog, "open", Q_ARG(QVariant, "/login"));
    // Taps inside the dialog are not delivered under the test's synthetic mouse; fill and press directly.
    ASSERT_TRUE(ui.waitItem("userNameInput"));
    runEventsFor(600);
    ui.find("userNameInput")->setProperty("text", "doudou");
    ui.find("passwordInput")->setProperty("text", "zurma123");
    ui.shot("password-page");
    QMetaObject::invokeMethod(ui.find("passwordLoginButton"), "clicked");
    ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }, 10000));
    ASSERT_FALSE(session->token().isEmpty());

    // Name and counts.
    ASSERT_TRUE(waitFor([&] { return ui.text("mineBabyName") == "豆豆"; }, 10000));
    ASSERT_TRUE(waitFor([&] { return ui.find("mineCountsCard") != nullptr && session->mesUserInfo(); }, 10000));
    EXPECT_EQ(ui.text("mineIdLine"), "祖尔玛ID：ZR10002");
    EXPECT_EQ(ui.text("mineMemberButton") , "");
    auto *fans = ui.find("countCell_粉丝");
    ASSERT_TRUE(fans);
    EXPECT_EQ(itemsNamed(fans, "countValue").value(0)->property("text").toString(), "12");
    const qint64 before = session->mesUserInfo()->balance;
    ui.shot("personal-centre");

    // The task centre signs today in and the balance grows by today's reward.
    ASSERT_TRUE(ui.click("functionCell_祖尔玛币"));
    QQuickItem *taskPage = ui.waitItem("QUROZurmaCoinsTaskCenterPage");
    ASSERT_TRUE(taskPage);
    QObject *tasks = taskPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(waitFor([&] { return tasks->property("popupVisible").toBool(); }, 10000));
    const int today = QDate::currentDate().dayOfWeek() - 1;
    const qint64 reward = QList<qint64>{5, 5, 10, 5, 5, 10, 20}[today];
    ASSERT_TRUE(waitFor([&] { return tasks->property("balance").toLongLong() == before + reward; }, 10000));
    ui.shot("task-centre-signed-in");
    ASSERT_TRUE(ui.click("signinConfirm"));
    ASSERT_TRUE(waitFor([&] { return !tasks->property("popupVisible").toBool(); }));
    ui.shot("task-centre");

    // The ledger shows the sign-in line.
    ASSERT_TRUE(ui.click("detailButton"));
    QQuickItem *newest = ui.waitItem("ledgerRow_0");
    ASSERT_TRUE(newest);
    EXPECT_EQ(itemsNamed(newest, "ledgerVariate").value(0)->property("text").toString(), "+" + QString::number(reward));
    ui.shot("coin-detail");
    ASSERT_TRUE(ui.click("backControl"));
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROCoinsDetailPage") == nullptr; }));
    ASSERT_TRUE(ui.click("backControl"));
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROZurmaCoinsTaskCenterPage") == nullptr; }));

    // A medal earned on the service shows on the wall; wear it.
    ASSERT_TRUE(devPost(service.baseUrl() + "/dev/earn/medal?user=doudou&seq=5"));
    ASSERT_TRUE(ui.click("functionCell_徽章系统"));
    ASSERT_TRUE(ui.waitItem("medalCell_追剧达人"));
    ASSERT_TRUE(ui.click("medalTab_已获得"));
    ASSERT_TRUE(ui.waitItem("medalCell_追剧达人"));
    ui.shot("medal-wall");
    ASSERT_TRUE(ui.click("wearMedalButton"));
    QQuickItem *wearPage = ui.waitItem("QUROMedalWearPage");
    ASSERT_TRUE(wearPage);
    QQuickItem *cell = ui.waitItem("medalCell_追剧达人");
    ASSERT_TRUE(cell);
    runEventsFor(300);
    ui.click(itemsNamed(cell, "medalMask").value(0)->parentItem());
    QQuickItem *confirm = nullptr;
    ASSERT_TRUE(waitFor([&] { return (confirm = itemsNamed(cell, "medalConfirm", true).value(0)) != nullptr; }));
    ui.shot("medal-wear-selected");
    ui.click(confirm);
    ASSERT_TRUE(waitFor([&] { return LoadingOverlay::instance()->toastHistory().contains("佩戴成功"); }, 10000));
    ASSERT_TRUE(waitFor([&] { return !itemsNamed(cell, "medalWearingBadge", true).isEmpty(); }));
    ui.shot("medal-worn");
    ASSERT_TRUE(ui.click("backControl"));
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROMedalWearPage") == nullptr; }));
    QQuickItem *wallCell = ui.waitItem("medalCell_追剧达人");
    ASSERT_TRUE(wallCell);
    EXPECT_FALSE(itemsNamed(wallCell, "medalWearingBadge", true).isEmpty());
    ui.shot("medal-wall-worn");
    ASSERT_TRUE(ui.click("backControl"));
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROMedalPage") == nullptr; }));

    // Sign out.
    ASSERT_TRUE(ui.click("functionCell_退出登录"));
    ASSERT_TRUE(ui.click("signOutConfirm"));
    ASSERT_TRUE(waitFor([&] { return ui.text("mineBabyName") == "请先登录"; }));
    EXPECT_TRUE(session->token().isEmpty());
    EXPECT_EQ(ui.find("mineCountsCard"), nullptr);
    ui.shot("signed-out-again");
}
