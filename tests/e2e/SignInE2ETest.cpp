#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"
#include "support/WaitForResult.h"

#include "network/CredentialStore.h"

#include <gtest/gtest.h>

// A new user opens the sign-in dialog from the avatar, the phone app scans
// the code (confirmed on the local service), the dialog closes, the avatar
// changes and the token is kept for the next start.
TEST(SignInEndToEnd, ScanCodeFromTheAvatar)
{
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    useService(service.baseUrl());
    auto *session = QUROUserInfoViewModel::shareInstance();
    ClientWindow ui;
    ASSERT_TRUE(ui.start());

    QQuickItem *avatar = nullptr;
    ASSERT_TRUE(waitFor([&] { return (avatar = ui.find("topBarAvatar")) && avatar->isVisible(); }, 10000));
    const QString defaultAvatar = avatar->property("source").toString();
    ui.click(avatar);

    QQuickItem *scanPage = nullptr;
    ASSERT_TRUE(waitFor([&] { return (scanPage = ui.find("scanCodePage")) != nullptr; }, 5000));
    QObject *vm = scanPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(vm);
    ASSERT_TRUE(waitFor([&] { return vm->property("hasScanCode").toBool(); }, 10000));
    const QString code = vm->property("scanCode").toString();
    ui.shot("signin-dialog");

    ASSERT_TRUE(devPost(service.baseUrl() + "/dev/scan/confirm?code=" + QUrl::toPercentEncoding(code) + "&user=lele"));
    ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }, 10000));
    EXPECT_FALSE(session->token().isEmpty());
    ASSERT_TRUE(waitFor([&] { return avatar->property("source").toString() != defaultAvatar; }, 5000));

    auto store = CredentialStore::createDefault();
    const auto read = waitForResult(store->read(QString::fromLatin1(QUROUserInfoViewModel::kTokenKey)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value, session->token());
    session->excuteExitAndUpdate();
    runEventsFor(100);
}
