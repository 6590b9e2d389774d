/*
 * Speaks raw bytes to the service over one loopback socket, so a test controls exactly what is
 * sent and sees when the connection ends. Both reading methods add to one buffer, so bytes that
 * arrive while waiting for a close can still be found by a later search for the head.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

RawConnection::RawConnection(int port)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connect leaves -1, the one mark of "no connection" that the other methods test.
    if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

RawConnection::~RawConnection()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RawConnection::send(const std::string &bytes)
{
    // Without MSG_NOSIGNAL, writing to a connection the service has closed would kill the test
    // binary with SIGPIPE. A partial send counts as failure.
    return m_fd >= 0 && ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::head(int waitMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (m_fd >= 0) {
        // The buffer is searched before waiting, and the head is not removed from it, so a second
        // call returns the same text at once.
        const size_t end = m_received.find("\r\n\r\n");
        if (end != std::string::npos)
            return m_received.substr(0, end + 4);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd p{m_fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0)
            return {};
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return {};
        m_received.append(buffer, size_t(n));
    }
    return {};
}

bool RawConnection::closedWithin(int waitMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (m_fd >= 0) {
        // The time left is worked out anew each round, so a slow stream of bytes cannot stretch
        // the total wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd p{m_fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        // An orderly end (0) and a reset (-1) both count as closed.
        if (n <= 0)
            return true;
        m_received.append(buffer, size_t(n));
    }
    return true;
}
