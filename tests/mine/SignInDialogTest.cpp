/*
 * Loads the real sign-in QML from the built-in resources and drives it with invoked methods, mouse
 * clicks and key presses. Tests that load QML first construct a SignInService and script its
 * replies before creating the page, because the scan page asks for a code as soon as it exists.
 * Results are read from QML objects found by name, from the shared session and from the requests
 * the server recorded. The QR test needs no service: it draws an image and has an external decoder
 * read it back.
 */
#include "SignInTestUtil.h"

#include "support/WaitFor.h"
#include "shell/QrImageProvider.h"

#include <QDir>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The QR code drawn for a scan code decodes back to exactly that text.
TEST(ScanQrCode, DecodesToTheScanCodeText)
{
    const QByteArray text = "ZURMA-SCAN:7f3a9c2e-41d8-4b7a-9e1f-0c2d3e4f5a6b";
    const QImage image = QrImageProvider::render(text, 300);
    ASSERT_FALSE(image.isNull());
    QTemporaryDir dir;
    const QString file = dir.path() + "/qr.png";
    ASSERT_TRUE(image.save(file));
    QProcess zbar;
    // --raw leaves out the code type that zbarimg otherwise prints before the text, which would
    // break the exact comparison below.
    zbar.start("zbarimg", {"--raw", "-q", file});
    // False also when zbarimg cannot be started, so a machine without it fails here instead of
    // skipping the test.
    ASSERT_TRUE(zbar.waitForFinished(10000));
    EXPECT_EQ(zbar.readAllStandardOutput().trimmed(), text);
}

// The dialog's stack, backdrop and pages, loaded as the home page loads it.
TEST(SignInDialog, PageStackAndBackdrop)
{
    SignInService service;
    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-DIALOG")"));
    // URM00006 keeps the scan page waiting, so neither a sign-in nor an expiry disturbs the stack
    // while the test opens pages.
    service.reply("/urm/scanResult", SignInService::envelope("URM00006", "null"));
    QQmlEngine engine;
    // The engine takes ownership of the provider, so it is not deleted here.
    engine.addImageProvider("qr", new QrImageProvider);
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Mine/QUROLoginRegister.qml"));
    // Declared after the engine, so the dialog is destroyed before it; QML objects must not
    // outlive their engine.
    std::unique_ptr<QObject> dialog(component.create());
    ASSERT_TRUE(dialog) << component.errorString().toStdString();
    auto *root = qobject_cast<QQuickItem *>(dialog.get());
    auto *pages = root->findChild<QObject *>("loginPages");
    ASSERT_TRUE(pages);
    auto *scan = root->findChild<QQuickItem *>("scanCodePage");
    ASSERT_TRUE(scan);
    auto *qr = root->findChild<QQuickItem *>("scanQrImage");
    // The code arrives asynchronously; the image source carries its text once the reply has been
    // taken.
    ASSERT_TRUE(waitFor([&] { return qr->property("source").toString().contains("SC-DIALOG"); }, 5000));

    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, "/phonenumber"));
    EXPECT_TRUE(root->findChild<QQuickItem *>("phoneNumberPage"));
    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, "/login"));
    EXPECT_TRUE(root->findChild<QQuickItem *>("passwordPage"));
    // An unknown path is not ignored: it pushes a scan code page. The depth counts the first page
    // plus three opens, 1 + 3 = 4.
    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, "/nowhere"));
    EXPECT_EQ(pages->property("depth").toInt(), 4);
    EXPECT_EQ(pages->property("currentItem").value<QObject *>()->objectName(), "scanCodePage");

    QSignalSpy closed(root, SIGNAL(closed()));
    auto *backdrop = root->findChild<QQuickItem *>("loginBackdrop");
    ASSERT_TRUE(backdrop);
    // Calls tapped by name instead of sending a mouse event, so this checks that the backdrop
    // closes the dialog, not which area takes clicks.
    QMetaObject::invokeMethod(backdrop, "tapped");
    EXPECT_EQ(closed.size(), 1);
}

// A code answered with a record the session cannot take is spent: the page
// shows it expired and "点击刷新" brings a new code, which is polled again.
TEST(ScanCodePage, UnreadableSignInRecordOffersARefresh)
{
    SignInService service;
    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-1")"));
    // The code says success, but the record holds a token and nothing else, which is not enough
    // for the session.
    service.reply("/urm/scanResult", SignInService::envelope("00000", R"({"token":"tk-HALF"})"));
    QQmlEngine engine;
    engine.addImageProvider("qr", new QrImageProvider);
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Mine/QUROScanCodeLogin.qml"));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(500, 330);
    // This sets the visual parent only. The unique_ptr still owns the page, so the window, which
    // is destroyed first, does not delete it.
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QObject *vm = page->property("viewModel").value<QObject *>();
    auto *layer = page->findChild<QQuickItem *>("expiredLayer");
    auto *refresh = page->findChild<QQuickItem *>("refreshButton");
    ASSERT_TRUE(vm && layer && refresh);
    // Clicks the middle of the button, worked out anew on each call, and waits for both the new
    // code and the hidden layer, so that neither a stale code nor a leftover expired layer counts
    // as a refresh.
    const auto refreshTo = [&](const char *code) {
        const QPointF centre = refresh->mapToScene(QPointF(refresh->width() / 2, refresh->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        return waitFor([&] { return vm->property("scanCode").toString() == code && !layer->isVisible(); }, 5000);
    };

    ASSERT_TRUE(waitFor([&] { return layer->isVisible(); }, 8000)) << "record missing its keys";
    // The unusable record leaves no half sign-in: polling has ended and the token it carried was
    // not kept.
    EXPECT_FALSE(vm->property("polling").toBool());
    EXPECT_TRUE(QUROUserInfoViewModel::shareInstance()->token().isEmpty());
    EXPECT_TRUE(refresh->isVisible());
    // A picture to look at by eye; a failed save does not fail the test.
    window.grabWindow().save(QDir::tempPath() + "/zurma-scan-expired.png");

    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-2")"));
    // Both replies are replaced before the click, since the click leads straight to a new code and
    // new polls. This record is a plain JSON string, the second unusable shape.
    service.reply("/urm/scanResult", SignInService::envelope("00000", R"("tk-TEXT")"));
    ASSERT_TRUE(refreshTo("SC-2"));
    ASSERT_TRUE(waitFor([&] { return layer->isVisible(); }, 8000)) << "record that is not an object";
    // The latest poll must ask about the refreshed code, not about SC-1.
    EXPECT_EQ(service.server.requestsTo("/urm/scanResult").back().body, R"({"scanCode":"SC-2"})");

    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-3")"));
    // With a waiting answer the third code stays valid, which shows that a page can recover after
    // two spent codes in a row.
    service.reply("/urm/scanResult", SignInService::envelope("URM00006", "null"));
    ASSERT_TRUE(refreshTo("SC-3"));
    EXPECT_TRUE(vm->property("polling").toBool());
}

// Enter in either input of the SMS and password pages signs in, as the
// "登录" button does.
TEST(SignInPages, EnterInAnInputSignsIn)
{
    struct Row
    {
        const char *page;
        const char *first;
        const char *firstText;
        const char *second;
        const char *secondText;
        const char *enterIn;
        const char *path;
        // Text that must appear in the request body: the user name or the phone number, which
        // tells that the inputs reached the request.
        const char *sentName;
    };
    // Each page has two rows that differ only in the input holding the focus, so an input that
    // ignores Enter fails under its own trace.
    const Row rows[] = {
        {"QUROPWDLogin", "userNameInput", "lele", "passwordInput", "zurma123", "passwordInput", "/urm/login", "lele"},
        {"QUROPWDLogin", "userNameInput", "lele", "passwordInput", "zurma123", "userNameInput", "/urm/login", "lele"},
        {"QUROPhoneNumberLogin", "phoneInput", "13800138000", "codeInput", "246810", "codeInput",
         "/urm/mobileVerificationCodeLogin", "13800138000"},
        {"QUROPhoneNumberLogin", "phoneInput", "13800138000", "codeInput", "246810", "phoneInput",
         "/urm/mobileVerificationCodeLogin", "13800138000"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.page) + ", Enter in " + row.enterIn);
        SignInService service;
        // A refusal is enough, as only the request matters here, and it keeps the session signed
        // out.
        service.reply(row.path, SignInService::envelope("URM00001", "null", "wrong"));
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Mine/%1.qml")
                                                  .arg(QLatin1String(row.page))));
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(page) << component.errorString().toStdString();
        QQuickWindow window;
        window.resize(500, 330);
        page->setParentItem(window.contentItem());
        page->setSize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto *first = page->findChild<QQuickItem *>(row.first);
        auto *second = page->findChild<QQuickItem *>(row.second);
        auto *enterIn = page->findChild<QQuickItem *>(row.enterIn);
        ASSERT_TRUE(first && second && enterIn);
        first->setProperty("text", QString::fromUtf8(row.firstText));
        second->setProperty("text", QString::fromUtf8(row.secondText));
        window.requestActivate();
        // Key events sent to a window go to its focused item, and an item has active focus only in
        // an active window. Activation is asynchronous, hence the wait before the key press.
        enterIn->forceActiveFocus();
        ASSERT_TRUE(waitFor([&] { return enterIn->hasActiveFocus(); }, 2000));
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !service.server.requestsTo(row.path).empty(); }, 5000));
        EXPECT_NE(service.server.requestsTo(row.path).back().body.find(row.sentName), std::string::npos);
    }
}
