#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "QUROVantrelMethodChannel.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "video/QUROVideoPlayControllerItem.h"

#include <gtest/gtest.h>

namespace {

// Signs in as `user` the way a family does: avatar, QR code, the phone
// app's confirmation (on the local service).
void signInByScan(ClientWindow &ui, const LocalServiceProcess &service, const QString &user)
{
    ASSERT_TRUE(ui.click("topBarAvatar"));
    QQuickItem *scanPage = nullptr;
    ASSERT_TRUE(waitFor([&] { return (scanPage = ui.find("scanCodePage")) != nullptr; }, 5000));
    QObject *vm = scanPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(vm);
    ASSERT_TRUE(waitFor([&] { return vm->property("hasScanCode").toBool(); }, 10000));
    const QString code = vm->property("scanCode").toString();
    ASSERT_TRUE(devPost(service.baseUrl() + "/dev/scan/confirm?code=" + QUrl::toPercentEncoding(code) + "&user=" + user));
    ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }, 10000));
    ASSERT_FALSE(QUROUserInfoViewModel::shareInstance()->token().isEmpty());
}

void openDetail(const QVariantMap &route)
{
    QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QStringLiteral("kVantrel_Desktop_route_key"), route);
}

// The control state of the desktop player showing `hint`.
QUROVideoPlayControllerItem *desktopPlayer(QQuickItem *hint)
{
    QQuickItem *widget = hint ? hint->parentItem() : nullptr;
    return widget ? widget->findChild<QUROVideoPlayControllerItem *>(QStringLiteral("controllerItem")) : nullptr;
}

} // namespace

// A signed-in family without VIP buys it from the main window: the
// personal centre's "开通会员" and the detail page's VIP hint open the
// purchase page in the browser (observed through the host's desktop channel)
// with the "支付成功?" sheet; once the service has the payment, "支付成功"
// lifts the preview limit of the open programme without a restart. A paid
// lesson's coin payment dialog opens from the same desktop page, from its
// hint and from "购买课程".
TEST(PurchaseEndToEnd, VipFromTheMainWindowAndALessonWithCoins)
{
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    useService(service.baseUrl());
    Config::mutableInstance().h5WebBaseUrl = service.baseUrl() + QStringLiteral("/h5/");
    QList<QUrl> opened;
    ClientWindow ui;
    ASSERT_TRUE(ui.start([&](Engine &engine) { QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger()); }));
    QUROVantrelMethodChannel::instance()->setUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    auto *session = QUROUserInfoViewModel::shareInstance();
    signInByScan(ui, service, QStringLiteral("doudou"));
    EXPECT_FALSE(session->isVip());
    // The purchase page opens with a one-time ticket, never with the token.
    const QString purchasePage = service.baseUrl() + QStringLiteral("/h5/app/PcBuyVip/#/index?ticket=");
    auto isPurchasePage = [&](const QUrl &url) {
        const QString text = url.toString(QUrl::FullyEncoded);
        return text.startsWith(purchasePage) && text.size() > purchasePage.size() && !text.contains(session->token());
    };

    // The personal centre's membership button.
    const QList<QQuickItem *> tabs = ui.visible(QStringLiteral("homeTabList"));
    ASSERT_FALSE(tabs.isEmpty());
    QQuickItem *mineTab = nullptr;
    for (int i = 0; i < 20; ++i)
        if (QQuickItem *tab = ui.find(QStringLiteral("homeTab_%1").arg(i)))
            mineTab = tab;
    ASSERT_TRUE(mineTab);
    ui.click(mineTab);
    ASSERT_TRUE(ui.click("mineMemberButton"));
    ASSERT_TRUE(waitFor([&] { return opened.size() == 1; }, 5000));
    EXPECT_TRUE(isPurchasePage(opened[0])) << opened[0].toString().toStdString();
    ASSERT_TRUE(ui.waitShown("vipBuySheet", 5000));
    EXPECT_EQ(ui.find("downloadGuidePanel"), nullptr);
    ASSERT_TRUE(ui.click("payCancelButton"));
    ASSERT_TRUE(waitFor([&] { return ui.find("vipBuySheet") == nullptr; }, 3000));

    // A paid lesson stops at once; its hint offers the coin payment.
    openDetail({{QStringLiteral("itemId"), QStringLiteral("kn1002")}});
    ASSERT_TRUE(ui.waitShown("payHintBuyButton", 20000));
    EXPECT_EQ(ui.text("payHintText"), QStringLiteral("此内容需付费后观看"));
    ui.shot("purchase-lesson-hint");
    ASSERT_TRUE(ui.click("payHintBuyButton"));
    ASSERT_TRUE(waitFor([&] { return ui.find("paymentDialog") != nullptr; }, 5000));
    EXPECT_EQ(ui.text("paymentPrice"), QStringLiteral("¥30"));
    QTest::mouseClick(&ui.window(), Qt::LeftButton, {}, QPoint(640, 790)); // outside the panel
    ASSERT_TRUE(waitFor([&] { return ui.find("paymentDialog") == nullptr; }, 3000));
    ASSERT_TRUE(ui.click("backArrow"));
    ASSERT_TRUE(waitFor([&] { return ui.find("payHint") == nullptr; }, 5000));

    // A VIP programme (3 s of free preview) stops at the end of the preview.
    openDetail({{QStringLiteral("videoId"), QStringLiteral("p-dragon-e01")}});
    QUROVideoPlayControllerItem *player = desktopPlayer(ui.waitShown("payHint", 20000));
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }, 3000));
    const double held = player->positionMs();
    EXPECT_GE(held, 3000);
    ui.shot("purchase-preview-over");

    // The hint's gold button: the purchase page and the sheet again.
    ASSERT_TRUE(ui.click("payHintVipButton"));
    ASSERT_TRUE(waitFor([&] { return opened.size() == 2; }, 5000));
    EXPECT_TRUE(isPurchasePage(opened[1])) << opened[1].toString().toStdString();
    EXPECT_NE(opened[1], opened[0]) << "a new ticket each time";
    ASSERT_TRUE(ui.waitShown("vipBuySheet", 5000));
    ui.shot("purchase-sheet");

    // Not paid yet: the sheet says so and stays.
    ASSERT_TRUE(ui.click("paySucceededButton"));
    ASSERT_TRUE(waitFor([&] { return !ui.text("vipBuyMessage").isEmpty(); }, 5000));
    EXPECT_TRUE(ui.find("payHint"));
    EXPECT_FALSE(session->isVip());

    // The purchase page's payment (the local service marks the user VIP),
    // then "支付成功": the limit goes and the programme plays on.
    ASSERT_TRUE(payOnPurchasePage(service.baseUrl(), opened[1]));
    ASSERT_TRUE(ui.click("paySucceededButton"));
    ASSERT_TRUE(waitFor([&] { return ui.find("vipBuySheet") == nullptr; }, 5000));
    ASSERT_TRUE(waitFor([&] { return session->isVip(); }, 5000));
    ASSERT_TRUE(waitFor([&] { return ui.find("payHint") == nullptr && ui.find("previewNotice") == nullptr; }, 5000));
    ASSERT_TRUE(waitFor([&] { return player->positionMs() > held + 500; }, 10000));
    ui.shot("purchase-vip-playing");

    // A VIP member still buys lessons: "购买课程" opens the coin payment.
    ASSERT_TRUE(ui.click("backArrow"));
    openDetail({{QStringLiteral("itemId"), QStringLiteral("kn1002")}});
    ASSERT_TRUE(waitFor([&] { return ui.text("videoTitle") == QStringLiteral("静夜思"); }, 15000));
    ASSERT_TRUE(ui.click("buyLessonButton"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *dialog = ui.find("paymentDialog");
        return dialog && dialog->isVisible();
    }, 5000));
    EXPECT_EQ(ui.text("paymentPrice"), QStringLiteral("¥30"));
    // The order code goes to the family's phone (the local service prints
    // it and shows it at /dev/sms); the button waits before another.
    ASSERT_TRUE(ui.click("paymentCodeButton"));
    ASSERT_TRUE(waitFor([&] { return ui.text("paymentCodeButtonLabel") == QStringLiteral("已发送(60)"); }, 5000));
    const auto sms = devRequest("GET", service.baseUrl() + "/dev/sms?purpose=order&phone=13900139000");
    ASSERT_TRUE(sms.has_value());
    const QString code = QJsonDocument::fromJson(*sms).object().value(QStringLiteral("code")).toString();
    EXPECT_EQ(code.size(), 6);
    ASSERT_TRUE(ui.click("paymentCodeInput"));
    ui.type(code.toLatin1().constData());
    ASSERT_TRUE(waitFor([&] { return ui.find("paymentDialog")->property("payment").value<QObject *>()->property("code") == code; }, 3000));
    ui.shot("purchase-lesson-payment");

    session->excuteExitAndUpdate();
    runEventsFor(100);
    QUROVantrelMethodChannel::instance()->setUrlOpener({});
}
