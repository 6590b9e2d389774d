/*
 * Runs the real client window against a local service and reads it through the accessibility
 * interface, as a screen reader would. A test opens a dialog or page, waits for a known item, then
 * checks the roles and names found and whether the page behind a modal dialog has left the tree.
 * The window belongs to the test, but the service, the parental guard, the overlay centre, the
 * form factor and the signed-in user are shared by the whole program. Tests that change these
 * therefore put them back, and the parental tests must cope with a PIN set by an earlier one.
 */
#include "AccessibilityBus.h"
#include "PrivateSessionBus.h"

#include "support/AccessibleTree.h"
#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"
#include "support/TouchTargets.h"

#include "ParentalGuard.h"
#include "ViewingLog.h"
#include "shell/Navigator.h"
#include "shell/OverlayCenter.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "player/FormFactor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

// Before main(): a session bus of this program's own with an accessibility
// bus on it, so accessibility is on from the start.
PrivateSessionBus g_bus;
// Must stay below g_bus. Objects in one source file are constructed in order and destroyed in
// reverse, so the launcher finds the session bus running and is stopped before that bus goes.
AccessibilityBus g_accessibilityBus;

// One PIN for the whole file, because the guard keeps it between tests and a later test has to
// enter the one an earlier test set.
const char kPin[] = "246813";

LocalServiceProcess *service()
{
    // The same service process answers all the tests. The result is null when it could not be
    // started, which SetUp() checks before using it.
    return LocalServiceProcess::shared();
}

// The client as a screen reader reads it, against the local service.
class ScreenReader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service()) << "local service did not start";
        ASSERT_TRUE(g_bus.ok() && g_accessibilityBus.ok()) << "no accessibility bus";
        // Qt turns accessibility on only after it has heard from the bus, so this is waited for
        // and not just read.
        ASSERT_TRUE(waitFor([] { return QAccessible::isActive(); }, 5000)) << "accessibility stays off";
        // The address has to be set before ui.start(), since the client begins loading its home
        // page from there.
        useService(service()->baseUrl());
        // One guard for the program, with its own settings folder.
        static QTemporaryDir config;
        // The static makes the installation run once, in the first test, and the comma expression
        // gives it a value to store. The folder above is static too, so the PIN and the viewing
        // history last until the program ends.
        static const bool installed = (ParentalGuard::install(new ParentalGuard({config.path(), {}, 60000})), true);
        ASSERT_TRUE(installed);
        ASSERT_TRUE(ui.start());
        // The tab list marks a home page that is ready to be clicked.
        ASSERT_TRUE(ui.waitShown("homeTabList", 15000));
    }

    void TearDown() override
    {
        // Runs even when a failed assertion has ended the test early, so a dialog left open in the
        // shared overlay centre does not cover the next test's window.
        OverlayCenter::instance()->closeSignIn();
        OverlayCenter::instance()->closeDownloadGuide();
        OverlayCenter::instance()->closeParentalSettings();
    }

    // The pages under the window-wide dialogs. While such a dialog is open, nothing below this
    // item may be reachable.
    QQuickItem *pages() { return ui.find(QStringLiteral("rootPages")); }

    // A shown dialog: in the tree as a named dialog, the page behind out of
    // reach, and nothing in it unnamed or missing.
    void expectModalDialog(const char *objectName, const QString &name)
    {
        SCOPED_TRACE(objectName);
        QQuickItem *dialog = ui.waitShown(QString::fromLatin1(objectName), 5000);
        // A failed assertion here leaves this helper, not the test that called it, so the test
        // goes on with its next line.
        ASSERT_TRUE(dialog);
        // Lets the dialog finish opening before the tree is read.
        runEventsFor(300);
        AccessibleTree tree(ui.window());
        QAccessibleInterface *iface = tree.interfaceOf(dialog);
        ASSERT_TRUE(iface) << "the dialog is not in the tree";
        EXPECT_EQ(iface->role(), QAccessible::Dialog);
        EXPECT_EQ(iface->text(QAccessible::Name), name);
        EXPECT_FALSE(tree.reachesAnyUnder(pages())) << "the page behind is still in the tree";
        EXPECT_TRUE(tree.problems().isEmpty()) << tree.report();
    }

    void signIn()
    {
        OverlayCenter::instance()->showSignIn();
        // Password sign-in is two links away from the page that opens first, so both have to be
        // followed before the input fields exist.
        ASSERT_TRUE(ui.click("otherWaysLink"));
        ASSERT_TRUE(ui.click("passwordLink"));
        ASSERT_TRUE(ui.typeInto(QStringLiteral("userNameInput"), "doudou"));
        ASSERT_TRUE(ui.typeInto(QStringLiteral("passwordInput"), "zurma123"));
        ASSERT_TRUE(ui.click("passwordLoginButton"));
        // The dialog disappearing is the sign of success. The wait is long because the answer has
        // to come from the service.
        ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }, 10000));
    }

    // The detail page of `route` ("videoId" or "itemId" of the service).
    void openDetail(const QString &key, const QString &id)
    {
        // Posts the message and returns without waiting for the page. Callers must wait for a
        // control of that page themselves.
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QStringLiteral("kVantrel_Desktop_route_key"),
                                                                            {{key, id}});
    }

    // A tap above the player's speed sheet dismisses it.
    void closeSpeedSheet()
    {
        // The point is in the middle of the width and 5 pixels from the top edge, which lies above
        // the sheet.
        QTest::mouseClick(&ui.window(), Qt::LeftButton, {}, QPoint(ui.window().width() / 2, 5));
    }

    void expectNames(QAccessible::Role role, const QStringList &expected)
    {
        const AccessibleTree tree(ui.window());
        const QStringList names = tree.names(role);
        // Checks that the expected names are present. Further names and their order do not matter,
        // so a new control does not break a caller.
        for (const QString &name : expected)
            EXPECT_TRUE(names.contains(name)) << "no role " << int(role) << " named " << name.toStdString() << " in\n"
                                              << tree.dump();
    }

    ClientWindow ui;
};

} // namespace

// The window-wide dialogs read as named modal dialogs with every control.
TEST_F(ScreenReader, WindowDialogsAreNamedModalDialogs)
{
    {
        // Shows that the page can be reached while no dialog is open. Without this, the later
        // checks that it is out of reach would prove nothing.
        AccessibleTree home(ui.window());
        EXPECT_TRUE(home.reachesAnyUnder(pages())) << "the home page itself must be in the tree";
    }

    OverlayCenter::instance()->showSignIn();
    expectModalDialog("loginRegister", QStringLiteral("登录"));
    // The code image comes after the dialog itself, and the name of the graphic is checked below.
    ASSERT_TRUE(ui.waitShown("scanQrImage", 10000));
    expectNames(QAccessible::Link, {QStringLiteral("祖尔玛TV桌面端协议"), QStringLiteral("隐私政策"), QStringLiteral("用户须知")});
    expectNames(QAccessible::Graphic, {QStringLiteral("登录二维码")});
    expectNames(QAccessible::StaticText, {QStringLiteral("祖尔玛TV账号登录")});
    ui.shot("a11y-sign-in");
    OverlayCenter::instance()->closeSignIn();
    // The sign-in dialog must be gone before the tree is read again, or it would still hide the
    // page.
    ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }));
    EXPECT_TRUE(AccessibleTree(ui.window()).reachesAnyUnder(pages())) << "the page comes back when the dialog goes";

    OverlayCenter::instance()->showDownloadGuide(QStringLiteral("quro://zurmatv/mine/walletpage"));
    expectModalDialog("downloadGuide", QStringLiteral("该功能使用手机或Pad体验更佳"));
    expectNames(QAccessible::Graphic, {QStringLiteral("App 下载二维码")});
    ui.shot("a11y-download-guide");
    OverlayCenter::instance()->closeDownloadGuide();
}

// "家长模式" from its first PIN (the first test to open it) to its settings: every control named (the
// drop-downs by their labels), and "保存" says it saved.
TEST_F(ScreenReader, ParentalDialogExposesEveryControl)
{
    OverlayCenter::instance()->showParentalSettings();
    expectModalDialog("parentalDialog", QStringLiteral("家长模式"));
    expectNames(QAccessible::Button, {QStringLiteral("确定"), QStringLiteral("关闭")});
    expectNames(QAccessible::EditableText, {QStringLiteral("输入密码"), QStringLiteral("再次输入")});

    // The PIN has to be typed twice, the same in both fields, before the settings open.
    ASSERT_TRUE(ui.typeInto(QStringLiteral("parentalNewPin"), kPin));
    ASSERT_TRUE(ui.typeInto(QStringLiteral("parentalNewPinAgain"), kPin));
    ASSERT_TRUE(ui.click("parentalCreatePin"));
    // Creating the PIN changes the contents and keeps the dialog, so its object name cannot tell
    // the two states apart. The limit box exists in the second one.
    ASSERT_TRUE(ui.waitShown("parentalLimitBox", 5000));
    expectModalDialog("parentalDialog", QStringLiteral("家长模式"));
    expectNames(QAccessible::Button, {QStringLiteral("保存"), QStringLiteral("修改密码"), QStringLiteral("关闭")});
    expectNames(QAccessible::ComboBox, {QStringLiteral("每日观看时长"), QStringLiteral("休息提醒"),
                                        QStringLiteral("就寝开始时间"), QStringLiteral("就寝结束时间")});
    // The bedtime switch may be exposed as a check box or as a button, so both lists are joined
    // and its name may come from either.
    const QStringList toggles = AccessibleTree(ui.window()).names(QAccessible::CheckBox)
                                + AccessibleTree(ui.window()).names(QAccessible::Button);
    EXPECT_TRUE(toggles.contains(QStringLiteral("就寝时间")));
    ui.shot("a11y-parental-settings");

    ASSERT_TRUE(ui.click("parentalSave"));
    ASSERT_TRUE(waitFor([&] { return ui.find("parentalDialog") == nullptr; }, 3000));
    // The message appears in the window after the dialog has closed, so its text is polled for a
    // moment.
    EXPECT_TRUE(waitFor([&] { return ui.text("toastText") == QStringLiteral("家长模式设置已保存"); }, 2000));
}

// Bedtime now: the rest screen is the only thing a screen reader reaches.
TEST_F(ScreenReader, RestScreenIsTheOnlyDialog)
{
    ParentalGuard &guard = ParentalGuard::instance();
    // An earlier test in this program may have set the PIN already. When this test runs alone
    // there is none, and it is set here.
    if (!guard.hasPin()) {
        ASSERT_EQ(guard.setPin({}, QString::fromLatin1(kPin)), ParentalGuard::PinResult::Accepted);
    }
    const QTime now = QTime::currentTime();
    // The window reaches an hour to either side of the present, so now lies inside it whatever the
    // time. QTime wraps at midnight: at 00:30 it runs from 23:30 to 01:30.
    guard.setLimits(0, BedtimeWindow{true, now.addSecs(-3600), now.addSecs(3600)}, 0);
    // Something plays: bedtime holds it.
    const int player = 0;
    // The address of the local variable serves as the player's identity and its value is not used.
    // The same address has to be given to forget() at the end.
    guard.reportPlayback(&player, true, true);
    // Opens a second dialog on purpose, to show that the rest screen takes even that one out of
    // the tree.
    OverlayCenter::instance()->showParentalSettings();
    expectModalDialog("restScreen", QStringLiteral("休息一下吧"));
    EXPECT_FALSE(AccessibleTree(ui.window()).reachesAnyUnder(ui.find(QStringLiteral("parentalDialog"))))
        << "a dialog under the rest screen is still in the tree";
    expectNames(QAccessible::EditableText, {QStringLiteral("请家长输入密码")});
    ui.shot("a11y-rest-screen");
    // Unlocking, clearing the limits and forgetting the player undo the test's changes to the
    // shared guard. Otherwise bedtime would still hold in the tests that follow.
    EXPECT_EQ(guard.unlockForToday(QString::fromLatin1(kPin)), ParentalGuard::PinResult::Accepted);
    guard.setLimits(0, {}, 0);
    guard.forget(&player);
}

// "本周观看" inside 家长模式: every bar is a named button that reads out
// its day's figures, today's from the stored history.
TEST_F(ScreenReader, WeekChartBarsReadTheirFigures)
{
    ParentalGuard &guard = ParentalGuard::instance();
    if (!guard.hasPin()) {
        ASSERT_EQ(guard.setPin({}, QString::fromLatin1(kPin)), ParentalGuard::PinResult::Accepted);
    }
    // The 45 minutes come back as the upper limit in the name of today's bar.
    guard.setLimits(45, {}, 0);
    const QDate today = guard.today();
    // Times are in milliseconds, so 25 * 60000 is 25 minutes. The date is the guard's own today
    // and not the system date, because the chart is matched against it.
    ViewingDay watched{today, 25 * 60000, 0, {{"p-a11y", "小熊的森林", {}, {"e1"}, 25 * 60000, 1}}};
    // Writes through a second log object on the guard's folder, so the figures reach the chart by
    // way of the stored files.
    ASSERT_TRUE(ViewingLog(guard.viewingLog().folder()).add(watched));

    OverlayCenter::instance()->showParentalSettings();
    // A PIN exists at this point, so the dialog asks for it instead of offering to create one.
    ASSERT_TRUE(ui.typeInto(QStringLiteral("parentalEnterPin"), kPin));
    ASSERT_TRUE(ui.click("parentalEnterPinButton"));
    ASSERT_TRUE(ui.click("parentalWeek"));
    ASSERT_TRUE(ui.waitShown("weekChart", 5000));
    expectModalDialog("parentalDialog", QStringLiteral("家长模式"));
    static const char *const weekdays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    const QString todayName = QStringLiteral("%1月%2日%3：观看 25 分钟，睡前时段 0 分钟，上限 45 分钟")
                                  .arg(today.month())
                                  .arg(today.day())
                                  .arg(QString::fromUtf8(weekdays[today.dayOfWeek() - 1]));
    expectNames(QAccessible::Button, {todayName});
    // The fragment appears in the name of a bar but not in those of the other buttons. Seven bars
    // are expected although one day alone was given a record.
    const QStringList bars = AccessibleTree(ui.window()).names(QAccessible::Button).filter(QStringLiteral("：观看 "));
    EXPECT_EQ(bars.size(), 7) << bars.join(u'\n').toStdString();
    ui.shot("a11y-week-chart");
    guard.setLimits(0, {}, 0);
}

// Signed in, "退出登录" asks in a named dialog with two named buttons.
TEST_F(ScreenReader, SignOutConfirmationIsAModalDialog)
{
    signIn();

    QQuickItem *lastTab = nullptr;
    // The tabs are numbered from 0, and the first number not found ends the loop. The sign-out
    // entry is on the page of the last tab, whatever the number of tabs.
    for (int i = 0; ui.find(QStringLiteral("homeTab_%1").arg(i)); ++i)
        lastTab = ui.find(QStringLiteral("homeTab_%1").arg(i));
    ui.click(lastTab);
    ASSERT_TRUE(ui.click("functionCell_退出登录"));
    // This item is the confirming button and not the dialog, as the click further down shows. The
    // dialog is therefore looked up by role and name, and expectModalDialog() is not used.
    QQuickItem *confirm = ui.waitShown("signOutConfirm", 5000);
    ASSERT_TRUE(confirm);
    runEventsFor(400);
    AccessibleTree tree(ui.window());
    EXPECT_FALSE(tree.reachesAnyUnder(pages())) << "the page behind is still in the tree";
    EXPECT_TRUE(tree.names(QAccessible::Dialog).contains(QStringLiteral("提示")));
    expectNames(QAccessible::Button, {QStringLiteral("确定"), QStringLiteral("取消")});
    EXPECT_TRUE(tree.problems().isEmpty()) << tree.report();
    ui.shot("a11y-sign-out");
    ASSERT_TRUE(ui.click("signOutConfirm"));
    // The entry leaves the page once the user is signed out, which proves that the confirmation
    // took effect.
    ASSERT_TRUE(waitFor([&] { return ui.find("functionCell_退出登录") == nullptr; }, 5000));
}

// Each screen reads as named controls, all of them in the tree; the cards
// of the home, art and search lists read as list items.
TEST_F(ScreenReader, EveryScreenReadsAsNamedControls)
{
    // Section titles come with the loaded content. Reading the tree before that would examine a
    // page without its cards.
    ASSERT_TRUE(waitFor([&] { return ui.find("sectionTitle") != nullptr; }, 15000));
    runEventsFor(500);
    {
        AccessibleTree tree(ui.window());
        EXPECT_TRUE(tree.problems().isEmpty()) << "home:\n  " << tree.report();
        EXPECT_FALSE(tree.names(QAccessible::ListItem).isEmpty()) << "home: no list item in\n" << tree.dump();
    }
    // The mall and art pages have tab rows: one tab reads as selected.
    for (const auto &screen : ui.otherHomeScreens()) {
        ASSERT_TRUE(ui.click(QStringLiteral("homeTab_%1").arg(screen.tab)));
        // Each screen brings its own tab number and the item that shows it has loaded, so a new
        // screen is covered by adding it to that list.
        ASSERT_TRUE(ui.waitShown(QString::fromLatin1(screen.shown), 15000)) << screen.screen;
        runEventsFor(500);
        AccessibleTree tree(ui.window());
        EXPECT_TRUE(tree.problems().isEmpty()) << screen.screen << ":\n  " << tree.report();
        if (screen.tabRow) {
            // The second argument narrows the names to selected tabs, so an empty list means that
            // the row has no current tab for a reader to announce.
            EXPECT_FALSE(tree.names(QAccessible::PageTab, true).isEmpty()) << screen.screen << ": no selected tab";
        }
        // string_view compares the characters. Comparing the two pointers would depend on where
        // the literals are stored.
        if (std::string_view(screen.screen) == "art") {
            EXPECT_FALSE(tree.names(QAccessible::ListItem).isEmpty()) << "art: no list item";
        }
    }
    Navigator *root = rootNavigator(ui.window());
    ASSERT_TRUE(root);
    root->push(QStringLiteral("/search"), {});
    ASSERT_TRUE(ui.waitShown("likeCell", 15000));
    runEventsFor(300);
    AccessibleTree tree(ui.window());
    EXPECT_TRUE(tree.problems().isEmpty()) << "search:\n  " << tree.report();
    EXPECT_TRUE(tree.names(QAccessible::EditableText).contains(QStringLiteral("搜索")));
    EXPECT_FALSE(tree.names(QAccessible::ListItem).isEmpty()) << "search: no list item";
}

// In the touch form factor every control of the dialogs, of the home top
// bar, of the mall, art, personal-centre and search screens and of the
// player offers a finger at least 44 x 44.
TEST_F(ScreenReader, TouchTargetsAreLargeEnough)
{
    FormFactor::instance()->setTouch(true);
    // The form factor is shared by the program. A destructor restores it even when an assertion
    // returns from the middle of the test, so later tests do not run in touch mode.
    struct BackToDesktop
    {
        ~BackToDesktop() { FormFactor::instance()->setTouch(false); }
    } backToDesktop;
    auto expectLarge = [&](const char *where, QQuickItem *root = nullptr) {
        // Gives the layout time to settle, since sizes are measured next. Without a root the whole
        // window is searched, which covers dialogs and the page together.
        runEventsFor(500);
        QStringList small;
        collectSmallTargets(root ? root : ui.window().contentItem(), 44, small);
        EXPECT_TRUE(small.isEmpty()) << where << ":\n  " << small.join(QStringLiteral("\n  ")).toStdString();
    };
    QQuickItem *topBar = ui.waitShown("homeTopBar");
    ASSERT_TRUE(topBar);
    expectLarge("top bar", topBar);
    OverlayCenter::instance()->showSignIn();
    ASSERT_TRUE(ui.waitShown("scanQrImage", 10000));
    expectLarge("sign-in");
    OverlayCenter::instance()->closeSignIn();
    OverlayCenter::instance()->showParentalSettings();
    ASSERT_TRUE(ui.waitShown("parentalDialog", 5000));
    expectLarge("家长模式");
    OverlayCenter::instance()->closeParentalSettings();
    // Waits until the dialog has really gone, so that its controls are not measured as part of the
    // next screen.
    ASSERT_TRUE(waitFor([&] { return ui.find("parentalDialog") == nullptr; }));

    for (const auto &screen : ui.otherHomeScreens()) {
        ASSERT_TRUE(ui.click(QStringLiteral("homeTab_%1").arg(screen.tab)));
        ASSERT_TRUE(ui.waitShown(QString::fromLatin1(screen.shown), 15000)) << screen.screen;
        expectLarge(screen.screen);
    }

    Navigator *root = rootNavigator(ui.window());
    ASSERT_TRUE(root);
    root->push(QStringLiteral("/search"), {});
    ASSERT_TRUE(ui.waitShown("likeCell", 15000));
    expectLarge("search");
    // Leaves the search page before the player is opened, so the last pop() in this test returns
    // from the player.
    root->pop();
    ASSERT_TRUE(waitFor([&] { return ui.find("searchField") == nullptr; }, 5000));

    // The touch player with its controls shown, then its speed sheet.
    openDetail(QStringLiteral("videoId"), QStringLiteral("p-panda1-e01"));
    ASSERT_TRUE(ui.waitShown("speedButton", 20000));
    expectLarge("player");
    ASSERT_TRUE(ui.click("speedButton"));
    ASSERT_TRUE(ui.waitShown("speedRow", 5000));
    expectLarge("speed sheet");
    // The sheet is closed and waited for before the page below it is left.
    closeSpeedSheet();
    ASSERT_TRUE(waitFor([&] { return ui.find("speedRow") == nullptr; }, 5000));
    root->pop();
}

// The touch player's controls are named buttons, and its speed sheet reads
// as a named modal dialog of named speeds.
TEST_F(ScreenReader, SpeedSheetIsAModalDialog)
{
    FormFactor::instance()->setTouch(true);
    struct BackToDesktop
    {
        ~BackToDesktop() { FormFactor::instance()->setTouch(false); }
    } backToDesktop;
    openDetail(QStringLiteral("videoId"), QStringLiteral("p-panda1-e01"));
    ASSERT_TRUE(ui.waitShown("speedButton", 20000));
    {
        // The touch player's own controls, each by what it does.
        AccessibleTree tree(ui.window());
        const QStringList buttons = tree.names(QAccessible::Button);
        for (const char *control : {"返回", "静音", "全屏"})
            EXPECT_TRUE(buttons.contains(QString::fromUtf8(control))) << control << " not in\n" << tree.dump();
        // Searches for a part of the name, because the rest of it is not fixed here, and expects
        // exactly one such button.
        EXPECT_TRUE(buttons.filter(QStringLiteral("播放速度")).size() == 1) << tree.dump();
        EXPECT_TRUE(tree.names(QAccessible::Slider).contains(QStringLiteral("播放进度"))) << tree.dump();
    }
    ASSERT_TRUE(ui.click("speedButton", 20000));
    ASSERT_TRUE(ui.waitShown("speedRow", 5000));
    runEventsFor(400);
    {
        AccessibleTree tree(ui.window());
        EXPECT_TRUE(tree.names(QAccessible::Dialog).contains(QStringLiteral("播放速度"))) << tree.dump();
        EXPECT_FALSE(tree.reachesAnyUnder(pages())) << "the page behind is still in the tree";
        const QStringList speeds = tree.names(QAccessible::RadioButton);
        for (const char *speed : {"0.75倍", "1.0倍", "1.5倍", "2.0倍"})
            EXPECT_TRUE(speeds.contains(QString::fromUtf8(speed))) << speed << " not in\n" << tree.dump();
        EXPECT_TRUE(tree.problems().isEmpty()) << tree.report();
    }
    ui.shot("a11y-speed-sheet");
    closeSpeedSheet();
    ASSERT_TRUE(waitFor([&] { return ui.find("speedRow") == nullptr; }, 5000));
    // The page returns to the tree a little after the sheet has gone, so this is polled and not
    // checked once.
    EXPECT_TRUE(waitFor([&] { return AccessibleTree(ui.window()).reachesAnyUnder(pages()); }, 2000))
        << "the page comes back when the sheet goes";
    rootNavigator(ui.window())->pop();
}

// A paid lesson's coin payment reads as a named dialog over its page, every
// control of it named.
TEST_F(ScreenReader, CoinPaymentIsAModalDialog)
{
    signIn();
    openDetail(QStringLiteral("itemId"), QStringLiteral("kn1002"));
    ASSERT_TRUE(ui.waitShown("payHintBuyButton", 20000));
    // This dialog belongs to the lesson page itself, so the check uses an area of that page and
    // not the whole page stack. The area must be reachable before the dialog opens and out of
    // reach while it is open.
    QQuickItem *information = ui.waitShown("informationArea");
    ASSERT_TRUE(information);
    runEventsFor(300);
    EXPECT_TRUE(AccessibleTree(ui.window()).reachesAnyUnder(information));
    ASSERT_TRUE(ui.click("payHintBuyButton"));
    QQuickItem *dialog = ui.waitShown("paymentDialog", 5000);
    ASSERT_TRUE(dialog);
    runEventsFor(400);
    {
        AccessibleTree tree(ui.window());
        QAccessibleInterface *iface = tree.interfaceOf(dialog);
        ASSERT_TRUE(iface) << "the dialog is not in the tree\n" << tree.dump();
        EXPECT_EQ(iface->role(), QAccessible::Dialog);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("祖尔玛币支付"));
        EXPECT_FALSE(tree.reachesAnyUnder(information)) << "the page behind is still in the tree";
        EXPECT_TRUE(tree.problems().isEmpty()) << tree.report();
    }
    expectNames(QAccessible::Button, {QStringLiteral("提交支付"), QStringLiteral("充值"), QStringLiteral("关闭")});
    ui.shot("a11y-coin-payment");
    QTest::mouseClick(&ui.window(), Qt::LeftButton, {}, QPoint(5, ui.window().height() - 5)); // beside the panel
    // The click in the bottom left corner falls outside the panel and has to close the dialog,
    // without any payment being submitted.
    ASSERT_TRUE(waitFor([&] { return ui.find("paymentDialog") == nullptr; }, 3000));
    ASSERT_TRUE(ui.click("backArrow"));
    // The user model is a shared instance that outlives this window, so the sign-in from the start
    // of the test is ended here.
    QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
}
