#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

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
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every message of every category, kept (not printed: there are many).
class AllMessages
{
public:
    AllMessages()
    {
        s_self = this;
        QLoggingCategory::setFilterRules(QStringLiteral("*=true"));
        m_previous = qInstallMessageHandler(&AllMessages::handle);
    }
    ~AllMessages()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_self = nullptr;
    }
    QByteArray text() const
    {
        QMutexLocker lock(&m_mutex);
        return m_text;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        QMutexLocker lock(&s_self->m_mutex);
        s_self->m_text += QByteArray(context.category ? context.category : "") + ": " + message.toUtf8() + '\n';
    }

    static inline AllMessages *s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QByteArray m_text;
};

// The future's result; a failure when none came.
template <class T>
T waitResult(const QFuture<T> &future)
{
    waitFor([&] { return future.isFinished(); }, 10000);
    return future.resultCount() ? future.result() : T(NetworkException{});
}

} // namespace

// A whole session with every log category on: SMS sign-in, sign-out,
// password sign-in, browsing, playing, sign-out. Afterwards no log line and
// no file the client wrote (the credential store aside) holds a secret.
TEST(SecretsAudit, NoSecretInLogsOrFiles)
{
    if (LocalServiceProcess::binary().isEmpty())
        GTEST_SKIP() << "local service not built";
    // Everything the client writes lands under one folder.
    QTemporaryDir home;
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(home.filePath(QString::fromLatin1(variable))));
    QStandardPaths::setTestModeEnabled(false);
    MpvPlayer::prepareProcess();

    LocalServiceProcess service;
    ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
    Config::mutableInstance().apiBaseUrl = service.baseUrl();
    Config::mutableInstance().layoutApiBaseUrl = service.baseUrl();

    QStringList secrets;
    {
        AllMessages messages;
        auto *session = QUROUserInfoViewModel::shareInstance();
        session->excuteExitAndUpdate();

        // SMS sign-in, then out.
        const QString phone = QStringLiteral("13900139000");
        SignInClient client;
        ASSERT_TRUE(waitResult(client.sendSmsCode(phone)).ok());
        const QString smsCode = QJsonDocument::fromJson(devRequest("GET", service.baseUrl() + "/dev/sms?phone=" + phone).value_or(QByteArray()))
                                    .object()
                                    .value(QStringLiteral("code"))
                                    .toString();
        ASSERT_FALSE(smsCode.isEmpty());
        ASSERT_TRUE(SignInClient::bindSession(waitResult(client.smsLogin(phone, smsCode))).value_or(QStringLiteral("x")).isEmpty());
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
        ASSERT_TRUE(waitFor([&] { return (controller = ui.window().contentItem()->findChild<QObject *>("controllerItem")); }, 15000));
        EXPECT_TRUE(waitFor([&] { return controller->property("positionMs").toDouble() > 300; }, 20000));
        navigator->pop();
        runEventsFor(500);

        session->excuteExitAndUpdate();
        runEventsFor(300);

        const QString salt = Config::instance().signSalt;
        secrets << salt << QString::fromLatin1(QUrl::toPercentEncoding(salt))
                << RequestSigner::sign(Json{{"parentId", 0}}, salt) << RequestSigner::sign(Json(), salt);

        const QByteArray logs = messages.text();
        ASSERT_GT(logs.size(), 1000) << "the categories were not on";
        for (const QString &secret : secrets)
            EXPECT_FALSE(logs.contains(secret.toUtf8())) << "a log line holds " << secret.toStdString();
    }

    int files = 0;
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QStringLiteral("/zurmatv/credentials.json")))
            continue; // the credential store itself
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        ++files;
        for (const QString &secret : secrets)
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << path.toStdString() << " holds " << secret.toStdString();
    }
    EXPECT_GT(files, 0) << "the client wrote nothing (the picture cache at least)";
    QURODioNetWorkRequest::instance()->manager()->clearConnectionCache();
}
