/*
 * Exercises the method channel bridge from both sides: jump calls made by app code, and a
 * pushreplacement call sent by a host over a paired messenger. A jump ends as a push on a
 * Navigator or as a message on the desktop bus, which BusRecorder collects in order. Which one it
 * is depends on the call, the target and whether a token is set. The bridge, the session and the
 * message center are shared, so tests that sign in also sign out before they end.
 */
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"

#include "BinaryMessenger.h"
#include "MethodChannel.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
// Records every message of the desktop navigation bus.
struct BusRecorder
{
    std::vector<std::pair<QString, QVariantMap>> seen;
    // The handlers capture this, so a recorder must stay at its address for as long as it is
    // registered.
    BusRecorder()
    {
        for (const char *name : {messages::kDesktopRoute, messages::kDesktopNotFound, messages::kDesktopLoginTip}) {
            QString n = QString::fromLatin1(name);
            QUROVantrelMessageCenter::shareInstance()->registerMessage(
                n, [this, n](const QVariantMap &body) { seen.emplace_back(n, body); });
        }
    }
    // Handlers are removed by name. Left in place, they would write into a destroyed vector when a
    // later test posts a message.
    ~BusRecorder()
    {
        for (const char *name : {messages::kDesktopRoute, messages::kDesktopNotFound, messages::kDesktopLoginTip})
            QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(name));
    }
};

// Test mode is switched on before the shared session is fetched, so that standard paths looked up
// from then on resolve to test locations and not to the user's own data.
QUROUserInfoViewModel *session()
{
    QStandardPaths::setTestModeEnabled(true);
    return QUROUserInfoViewModel::shareInstance();
}

void signIn(const QString &token)
{
    session()->applyHostUpdate(token, "宝宝", "u1", std::nullopt, false);
}

} // namespace

// The same route is tried twice: with no token it yields the login tip with an empty body, with a
// token it yields the not-found message carrying the route as url. The count of two also shows
// that signing in and out posts nothing on these three names.
TEST(Bridge, HostOnlyRoutesOpenSignInOrDownloadGuide)
{
    BusRecorder bus;
    auto *bridge = QUROMethodChannel::instance();
    signIn("");
    bridge->excuteJumpWithRoutePath("mine/vipBuy");
    signIn("tok-123");
    bridge->excuteJumpWithRoutePath("mine/vipBuy");
    signIn("");
    ASSERT_EQ(bus.seen.size(), 2u);
    EXPECT_EQ(bus.seen[0].first, messages::kDesktopLoginTip);
    EXPECT_TRUE(bus.seen[0].second.isEmpty());
    EXPECT_EQ(bus.seen[1].first, messages::kDesktopNotFound);
    EXPECT_EQ(bus.seen[1].second, (QVariantMap{{"url", "mine/vipBuy"}}));
}

// The last argument is the type code that picks the message: the program code sends the id as
// videoId, the knowledge code sends it as itemId, and the H5 code wraps the address in a web page
// route. A code outside the table posts nothing, so four calls leave three messages.
TEST(Bridge, VideoAndNativeJumps)
{
    BusRecorder bus;
    auto *bridge = QUROMethodChannel::instance();
    signIn("tok");
    Navigator nav;
    bridge->excuteJumpVideoPlayDetailToVantrel(&nav, "v42", "", "8b761d9f05584d9ebca72c84906dd333");
    bridge->excuteJumpVideoPlayDetailToVantrel(&nav, "k7", "", "71b5fe70f17943f99d1e8c9f94a66655");
    bridge->excuteJumpVideoPlayDetailToVantrel(&nav, "https://mall.example/a b?x=1&y=2", "",
                                               "35eb8339f34b4531b7238a23b55f0418");
    bridge->excuteJumpVideoPlayDetailToNative("x", "", "unknown-type"); // dropped
    signIn("");
    ASSERT_EQ(bus.seen.size(), 3u);
    EXPECT_EQ(bus.seen[0], std::make_pair(QString(messages::kDesktopRoute), QVariantMap{{"videoId", "v42"}}));
    EXPECT_EQ(bus.seen[1], std::make_pair(QString(messages::kDesktopRoute), QVariantMap{{"itemId", "k7"}}));
    EXPECT_EQ(bus.seen[2].first, messages::kDesktopNotFound);
    // The address is percent-encoded whole so that its own ? and & cannot split the outer query:
    // the space becomes %20 and x=1&y=2 becomes x%3D1%26y%3D2.
    EXPECT_EQ(bus.seen[2].second.value("url").toString(),
              "quro://zurmatv.app/activity/web?webUrl=https%3A%2F%2Fmall.example%2Fa%20b%3Fx%3D1%26y%3D2");
}

TEST(Bridge, RouteUrisPushInAppPagesOrPostTheRouteMessage)
{
    BusRecorder bus;
    QURORoutes::instance().registerRoutesWithMap({{"filterpage", {QUrl("qrc:/test/FilterPage.qml")}}});
    Navigator content;
    content.setContentNavigator(true);
    content.setFallbackComponent(QUrl("qrc:/test/TabArea.qml"));
    QSignalSpy pushes(&content, &Navigator::pushRequested);
    auto *bridge = QUROMethodChannel::instance();

    // This call pushes the registered page on the navigator, with the query as its arguments. The
    // same URI given to tapRouteUri below posts the route message instead, and the push count
    // stays at one.
    bridge->verificationExecuteJumpPage(&content, "quro://zurmatv.app/filterpage?label=cartoon");
    ASSERT_EQ(pushes.size(), 1);
    EXPECT_EQ(content.currentRoute(), "filterpage");
    EXPECT_EQ(pushes[0][1].toMap(), (QVariantMap{{"label", "cartoon"}}));

    bridge->tapRouteUri(&content, "quro://zurmatv.app/filterpage?label=cartoon");
    EXPECT_EQ(pushes.size(), 1);
    ASSERT_EQ(bus.seen.size(), 1u);
    EXPECT_EQ(bus.seen[0], std::make_pair(QString(messages::kDesktopRoute), QVariantMap{{"label", "cartoon"}}));

    // This test does not sign in, so the wallet page leads to the login tip.
    bridge->verificationExecuteJumpPage(&content, "quro://zurmatv.app/mine/walletpage");
    ASSERT_EQ(bus.seen.size(), 2u);
    EXPECT_EQ(bus.seen[1].first, messages::kDesktopLoginTip);
}

TEST(Bridge, PushReplacementFromTheHostUpdatesSessionAndKeepsTokenOutOfTheLog)
{
    QURORoutes::instance().registerRoutesWithMap({{"filterpage", {QUrl("qrc:/test/FilterPage.qml")}}});
    BinaryMessenger host, app;
    BinaryMessenger::connectPair(&host, &app);
    auto *bridge = QUROMethodChannel::instance();
    bridge->attach(&app);
    Navigator root;
    bridge->setRootNavigator(&root);
    QSignalSpy replaced(&root, &Navigator::replaceRequested);

    LogCapture log;
    bool answered = false;
    EncodableMap args{{"token", "secret-token-xyz"}, {"babyName", "小明"}, {"userId", "u9"},
                      {"isVip", "1"}, {"routePath", "filterpage"}};
    MethodChannel(&host, QUROMethodChannel::kChannelName)
        .invokeMethod("pushreplacement", args, {[&](const EncodableValue &) { answered = true; }});
    // The reply travels through the event loop, so events are pumped until it arrives or a second
    // has passed. The assertion after the loop tells the two apart.
    QElapsedTimer timer;
    timer.start();
    while (!answered && timer.elapsed() < 1000)
        QCoreApplication::processEvents();

    ASSERT_TRUE(answered);
    EXPECT_EQ(session()->token(), "secret-token-xyz");
    EXPECT_EQ(session()->babyName(), "小明");
    EXPECT_TRUE(session()->isVip());
    EXPECT_EQ(replaced.size(), 1);
    EXPECT_EQ(root.currentRoute(), "filterpage");
    const QString logged = log.lines().join('\n');
    EXPECT_TRUE(logged.contains("--pushreplacement"));
    EXPECT_FALSE(logged.contains("secret-token-xyz"));

    // A token of the wrong type changes nothing.
    MethodChannel(&host, QUROMethodChannel::kChannelName)
        .invokeMethod("pushreplacement", EncodableMap{{"token", int32_t(5)}, {"routePath", "x"}});
    // No reply is awaited for this call, so events are pumped for a fixed 100 ms. Checking at once
    // could pass before the call was even handled.
    timer.restart();
    while (timer.elapsed() < 100)
        QCoreApplication::processEvents();
    EXPECT_EQ(session()->token(), "secret-token-xyz");
    signIn("");
    // The navigator is a local object and the shared bridge outlives it, so the pointer is cleared
    // before it dangles.
    bridge->setRootNavigator(nullptr);
}
