/*
 * Handles a connection from its first request to its closing on one pool worker. Each round waits
 * for a request, gives it a fresh stream with its own read deadline and lets httplib process it,
 * until an error, a close or the keep-alive limit ends the loop.
 */
#include "GuardedServer.h"

#include "RequestStream.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

GuardedServer::GuardedServer()
{
    // A worker stays with its connection while it is kept alive, so kWorkers is also the number of
    // connections served at once.
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
}

bool GuardedServer::nextRequestArrives(int fd) const
{
    // Short slices, so a stopping server is not held up by idle clients.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    // Each poll lasts at most 100 ms, so a closed server socket is noticed within about that time.
    while (svr_sock_ != INVALID_SOCKET && std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, 100);
        if (r > 0)
            return true;
        // A signal may interrupt poll without anything being wrong with the socket, so EINTR only
        // leads to another round.
        if (r < 0 && errno != EINTR)
            return false;
    }
    return false;
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
    using namespace std::chrono;
    const auto readWait = duration_cast<milliseconds>(seconds(read_timeout_sec_) + microseconds(read_timeout_usec_));
    const auto writeWait = duration_cast<milliseconds>(seconds(write_timeout_sec_) + microseconds(write_timeout_usec_));
    RequestStream::Carry carry;
    bool ok = true;
    for (size_t left = keep_alive_max_count_; left > 0; --left) {
        // carry outlives the single streams. When it holds something the wait is skipped, because
        // poll sees only what is still in the socket.
        if (carry.empty() && !nextRequestArrives(sock))
            break;
        RequestStream stream(sock, carry, steady_clock::now() + kRequestReadDeadline, readWait, writeWait);
        bool closed = false;
        // The second argument marks the last permitted request, so httplib can announce the close
        // in its answer.
        ok = process_request(stream, left == 1, closed, [](httplib::Request &) {});
        if (!ok || closed || stream.answerCloses())
            break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}
