#pragma once

#include <string>

// A plain loopback TCP connection to the service, for requests an HTTP
// client library would not send.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool connected() const { return m_fd >= 0; }
    bool send(const std::string &bytes);
    // Everything up to the end of the answer's head; empty when nothing
    // came within `waitMs` or the connection closed first.
    std::string head(int waitMs);
    // True when the service closed the connection within `waitMs`.
    bool closedWithin(int waitMs);

private:
    int m_fd = -1;
    std::string m_received;
};
