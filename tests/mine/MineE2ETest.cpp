/*
 * Runs the real client window against a local service process and walks one user through the
 * personal centre by clicks and typed text. It is a single chain: the sign-in supplies the
 * session, the task centre changes the balance, the ledger must show that change, and the medal is
 * earned on the service before the wall is opened. Because pages and answers arrive
 * asynchronously, nearly every step waits for an item to appear or vanish before the next click.
 * The shared user session is read alongside the window to compare what is shown with what is held.
 */
#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "core/LoadingOverlay.h"
#include "network/QUROUserInfoViewModel.h"
#include "network/QuroQueryMesUserInfoModel.h"

#include <QDate>

#include <gtest/gtest.h>

// A new user signs in with the password page, opens "我的", signs in for
// the day in the task centre, wears a medal and signs out.
TEST(MineEndToEnd, PersonalCentreCoinsAndMedals)
{
    // Declared before the window, so it is destroyed after it and the service outlives the client.
    // Its address is set before the window starts loading.
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    useService(service.baseUrl());
    auto *session = QUROUserInfoViewModel::shareInstance();
    ClientWindow ui;
    ASSERT_TRUE(ui.start());

    // "我的" is the last tab.
    ASSERT_TRUE(waitFor([&] { return ui.find("homeTab_1") != nullptr; }, 15000));
    // Tabs are numbered from 0 without gaps, so the search stops at the first missing number and
    // keeps the last tab found.
    QQuickItem *lastTab = nullptr;
    for (int i = 0; ui.find(QStringLiteral("homeTab_%1").arg(i)); ++i)
        lastTab = ui.find(QStringLiteral("homeTab_%1").arg(i));
    ui.click(lastTab);
    ASSERT_TRUE(ui.waitShown("mineBabyName"));
    EXPECT_EQ(ui.text("mineBabyName"), "请先登录");
    ui.shot("mine-signed-out");

    // Sign in with the password page.
    ASSERT_TRUE(ui.click("mineAvatar"));
    ASSERT_TRUE(ui.click("otherWaysLink"));
    ASSERT_TRUE(ui.click("passwordLink"));
    ASSERT_TRUE(ui.click("userNameInput"));
    ui.type("doudou");
    ASSERT_TRUE(ui.click("passwordInput"));
    ui.type("zurma123");
    ui.shot("mine-password-page");
    ASSERT_TRUE(ui.click("passwordLoginButton"));
    ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }, 10000));
    ASSERT_FALSE(session->token().isEmpty());

    // Name and counts.
    ASSERT_TRUE(waitFor([&] { return ui.text("mineBabyName") == "豆豆"; }, 10000));
    // The user info can arrive later than the name, and the balance read below dereferences it, so
    // both it and the card are awaited.
    ASSERT_TRUE(waitFor([&] { return ui.find("mineCountsCard") != nullptr && session->mesUserInfo(); }, 10000));
    EXPECT_EQ(ui.text("mineIdLine"), "祖尔玛ID：ZR10002");
    EXPECT_EQ(ui.text("mineMemberButton") , "");
    auto *fans = ui.find("countCell_粉丝");
    ASSERT_TRUE(fans);
    EXPECT_EQ(itemsNamed(fans, "countValue").value(0)->property("text").toString(), "12");
    // Has to be read before the task centre opens, because opening it signs today in and raises
    // the balance.
    const qint64 before = session->mesUserInfo()->balance;
    ui.shot("mine-personal-centre");

    // The task centre signs today in and the balance grows by today's reward.
    ASSERT_TRUE(ui.click("functionCell_祖尔玛币"));
    QQuickItem *taskPage = ui.waitShown("QUROZurmaCoinsTaskCenterPage");
    ASSERT_TRUE(taskPage);
    // Held as a plain QObject and read by property name, so the test does not need the view
    // model's type.
    QObject *tasks = taskPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(waitFor([&] { return tasks->property("popupVisible").toBool(); }, 10000));
    const int today = QDate::currentDate().dayOfWeek() - 1;
    // Rewards from Monday to Sunday, which must match what the local service pays: a Wednesday has
    // index 2 and pays 10.
    const qint64 reward = QList<qint64>{5, 5, 10, 5, 5, 10, 20}[today];
    // The new balance is waited for separately, since the pop-up can be visible before it arrives.
    ASSERT_TRUE(waitFor([&] { return tasks->property("balance").toLongLong() == before + reward; }, 10000));
    ui.shot("mine-task-centre-signed-in");
    ASSERT_TRUE(ui.click("signinConfirm"));
    ASSERT_TRUE(waitFor([&] { return !tasks->property("popupVisible").toBool(); }));
    ui.shot("mine-task-centre");

    // The ledger shows the sign-in line.
    ASSERT_TRUE(ui.click("detailButton"));
    QQuickItem *newest = ui.waitShown("ledgerRow_0");
    ASSERT_TRUE(newest);
    EXPECT_EQ(itemsNamed(newest, "ledgerVariate").value(0)->property("text").toString(), "+" + QString::number(reward));
    ui.shot("mine-coin-detail");
    ASSERT_TRUE(ui.click("backControl"));
    // Both pages have a control named "backControl", so the ledger must be gone before the next
    // click, or that click could hit the wrong page.
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROCoinsDetailPage") == nullptr; }));
    ASSERT_TRUE(ui.click("backControl"));
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROZurmaCoinsTaskCenterPage") == nullptr; }));

    // A medal earned on the service shows on the wall; wear it.
    ASSERT_TRUE(devPost(service.baseUrl() + "/dev/earn/medal?user=doudou&seq=5"));
    ASSERT_TRUE(ui.click("functionCell_徽章系统"));
    ASSERT_TRUE(ui.waitShown("medalCell_追剧达人"));
    ASSERT_TRUE(ui.click("medalTab_已获得"));
    ASSERT_TRUE(ui.waitShown("medalCell_追剧达人"));
    ui.shot("mine-medal-wall");
    ASSERT_TRUE(ui.click("wearMedalButton"));
    QQuickItem *wearPage = ui.waitShown("QUROMedalWearPage");
    ASSERT_TRUE(wearPage);
    // The wall and the wear page use the same cell names, so this lookup is made only after the
    // wear page is shown.
    QQuickItem *cell = ui.waitShown("medalCell_追剧达人");
    ASSERT_TRUE(cell);
    runEventsFor(300);
    ui.click(itemsNamed(cell, "medalMask").value(0)->parentItem());
    QQuickItem *confirm = nullptr;
    // The confirm control is looked for after the medal has been tapped; the lambda stores the
    // item as it polls, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(waitFor([&] { return (confirm = itemsNamed(cell, "medalConfirm", true).value(0)) != nullptr; }));
    ui.shot("mine-medal-wear-selected");
    ui.click(confirm);
    // Searches the history, so a toast that came and went between two polls still counts.
    ASSERT_TRUE(waitFor([&] { return LoadingOverlay::instance()->toastHistory().contains("佩戴成功"); }, 10000));
    ASSERT_TRUE(waitFor([&] { return !itemsNamed(cell, "medalWearingBadge", true).isEmpty(); }));
    ui.shot("mine-medal-worn");
    ASSERT_TRUE(ui.click("backControl"));
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROMedalWearPage") == nullptr; }));
    // Looked up again because the earlier cell belonged to the wear page, which is now closed. The
    // badge is then checked without a wait: the wall must already know the worn medal.
    QQuickItem *wallCell = ui.waitShown("medalCell_追剧达人");
    ASSERT_TRUE(wallCell);
    EXPECT_FALSE(itemsNamed(wallCell, "medalWearingBadge", true).isEmpty());
    ui.shot("mine-medal-wall-worn");
    ASSERT_TRUE(ui.click("backControl"));
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROMedalPage") == nullptr; }));

    // Sign out.
    ASSERT_TRUE(ui.click("functionCell_退出登录"));
    ASSERT_TRUE(ui.click("signOutConfirm"));
    ASSERT_TRUE(waitFor([&] { return ui.text("mineBabyName") == "请先登录"; }));
    // The visible name alone would not prove a sign-out, so the session's token must be empty and
    // the counts card gone as well.
    EXPECT_TRUE(session->token().isEmpty());
    EXPECT_EQ(ui.find("mineCountsCard"), nullptr);
    ui.shot("mine-signed-out-again");
}
