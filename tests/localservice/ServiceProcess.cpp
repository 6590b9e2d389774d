/*
 * Runs the service as a child process and learns its port from the first line it prints. Starting
 * spawns the child with its standard output on a pipe, reads that line, then hands the pipe to a
 * thread that empties it until the child exits. Stopping undoes this in reverse and also cleans up
 * after a failed start. Folders for databases, cache and media lie under one temporary folder per
 * test process, unless the environment names another media folder.
 */
#include "ServiceProcess.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

std::filesystem::path testRoot()
{
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path()
                   / ("zurma-ls-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return root;
}

// Removes the per-run folder when the test binary exits.
struct RootCleanup {
    // The path is built again because the static inside testRoot() is created later than this
    // object and so destroyed before it. The error code keeps a failed removal from throwing out
    // of a destructor.
    ~RootCleanup()
    {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path()
                                        / ("zurma-ls-test-" + std::to_string(::getpid())),
                                    ec);
    }
} g_cleanup;

std::atomic<int> g_counter{0};

} // namespace

std::filesystem::path ServiceProcess::sharedCacheDir()
{
    return testRoot() / "cache";
}

std::filesystem::path ServiceProcess::mediaDir()
{
    const char *shared = std::getenv("ZURMA_TEST_MEDIA_DIR");
    // A variable that is set but empty counts as unset.
    return shared && *shared ? std::filesystem::path(shared) : sharedCacheDir() / "media";
}

std::filesystem::path ServiceProcess::freshDir(const std::string &name)
{
    // The counter is shared by all names, so "db" then "media" give db-1 and media-2, and no two
    // calls in a run share a folder.
    auto dir = testRoot() / (name + "-" + std::to_string(++g_counter));
    std::filesystem::create_directories(dir);
    return dir;
}

ServiceProcess::ServiceProcess(std::filesystem::path db, std::vector<std::string> extraArgs,
                               bool captureOutput)
    : m_db(std::move(db))
    , m_extra(std::move(extraArgs))
    , m_capture(captureOutput)
{
}

std::string ServiceProcess::output() const
{
    // The drain thread may be appending at this moment. The first line is not part of this text,
    // as start() consumes it.
    std::lock_guard lock(m_outputMutex);
    return m_output;
}

ServiceProcess::~ServiceProcess()
{
    stop();
}

bool ServiceProcess::start(std::string &error)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "pipe failed";
        return false;
    }
    // Port 0 lets the system pick a free port, so several services can run side by side.
    std::vector<std::string> args = {ZURMA_LOCALSERVICE_BIN, "--port", "0", "--exit-with-parent",
                                     "--db", m_db.string(), "--cache-dir",
                                     sharedCacheDir().string(), "--media-dir", mediaDir().string()};
    if (!m_capture)
        args.push_back("--quiet");
    args.insert(args.end(), m_extra.begin(), m_extra.end());
    // These pointers refer into the strings of args, which must not change from here until the
    // spawn.
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // The child drops its spare pipe ends, and the parent closes its write end after the spawn;
    // otherwise reading would not end when the service exits.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    int rc = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // posix_spawn returns the error number itself, so rc goes to strerror and not errno.
    if (rc != 0) {
        ::close(fds[0]);
        m_pid = -1;
        error = std::string("cannot start the service: ") + std::strerror(rc);
        return false;
    }
    m_out = fds[0];

    // First line: "listening on 127.0.0.1:PORT" (media are made before it).
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (line.find('\n') == std::string::npos) {
        int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        deadline - std::chrono::steady_clock::now())
                                        .count());
        pollfd p{m_out, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, left) <= 0) {
            error = "the service did not report its port in time";
            stop();
            return false;
        }
        // Reading one byte at a time stops exactly at the newline and leaves later output in the
        // pipe for the drain thread.
        char ch;
        ssize_t n = ::read(m_out, &ch, 1);
        if (n <= 0) {
            error = "the service exited before listening";
            stop();
            return false;
        }
        line += ch;
    }
    const std::string prefix = "listening on 127.0.0.1:";
    if (line.rfind(prefix, 0) != 0) {
        error = "unexpected first line: " + line;
        stop();
        return false;
    }
    m_port = std::stoi(line.substr(prefix.size()));
    int fd = m_out;
    // The pipe is emptied even when nothing is captured, since a full pipe would block the service
    // on its next write.
    m_drain = std::thread([this, fd] {
        char buf[4096];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) > 0) {
            if (m_capture) {
                std::lock_guard lock(m_outputMutex);
                m_output.append(buf, static_cast<size_t>(n));
            }
        }
    });
    return true;
}

// The order matters: the child's exit ends the drain thread's read, so the join can return, and
// only then is the descriptor closed. Each step resets or checks its own state, so a second call,
// such as the destructor's, does nothing.
void ServiceProcess::stop()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Checks every 10 ms for up to 5 seconds, then kills; the wait after the kill collects the
        // child so no zombie stays.
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                break;
            }
            ::usleep(10000);
        }
        m_pid = -1;
    }
    if (m_drain.joinable())
        m_drain.join();
    if (m_out >= 0) {
        ::close(m_out);
        m_out = -1;
    }
}
