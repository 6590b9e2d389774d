#include "SingleInstance.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    return address;
}

// Runs `body` in a child process as `uid` and returns the child's id. Only
// system calls run there, then _exit with body's result.
template <typename Body>
pid_t inChild(uid_t uid, Body body)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (uid != ::getuid() && (::setgid(kNobody) != 0 || ::setuid(uid) != 0))
        ::_exit(3);
    ::_exit(body());
}

// The child's exit code once it ended within `timeoutMs`, running the
// event loop meanwhile.
std::optional<int> exitCode(pid_t pid, int timeoutMs = 5000)
{
    int status = 0;
    bool ended = false; // waitFor asks once more at the end: reap only once
    waitFor([&] { return ended = ended || ::waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return std::nullopt;
    }
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

// What a stray listener at the instance path does with one connection.
enum class Stray { ClosesAtOnce, StaysSilent, AnswersWrongly, AnswersOk };

pid_t strayListener(const QString &path, uid_t uid, Stray behaviour)
{
    return inChild(uid, [path, behaviour] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(path);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0)
            return 2;
        const int peer = ::accept(fd, nullptr, nullptr);
        char line[64];
        if (behaviour != Stray::ClosesAtOnce && ::read(peer, line, sizeof line) <= 0)
            return 2;
        if (behaviour == Stray::StaysSilent)
            ::sleep(3);
        const char *answer = behaviour == Stray::AnswersOk ? SingleInstance::kDone : "busy\n";
        if (behaviour == Stray::AnswersOk || behaviour == Stray::AnswersWrongly)
            (void)!::write(peer, answer, std::strlen(answer));
        ::close(peer);
        return 0;
    });
}

} // namespace

// Only a client of this user's answering the raise request counts as
// running: a socket that closes, stays silent, says something else or
// belongs to another user does not make a start give up.
TEST(InstanceSocket, OnlyTheExpectedAnswerFromThisUserCountsAsRunning)
{
    struct Row
    {
        const char *name;
        Stray behaviour;
        bool foreign;
        bool running;
    };
    const Row rows[] = {
        {"closes at once", Stray::ClosesAtOnce, false, false},
        {"stays silent", Stray::StaysSilent, false, false},
        {"answers something else", Stray::AnswersWrongly, false, false},
        {"a running client", Stray::AnswersOk, false, true},
        {"a running client of another user", Stray::AnswersOk, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.foreign && ::getuid() != 0)
            continue; // another user's process needs root to start
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        const QString path = dir.filePath("instance.socket");
        const pid_t stray = strayListener(path, row.foreign ? kNobody : ::getuid(), row.behaviour);
        ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(path); }));
        SingleInstance instance(path);
        EXPECT_EQ(instance.notifyRunning(500), row.running);
        ::kill(stray, SIGKILL);
        exitCode(stray);
    }
}

// The listener answers a start of this user's and shuts out another user's,
// even when the socket file would let it in.
TEST(InstanceSocket, ListenerServesOnlyThisUser)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "another user's process needs root to start";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    const QString path = dir.filePath("instance.socket");
    SingleInstance instance(path);
    ASSERT_TRUE(instance.listen());
    ::chmod(QFile::encodeName(path).constData(), 0777);
    QSignalSpy raised(&instance, &SingleInstance::raiseRequested);

    for (const auto &[uid, answered] : {std::pair{::getuid(), true}, std::pair{kNobody, false}}) {
        SCOPED_TRACE(uid);
        raised.clear();
        const pid_t start = inChild(uid, [path] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = addressOf(path);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                return 2;
            (void)!::write(fd, SingleInstance::kRaise, std::strlen(SingleInstance::kRaise));
            pollfd wait{fd, POLLIN, 0};
            char answer[16] = {};
            if (::poll(&wait, 1, 3000) != 1 || ::read(fd, answer, sizeof answer - 1) <= 0)
                return 1;
            return std::string(answer) == SingleInstance::kDone ? 0 : 1;
        });
        EXPECT_EQ(exitCode(start), answered ? 0 : 1);
        EXPECT_EQ(raised.size(), answered ? 1 : 0);
    }
}

// Without a runtime folder the socket lives in a folder of this user's
// alone: made 0700, narrowed to 0700, or refused when it is not a real
// folder of this user's.
TEST(InstanceSocket, FallbackFolderIsPrivate)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("sockets");
    struct Row
    {
        const char *name;
        std::function<void()> prepare;
        bool taken;
        bool needsRoot = false; // to give a folder away
    };
    const Row rows[] = {
        {"missing", [] {}, true},
        {"open to all", [&] { QDir().mkdir(folder), ::chmod(QFile::encodeName(folder).constData(), 0777); }, true},
        {"a link to a folder", [&] { QDir().mkdir(folder + "-real"), QFile::link(folder + "-real", folder); }, false},
        {"a file", [&] { QFile file(folder); file.open(QIODevice::WriteOnly); }, false},
        {"another user's", [&] {
             QDir().mkdir(folder), ::chmod(QFile::encodeName(folder).constData(), 0700);
             (void)!::chown(QFile::encodeName(folder).constData(), kNobody, kNobody);
         }, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.needsRoot && ::getuid() != 0)
            continue;
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        row.prepare();
        EXPECT_EQ(SingleInstance::privateFolder(folder), row.taken);
        struct stat info = {};
        if (row.taken) {
            ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, 0700u);
        }
    }
}
