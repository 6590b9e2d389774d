#include "SignInTestUtil.h"

#include "shell/QrImageProvider.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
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
    zbar.start("zbarimg", {"--raw", "-q", file});
    ASSERT_TRUE(zbar.waitForFinished(10000));
    EXPECT_EQ(zbar.readAllStandardOutput().trimmed(), text);
}

// The dialog's stack, backdrop and pages, loaded as the home page loads it.
TEST(SignInDialog, PageStackAndBackdrop)
{
    SignInService service;
    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-DIALOG")"));
    service.reply("/urm/scanResult", SignInService::envelope("URM00006", "null"));
    QQmlEngine engine;
    engine.addImageProvider("qr", new QrImageProvider);
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Mine/QUROLoginRegister.qml"));
    std::unique_ptr<QObject> dialog(component.create());
    ASSERT_TRUE(dialog) << component.errorString().toStdString();
    auto *root = qobject_cast<QQuickItem *>(dialog.get());
    auto *pages = root->findChild<QObject *>("loginPages");
    ASSERT_TRUE(pages);
    auto *scan = root->findChild<QQuickItem *>("scanCodePage");
    ASSERT_TRUE(scan);
    auto *qr = root->findChild<QQuickItem *>("scanQrImage");
    ASSERT_TRUE(QTest::qWaitFor([&] { return qr->property("source").toString().contains("SC-DIALOG"); }, 5000));

    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, "/phonenumber"));
    EXPECT_TRUE(root->findChild<QQuickItem *>("phoneNumberPage"));
    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, "/login"));
    EXPECT_TRUE(root->findChild<QQuickItem *>("passwordPage"));
    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, "/nowhere"));
    EXPECT_EQ(pages->property("depth").toInt(), 4);
    EXPECT_EQ(pages->property("currentItem").value<QObject *>()->objectName(), "scanCodePage");

    QSignalSpy closed(root, SIGNAL(closed()));
    auto *backdrop = root->findChild<QQuickItem *>("loginBackdrop");
    ASSERT_TRUE(backdrop);
    QMetaObject::invokeMethod(backdrop, "tapped");
    EXPECT_EQ(closed.size(), 1);
}
