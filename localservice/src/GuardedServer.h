#pragma once

#include <httplib.h>

#include <chrono>

// The HTTP server with limits a local page or program cannot wear down: a
// worker for every connection a client keeps alive, and a deadline for
// reading each request, so connections that trickle bytes are cut off.
class GuardedServer : public httplib::Server {
public:
    static constexpr size_t kWorkers = 64;
    static constexpr std::chrono::seconds kRequestReadDeadline{5};

    GuardedServer();

private:
    bool process_and_close_socket(socket_t sock) override;
    // Waits for the next request of a kept-alive connection; false when none
    // comes in time or the server stops.
    bool nextRequestArrives(int fd) const;
};
