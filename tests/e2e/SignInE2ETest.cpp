#include "support/LocalServiceProcess.h"
#include "support/WaitFor.h"

#include "Engine.h"
#include "MainVantrelWindow.h"
#include "PluginRegistry.h"
#include "core/Config.h"
#include "network/CredentialStore.h"
#include "network/QUROUserInfoViewModel.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

extern "C" int zurma_app_main(Engine *engine);

namespace {
QQuickItem *find(QQuickWindow &window, const char *name)
{
    return window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(name));
}

void click(QQuickWindow &window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

bool post(const QString &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.post(QNetworkRequest(QUrl(url)), QByteArray());
    waitFor([reply] { return reply->isFinished(); }, 5000);
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    return ok;
}
} // namespace

// A new user opens the sign-in dialog from the avatar, the phone app scans
// the code (confirmed on the local service), the dialog closes, the avatar
// changes and the token is kept for the next start.
TEST(SignInEndToEnd, ScanCodeFromTheAvatar)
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
    Engine engine(&window);
    PluginRegistry::registerAll(engine);
    ASSERT_EQ(zurma_app_main(&engine), 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QQuickItem *avatar = nullptr;
    ASSERT_TRUE(waitFor([&] { return (avatar = find(window, "topBarAvatar")) && avatar->isVisible(); }, 10000));
    const QString defaultAvatar = avatar->property("source").toString();
    click(window, avatar);

    QQuickItem *scanPage = nullptr;
    ASSERT_TRUE(waitFor([&] { return (scanPage = find(window, "scanCodePage")) != nullptr; }, 5000));
    QObject *vm = scanPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(vm);
    ASSERT_TRUE(waitFor([&] { return vm->property("hasScanCode").toBool(); }, 10000));
    const QString code = vm->property("scanCode").toString();
    runEventsFor(200);
    window.grabWindow().save(QDir::tempPath() + "/zurma-signin-dialog.png");

    ASSERT_TRUE(post(service.baseUrl() + "/dev/scan/confirm?code=" + QUrl::toPercentEncoding(code) + "&user=lele"));
    ASSERT_TRUE(waitFor([&] { return find(window, "loginRegister") == nullptr; }, 10000));
    EXPECT_FALSE(session->token().isEmpty());
    ASSERT_TRUE(waitFor([&] { return avatar->property("source").toString() != defaultAvatar; }, 5000));

    QString stored;
    auto store = CredentialStore::createDefault();
    auto read = store->read(QString::fromLatin1(QUROUserInfoViewModel::kTokenKey));
    waitFor([&] { return read.isFinished(); }, 5000);
    ASSERT_TRUE(read.isFinished() && read.resultCount() > 0);
    EXPECT_EQ(read.result().value, session->token());
    session->excuteExitAndUpdate();
    runEventsFor(100);
}
