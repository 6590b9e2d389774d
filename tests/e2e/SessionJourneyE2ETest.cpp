#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "PlayerViewState.h"
#include "QURODesktopNetWorking.h"
#include "QUROUserInfoManager.h"
#include "QUROVantrelMethodChannel.h"
#include "VideoPlayController.h"
#include "media/MpvPlayer.h"
#include "network/RequestSigner.h"

#include "support/VisualTree.h"

#include <gtest/gtest.h>

namespace {

bool shownIn(const ClientWindow &ui, const QString &name)
{
    return !ui.visible(name).isEmpty();
}

// Opens the VIP programme 小龙快跑 (a three-second preview) from its card
// on the home page.
void openDragonFromHome(ClientWindow &ui)
{
    QQuickItem *card = nullptr;
    ASSERT_TRUE(waitFor([&] { return (card = visibleText(ui.window().contentItem(), "小龙快跑")) != nullptr; }, 15000));
    ui.click(card);
    ASSERT_TRUE(waitFor([&] { return ui.text("videoTitle") == "小龙快跑"; }, 15000)) << ui.text("videoTitle").toStdString();
}

QObject *desktopPlayer(ClientWindow &ui)
{
    QObject *controller = nullptr;
    waitFor([&] { return (controller = ui.window().contentItem()->findChild<QObject *>("controllerItem")) != nullptr; },
            10000);
    return controller;
}

// The host's desktop channel, serving the main window's own player window,
// as the host wires it at start.
// The HTTP status of the member record asked for with `token`, signed as the
// client signs.
int memberRecordStatus(const QString &baseUrl, const QString &token)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(baseUrl + QStringLiteral("/mes/queryMesUserInfo"))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("token", token.toUtf8());
    request.setRawHeader("sign", RequestSigner::sign(Json(), Config::instance().signSalt).toUtf8());
    QNetworkReply *reply = manager.post(request, QByteArray("null"));
    waitFor([reply] { return reply->isFinished(); }, 5000);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}

void attachHostChannel(Engine &engine)
{
    auto *main = static_cast<MainVantrelWindow *>(engine.mainWindow());
    QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger(), main->testWindow());
}

// One local service for the program (its media are made once).
class SessionJourney : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_service = new LocalServiceProcess;
        s_started = s_service->start(ZURMA_LOCALSERVICE_BIN);
    }
    static void TearDownTestSuite()
    {
        delete s_service;
        s_service = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_started);
        useService(baseUrl());
        QURODesktopNetWorking::instance()->setBaseUrl(baseUrl());
    }
    static QString baseUrl() { return s_service->baseUrl(); }

    static inline LocalServiceProcess *s_service = nullptr;
    static inline bool s_started = false;
};

} // namespace

// Signed in means recognised: a VIP member signs in with the password from
// the home window's avatar and, without ever opening "我的", opens a VIP
// programme: no preview limit, no "开通VIP", and the host's player window
// opened from the page knows the membership too.
TEST_F(SessionJourney, VipMemberSignedInFromTheHomeWindowWatchesWithoutPreview)
{
    auto *session = QUROUserInfoViewModel::shareInstance();
    ClientWindow ui;
    ASSERT_TRUE(ui.start(attachHostChannel));
    VideoPlayController &nativeWindow = *static_cast<MainVantrelWindow &>(ui.window()).testWindow();

    ASSERT_TRUE(ui.click("topBarAvatar", 15000));
    ASSERT_TRUE(ui.signInWithPassword("lele"));
    ASSERT_FALSE(session->token().isEmpty());

    openDragonFromHome(ui);
    QObject *controller = desktopPlayer(ui);
    ASSERT_TRUE(controller);
    auto *player = controller->property("player").value<MpvPlayer *>();
    ASSERT_TRUE(player);
    // Past the three-second preview, still playing.
    EXPECT_TRUE(waitFor([&] { return player->position() > 4000; }, 15000)) << player->position();
    EXPECT_FALSE(controller->property("isPreviewOver").toBool());
    EXPECT_FALSE(shownIn(ui, "payHint"));
    EXPECT_FALSE(shownIn(ui, "previewNotice"));
    EXPECT_FALSE(shownIn(ui, "openVipCard"));
    EXPECT_TRUE(session->isVip());
    ui.shot("session-vip-detail");

    // The host's player window, opened from here, does not gate either.
    ASSERT_TRUE(ui.click("openInNewWindowButton"));
    ASSERT_TRUE(waitFor([&] { return nativeWindow.window() && nativeWindow.window()->isVisible(); }, 10000));
    EXPECT_TRUE(QUROUserInfoManager::instance()->isVip());
    EXPECT_EQ(QUROUserInfoManager::instance()->token(), session->token());
    runEventsFor(1000);
    EXPECT_FALSE(nativeWindow.playerState()->vipHintVisible());

    nativeWindow.window()->close();
    QUROVantrelMethodChannel::instance()->attach(ui.engine().hostMessenger());

    // Signing out ends the session everywhere: the host drops its copy of
    // the token and the service no longer knows it.
    const QString ended = session->token();
    session->excuteExitAndUpdate();
    EXPECT_TRUE(waitFor([] { return QUROUserInfoManager::instance()->token().isEmpty(); }, 5000));
    // The sign-out request is on its way: the service forgets the token
    // once it arrives.
    EXPECT_TRUE(waitFor([&] { return memberRecordStatus(baseUrl(), ended) == 401; }, 5000));
    QUROUserInfoManager::instance()->setIsVip(false);
}

// "updateToken" reaches App: a member without VIP buys it in the host's
// player window ("支付成功"); the main window's detail page, still open
// beneath, drops its preview notice and "开通VIP" at once.
TEST_F(SessionJourney, VipBoughtInTheNativeWindowShowsInTheMainWindow)
{
    auto *session = QUROUserInfoViewModel::shareInstance();
    ClientWindow ui;
    ASSERT_TRUE(ui.start(attachHostChannel));
    VideoPlayController &nativeWindow = *static_cast<MainVantrelWindow &>(ui.window()).testWindow();

    // Sign in by QR code as 豆豆 (no VIP); the phone's confirmation goes to the service.
    ASSERT_TRUE(ui.click("topBarAvatar", 15000));
    QQuickItem *scanPage = ui.waitShown("scanCodePage");
    ASSERT_TRUE(scanPage);
    QObject *scan = scanPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(waitFor([&] { return scan->property("hasScanCode").toBool(); }, 10000));
    const QString code = scan->property("scanCode").toString();
    ASSERT_TRUE(devPost(baseUrl() + "/dev/scan/confirm?code=" + QUrl::toPercentEncoding(code) + "&user=doudou"));
    ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }, 10000));

    openDragonFromHome(ui);
    ASSERT_TRUE(waitFor([&] { return shownIn(ui, "openVipCard") && shownIn(ui, "previewNotice"); }, 10000));
    ui.shot("session-before-purchase");

    ASSERT_TRUE(ui.click("openInNewWindowButton"));
    ASSERT_TRUE(waitFor([&] { return nativeWindow.window() && nativeWindow.window()->isVisible(); }, 10000));
    QQuickWindow &native = *nativeWindow.window();
    QList<QUrl> opened;
    QUROVantrelMethodChannel::instance()->setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    QQuickItem *openVip = nullptr;
    ASSERT_TRUE(waitFor([&] { return (openVip = itemsNamed(native.contentItem(), "openVipButton", true).value(0)) != nullptr; }, 10000));
    clickWhenSettled(native, openVip);
    ASSERT_TRUE(waitFor([&] { return opened.size() == 1; }, 5000));
    EXPECT_FALSE(opened[0].toString().contains(session->token())) << "the page opens with a ticket";
    // What the purchase page in the browser does once paid; its ticket is good once.
    ASSERT_TRUE(payOnPurchasePage(baseUrl(), opened[0]));
    EXPECT_FALSE(payOnPurchasePage(baseUrl(), opened[0]));
    QQuickItem *paid = nullptr;
    ASSERT_TRUE(waitFor([&] { return (paid = itemsNamed(native.contentItem(), "paySucceededButton", true).value(0)) != nullptr; }, 5000));
    clickWhenSettled(native, paid);

    EXPECT_TRUE(waitFor([&] { return session->isVip(); }, 10000));
    EXPECT_TRUE(waitFor([&] { return !shownIn(ui, "openVipCard") && !shownIn(ui, "previewNotice"); }, 5000));
    EXPECT_FALSE(nativeWindow.playerState()->vipHintVisible());
    ui.shot("session-after-purchase");
    native.close();

    QUROVantrelMethodChannel::instance()->setUrlOpener({});
    QUROVantrelMethodChannel::instance()->attach(ui.engine().hostMessenger());
    session->excuteExitAndUpdate();
    runEventsFor(100);
    QUROUserInfoManager::instance()->setIsVip(false);
}
