#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "ParentalGuard.h"
#include "media/MpvPlayer.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// A shortened minute: the 15-minute limit runs out after 1.5 s of playing.
constexpr qint64 kTestMinuteMs = 100;
const char kPin[] = "246813";

MpvPlayer *detailPlayer(ClientWindow &ui)
{
    QObject *controller = ui.window().contentItem()->findChild<QObject *>(QStringLiteral("controllerItem"));
    return controller ? controller->property("player").value<MpvPlayer *>() : nullptr;
}
} // namespace

// A parent sets a PIN and a limit from the top bar, the child plays a
// programme, the rest screen covers the window and playback stops; the PIN
// adds time and playing goes on.
TEST(ParentalEndToEnd, LimitStopsPlaybackUntilThePin)
{
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    useService(service.baseUrl());
    QTemporaryDir config;
    ParentalGuard::install(new ParentalGuard({config.path(), {}, kTestMinuteMs}));
    ClientWindow ui;
    ASSERT_TRUE(ui.start());

    ASSERT_TRUE(ui.click("topBarParental"));
    ASSERT_TRUE(ui.typeInto("parentalNewPin", kPin));
    ASSERT_TRUE(ui.typeInto("parentalNewPinAgain", kPin));
    ASSERT_TRUE(ui.click("parentalCreatePin"));
    // The PIN is hashed slowly on purpose: a loaded machine takes its time.
    QQuickItem *limitBox = ui.waitShown("parentalLimitBox", 15000);
    ASSERT_TRUE(limitBox);
    limitBox->setProperty("currentIndex", 1); // 15 minutes
    ui.shot("parental-dialog");
    ASSERT_TRUE(ui.click("parentalSave"));
    ASSERT_TRUE(waitFor([&] { return ui.find("parentalDialog") == nullptr; }, 3000));
    EXPECT_EQ(ParentalGuard::instance().settings().limitMinutes, 15);

    QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QStringLiteral("kVantrel_Desktop_route_key"),
                                                                        {{QStringLiteral("videoId"), QStringLiteral("p-panda-e01")}});
    MpvPlayer *player = nullptr;
    ASSERT_TRUE(waitFor([&] { return (player = detailPlayer(ui)) && player->isPlaying() && player->position() > 0; }, 15000));

    ASSERT_TRUE(ui.waitShown("restScreen", 10000));
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }, 3000));
    // The guard notices on its next check: a few shortened minutes may pass the limit.
    const QRegularExpressionMatch used =
        QRegularExpression(QStringLiteral("^今天已观看 (\\d+) 分钟$")).match(ui.text("restUsedToday"));
    ASSERT_TRUE(used.hasMatch()) << ui.text("restUsedToday").toStdString();
    EXPECT_GE(used.captured(1).toInt(), 15);
    const double stoppedAt = player->position();
    runEventsFor(300);
    EXPECT_EQ(player->position(), stoppedAt);
    ui.shot("rest-screen");

    ASSERT_TRUE(ui.typeInto("restPin", "111111"));
    ASSERT_TRUE(ui.click("restMoreTime"));
    ASSERT_TRUE(waitFor([&] { return ui.text("restError") == "密码错误"; }, 3000));
    QQuickItem *pin = ui.find("restPin");
    ASSERT_TRUE(pin);
    pin->setProperty("text", QString());
    ASSERT_TRUE(ui.typeInto("restPin", kPin));
    ASSERT_TRUE(ui.click("restMoreTime"));
    ASSERT_TRUE(waitFor([&] { return ui.find("restScreen") == nullptr; }, 3000));

    ASSERT_TRUE(ui.click("playPauseButton"));
    ASSERT_TRUE(waitFor([&] { return player->isPlaying() && player->position() > stoppedAt + 200; }, 5000));
}
