#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

// Runs zurma-localservice on an ephemeral loopback port with its own
// database; the media cache is shared by every test of the binary so the
// pictures and clips are made once.
class ServiceProcess {
public:
    // With captureOutput the service logs each request and its console
    // output is kept for output(); otherwise it runs quiet.
    ServiceProcess(std::filesystem::path db, std::vector<std::string> extraArgs = {},
                   bool captureOutput = false);
    ~ServiceProcess();

    // Starts the binary and waits for "listening on 127.0.0.1:PORT".
    bool start(std::string &error);
    void stop();
    int port() const { return m_port; }
    std::string output() const;

    static std::filesystem::path sharedCacheDir();
    // The made pictures and clips: the build's shared folder when the test
    // runner names one, else the program's own.
    static std::filesystem::path mediaDir();
    static std::filesystem::path freshDir(const std::string &name);

private:
    std::filesystem::path m_db;
    std::vector<std::string> m_extra;
    pid_t m_pid = -1;
    int m_port = 0;
    int m_out = -1;
    std::thread m_drain;
    bool m_capture = false;
    mutable std::mutex m_outputMutex;
    std::string m_output;
};
