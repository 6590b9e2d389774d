/*
 * Runs the client inside the test process against a local service started beside it, and collects
 * each secret as the session produces it. Folders and service addresses are redirected first,
 * because the later steps write and connect through them. The log search runs inside the block
 * that owns the capture and the file search follows it, so the list of secrets is declared outside
 * and shared by both. Empty logs or an empty folder would pass any search, so each search also
 * demands that there was something to look through.
 */
#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"
#include "support/LogCapture.h"
#include "support/WaitForResult.h"

#include "core/Config.h"
#include "media/MpvPlayer.h"
#include "mine/QUROAccountPwdLoginViewModel.h"
#include "mine/SignInClient.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/RequestSigner.h"
#include "shell/Navigator.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A whole session with every log category on: SMS sign-in, sign-out,
// password sign-in, browsing, playing, sign-out. Afterwards no log line and
// no file the client wrote (the credential store aside) holds a secret.
TEST(SecretsAudit, NoSecretInLogsOrFiles)
{
    if (LocalServiceProcess::binary().isEmpty())
        GTEST_SKIP() << "local service not built";
    // Everything the client writes lands under one folder.
    QTemporaryDir home;
    // Each variable's name doubles as its folder name, so the four settings lead to four separate
    // folders under the temporary one.
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(home.filePath(QString::fromLatin1(variable))));
    // In test mode Qt uses its own test folders and ignores the XDG variables, which would leave
    // the scan below without those files.
    QStandardPaths::setTestModeEnabled(false);
    MpvPlayer::prepareProcess();

    LocalServiceProcess service;
    ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
    Config::mutableInstance().apiBaseUrl = service.baseUrl();
    Config::mutableInstance().layoutApiBaseUrl = service.baseUrl();

    QStringList secrets;
    {
        LogCapture messages({.quiet = true, .everyCategory = true});
        auto *session = QUROUserInfoViewModel::shareInstance();
        // Starting signed out means the first wait for a token can only be met by the new sign-in.
        session->excuteExitAndUpdate();

        // SMS sign-in, then out.
        const QString phone = QStringLiteral("13900139000");
        SignInClient client;
        const auto sent = waitForResult(client.sendSmsCode(phone), 10000);
        ASSERT_TRUE(sent && sent->ok());
        // A failed request becomes empty bytes, which parse to an empty code and stop the test at
        // the next check.
        const QString smsCode = QJsonDocument::fromJson(devRequest("GET", service.baseUrl() + "/dev/sms?phone=" + phone).value_or(QByteArray()))
                                    .object()
                                    .value(QStringLiteral("code"))
                                    .toString();
        ASSERT_FALSE(smsCode.isEmpty());
        const auto smsLogin = waitForResult(client.smsLogin(phone, smsCode), 10000);
        ASSERT_TRUE(smsLogin);
        // A missing result is turned into x, so only a result that is present and empty passes.
        ASSERT_TRUE(SignInClient::bindSession(*smsLogin).value_or(QStringLiteral("x")).isEmpty());
        ASSERT_TRUE(waitFor([&] { return !session->token().isEmpty(); }));
        secrets << session->token() << smsCode;
        session->excuteExitAndUpdate();

        // Password sign-in through its view model, then the window.
        QUROAccountPwdLoginViewModel login;
        login.excuteLogin(QStringLiteral("lele"), QStringLiteral("zurma123"));
        ASSERT_TRUE(waitFor([&] { return !session->token().isEmpty(); }, 10000));
        secrets << session->token() << QUROAccountPwdLoginViewModel::passwordDigest(QStringLiteral("zurma123"));

        ClientWindow ui;
        ASSERT_TRUE(ui.start());
        ASSERT_TRUE(ui.click(QStringLiteral("homeTab_1"), 15000));
        runEventsFor(1500);

        Navigator *navigator = rootNavigator(ui.window());
        ASSERT_TRUE(navigator);
        navigator->push(QStringLiteral("tv/tvPlayer"), {{QStringLiteral("videoId"), QStringLiteral("p-panda-e01")}});
        QObject *controller = nullptr;
        // The condition also stores the found item in controller, which the position check below
        // reads.
        ASSERT_TRUE(waitFor([&] { return (controller = ui.window().contentItem()->findChild<QObject *>("controllerItem")); }, 15000));
        EXPECT_TRUE(waitFor([&] { return controller->property("positionMs").toDouble() > 300; }, 20000));
        navigator->pop();
        runEventsFor(500);

        session->excuteExitAndUpdate();
        runEventsFor(300);

        const QString salt = Config::instance().signSalt;
        // The encoded form catches a salt written as part of an address, and the two signatures
        // cover one request with parameters and one without.
        secrets << salt << QString::fromLatin1(QUrl::toPercentEncoding(salt))
                << RequestSigner::sign(Json{{"parentId", 0}}, salt) << RequestSigner::sign(Json(), salt);

        const QString logs = messages.text();
        ASSERT_GT(logs.size(), 1000) << "the categories were not on";
        for (const QString &secret : secrets)
            EXPECT_FALSE(logs.contains(secret)) << "a log line holds " << secret.toStdString();
    }

    int files = 0;
    // Without the Hidden filter the iterator would skip dot files, and they would go unsearched.
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QStringLiteral("/zurmatv/credentials.json")))
            continue; // the credential store itself
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        // Counted after the skip above, so the credential store alone cannot satisfy the final
        // check.
        ++files;
        for (const QString &secret : secrets)
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << path.toStdString() << " holds " << secret.toStdString();
    }
    EXPECT_GT(files, 0) << "the client wrote nothing (the picture cache at least)";
    // Drops kept-alive connections to this service before its object goes out of scope.
    QURODioNetWorkRequest::instance()->manager()->clearConnectionCache();
}
