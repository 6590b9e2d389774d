#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

// One request's view of a client connection. Reads end at a deadline, so a
// client that trickles its request a byte at a time cannot hold a worker;
// bytes read past this request stay in `carry` for the next one.
class RequestStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    // Bytes received and not yet read; they outlive the request.
    struct Carry {
        std::string bytes;
        size_t at = 0;
        bool empty() const { return at >= bytes.size(); }
    };

    RequestStream(int fd, Carry &carry, Clock::time_point readDeadline,
                  std::chrono::milliseconds readWait, std::chrono::milliseconds writeWait);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    socket_t socket() const override { return m_fd; }

    // The answer's head said "Connection: close".
    bool answerCloses() const { return m_answerCloses; }

private:
    // How long the next read may wait: the per-read wait, cut at the deadline.
    int readWaitMs() const;
    void noteHead(const char *ptr, size_t size);

    int m_fd;
    Carry &m_carry;
    Clock::time_point m_readDeadline;
    std::chrono::milliseconds m_readWait;
    std::chrono::milliseconds m_writeWait;
    std::string m_head;
    bool m_headDone = false;
    bool m_answerCloses = false;
};
