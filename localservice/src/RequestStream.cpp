/*
 * Carries HTTP traffic over a connected socket with bounded waits. Reads are served from a carry
 * buffer first and refilled from the socket, under a wait per read and one overall deadline.
 * Writes also pass through noteHead, which watches the answer's head to learn whether it announces
 * that the connection closes.
 */
#include "RequestStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace {

bool waitFor(int fd, short events, int ms)
{
    // A passed deadline arrives here as a negative number, which poll would take as an endless
    // wait.
    if (ms <= 0)
        return false;
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    // Errors and hang-ups count as ready too; the recv or send that follows reports them.
    return r > 0;
}

void addressOf(const sockaddr_storage &addr, std::string &ip, int &port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET6) {
        const auto &a = reinterpret_cast<const sockaddr_in6 &>(addr);
        ::inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof text);
        port = ntohs(a.sin6_port);
    } else {
        const auto &a = reinterpret_cast<const sockaddr_in &>(addr);
        ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
        port = ntohs(a.sin_port);
    }
    ip = text;
}

} // namespace

RequestStream::RequestStream(int fd, Carry &carry, Clock::time_point readDeadline,
                             std::chrono::milliseconds readWait, std::chrono::milliseconds writeWait)
    : m_fd(fd)
    , m_carry(carry)
    , m_readDeadline(readDeadline)
    , m_readWait(readWait)
    , m_writeWait(writeWait)
{
}

int RequestStream::readWaitMs() const
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_readDeadline - Clock::now());
    // The shorter limit wins: 3000 ms to the deadline and a read wait of 5000 ms give 3000.
    return static_cast<int>(std::min(left, m_readWait).count());
}

bool RequestStream::is_readable() const
{
    return !m_carry.empty() || waitFor(m_fd, POLLIN, readWaitMs());
}

bool RequestStream::is_writable() const
{
    return waitFor(m_fd, POLLOUT, static_cast<int>(m_writeWait.count()));
}

ssize_t RequestStream::read(char *ptr, size_t size)
{
    // The socket is touched only when the carry is empty. What the caller does not take stays in
    // the carry, which is held by reference and so must outlive the stream. A result of 0 means
    // the peer has closed.
    if (m_carry.empty()) {
        if (!waitFor(m_fd, POLLIN, readWaitMs()))
            return -1;
        char buffer[4096];
        ssize_t n;
        do {
            n = ::recv(m_fd, buffer, sizeof buffer, 0);
        } while (n < 0 && errno == EINTR);
        if (n <= 0)
            return n;
        m_carry.bytes.assign(buffer, static_cast<size_t>(n));
        m_carry.at = 0;
    }
    // May return fewer bytes than asked for, so callers have to loop.
    const size_t n = std::min(size, m_carry.bytes.size() - m_carry.at);
    std::memcpy(ptr, m_carry.bytes.data() + m_carry.at, n);
    m_carry.at += n;
    return static_cast<ssize_t>(n);
}

void RequestStream::noteHead(const char *ptr, size_t size)
{
    if (m_headDone)
        return;
    m_head.append(ptr, size);
    const size_t end = m_head.find("\r\n\r\n");
    // Collects until the blank line that ends the head, which can be split over several writes.
    // After 16384 bytes without one it gives up and counts the answer as closing.
    if (end == std::string::npos && m_head.size() < 16384)
        return;
    m_headDone = true;
    m_answerCloses = end == std::string::npos
                     || m_head.substr(0, end + 2).find("\r\nConnection: close\r\n") != std::string::npos;
    m_head.clear();
}

ssize_t RequestStream::write(const char *ptr, size_t size)
{
    noteHead(ptr, size);
    if (!is_writable())
        return -1;
    ssize_t n;
    do {
        // MSG_NOSIGNAL makes a closed peer an error result instead of a SIGPIPE that would end the
        // process.
        n = ::send(m_fd, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

void RequestStream::get_remote_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage addr{};
    socklen_t length = sizeof addr;
    // On failure ip and port keep the values the caller gave them.
    if (::getpeername(m_fd, reinterpret_cast<sockaddr *>(&addr), &length) == 0)
        addressOf(addr, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage addr{};
    socklen_t length = sizeof addr;
    if (::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &length) == 0)
        addressOf(addr, ip, port);
}
