/*
 * Checks that one user gets one running program, first with the real executable and then with the
 * listener class alone. Two processes share a temporary home, where the first creates a socket and
 * the second finds it, asks for the window to be raised and exits. The other test plants a dead
 * socket file, starts the listener over it and sends three messages, each on its own connection.
 */
#include "SingleInstance.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A socket file nobody listens on, as a crashed run leaves it.
bool makeStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // Copies at most one byte less than the field holds, so the zeroed structure keeps its
    // terminator. A path cut short here makes the exists test below fail, since that looks for the
    // full path.
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

QProcessEnvironment userEnvironment(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    // A platform forced for other tests could keep the program from using the X server at DISPLAY.
    env.remove("QT_QPA_PLATFORM");
    return env;
}

bool hasInstanceSocket(const QTemporaryDir &home)
{
    // Sockets are listed with the System filter; QDir::Files would leave them out.
    return !QDir(home.path()).entryList({"zurmatv-*.socket"}, QDir::System).isEmpty();
}
} // namespace

// The real program: a second start with the same user folders asks the
// first to raise its window and exits 0 without a window of its own.
TEST(SingleInstance, SecondStartRaisesTheFirstAndExits)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X server (the test command runs Xvfb)";
    QTemporaryDir home;
    QProcess first;
    first.setProcessEnvironment(userEnvironment(home));
    first.start(ZURMA_HOST_BIN);
    ASSERT_TRUE(first.waitForStarted());
    // The second start has to find a listener; begun too early, it could become the first itself.
    ASSERT_TRUE(waitFor([&] { return hasInstanceSocket(home); }, 30000)) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(userEnvironment(home));
    second.start(ZURMA_HOST_BIN);
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    QByteArray firstLog;
    EXPECT_TRUE(waitFor([&] {
        // Each read empties the buffer and may end in mid-line, so the pieces are joined before
        // the search.
        firstLog += first.readAllStandardError();
        return firstLog.contains("another start asked to raise the window");
    })) << firstLog.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    first.waitForFinished(5000);
}

// A socket left by a crashed run is replaced; the new listener answers
// "raise" and shuts out anything else.
TEST(SingleInstance, ReplacesAStaleSocketAndAnswersOnlyRaise)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instance.socket");
    ASSERT_TRUE(makeStaleSocket(path));
    SingleInstance instance(path);
    ASSERT_TRUE(instance.listen());
    QSignalSpy raised(&instance, &SingleInstance::raiseRequested);

    struct Row
    {
        QByteArray message;
        QByteArray answer;
        int raises;
    };
    const Row rows[] = {
        {"raise\n", "ok\n", 1},
        {"quit\n", "", 0},
        {QByteArray(200, 'x'), "", 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.message.left(20).toStdString());
        raised.clear();
        QLocalSocket client;
        bool closed = false;
        // Connected before connectToServer so that an early close is not missed. The client does
        // not disconnect by itself, so the flag shows that the listener ended the exchange, also
        // for the 200 bytes without a line end.
        QObject::connect(&client, &QLocalSocket::disconnected, [&closed] { closed = true; });
        client.connectToServer(path);
        ASSERT_TRUE(waitFor([&] { return client.state() == QLocalSocket::ConnectedState; }));
        client.write(row.message);
        ASSERT_TRUE(waitFor([&] { return closed; }));
        EXPECT_EQ(client.readAll(), row.answer);
        EXPECT_EQ(raised.size(), row.raises);
    }
}
