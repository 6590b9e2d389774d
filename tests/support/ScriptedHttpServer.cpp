/*
 * Runs an httplib server on a background thread, with everything the handlers need in a heap-held
 * State. A GET, POST or PUT request is first recorded, then answered from the reply table. One
 * mutex guards the replies, the recorded requests and the stop flag, because handlers run on
 * httplib's threads while the test calls the public methods. The destructor wakes delayed handlers
 * before it stops the server and joins the thread.
 */
#include "ScriptedHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

struct ScriptedHttpServer::State
{
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> received;

    void handle(const httplib::Request &req, httplib::Response &res);
    void record(const httplib::Request &req);
};

std::string ScriptedHttpServer::Request::header(const std::string &name) const
{
    // record() stores names in lower case, so "X-Id" finds "x-id"; an absent header and an empty
    // one both give "".
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), ::tolower);
    const auto it = headers.find(key);
    return it == headers.end() ? std::string() : it->second;
}

void ScriptedHttpServer::State::record(const httplib::Request &req)
{
    Request r;
    r.method = req.method;
    r.path = req.path;
    // Taken from the raw target, so "/a?x=1" gives "x=1" still percent-encoded.
    const auto mark = req.target.find('?');
    r.query = mark == std::string::npos ? std::string() : req.target.substr(mark + 1);
    r.body = req.body;
    for (const auto &[name, file] : req.files)
        r.parts.push_back({file.name, file.filename, file.content_type, file.content});
    for (const auto &[name, value] : req.headers) {
        std::string key = name;
        std::transform(key.begin(), key.end(), key.begin(), ::tolower);
        r.headers[key] = value;
    }
    std::lock_guard lock(mutex);
    received.push_back(std::move(r));
}

void ScriptedHttpServer::State::handle(const httplib::Request &req, httplib::Response &res)
{
    // Recorded before any delay, so a test can see a request whose answer is still pending.
    record(req);
    Reply reply;
    {
        // The delay's wait_for releases this lock, so other requests and setReply() go on
        // meanwhile; the copied reply stays as it was.
        std::unique_lock lock(mutex);
        auto it = replies.find(req.method + " " + req.path);
        if (it == replies.end())
            it = replies.find(req.path);
        if (it == replies.end())
            reply = Reply{404, "{}"};
        else
            reply = it->second;
        // A delay ends early when the server stops.
        if (reply.delay.count() > 0)
            stopping.wait_for(lock, reply.delay, [this] { return stopped; });
    }
    res.status = reply.status;
    std::string contentType = "application/json";
    for (const auto &[name, value] : reply.headers) {
        if (name == "Content-Type")
            contentType = value;
        else
            res.set_header(name, value);
    }
    if (reply.cutOff) {
        // Announces 16 bytes more than the body, 18 for "{}", but the provider fails at once, so
        // the client sees an incomplete answer.
        res.set_content_provider(reply.body.size() + 16, "application/json",
                                 [](size_t, size_t, httplib::DataSink &) { return false; });
        return;
    }
    res.set_content(reply.body, contentType);
}

ScriptedHttpServer::ScriptedHttpServer()
    : m_state(std::make_unique<State>())
{
    State *state = m_state.get();
    auto handler = [state](const httplib::Request &req, httplib::Response &res) { state->handle(req, res); };
    state->server.Get(".*", handler);
    state->server.Post(".*", handler);
    state->server.Put(".*", handler);
    // One request per connection, so that stop() need not wait for idle
    // kept-alive connections to time out.
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([state] { state->server.listen_after_bind(); });
    // stop() has no effect on a server that is not yet running, so an early destructor would then
    // hang in join().
    while (!state->server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between
        // checking it and starting to wait.
        std::lock_guard lock(m_state->mutex);
        m_state->stopped = true;
    }
    m_state->stopping.notify_all();
    m_state->server.stop();
    m_state->thread.join();
}

int ScriptedHttpServer::port() const
{
    return m_state->port;
}

QString ScriptedHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_state->port);
}

void ScriptedHttpServer::setReply(const std::string &path, Reply reply)
{
    std::lock_guard lock(m_state->mutex);
    m_state->replies[path] = std::move(reply);
}

std::vector<ScriptedHttpServer::Request> ScriptedHttpServer::requests() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->received;
}

std::vector<ScriptedHttpServer::Request> ScriptedHttpServer::requestsTo(const std::string &path) const
{
    std::vector<Request> matching;
    // requests() returns a copy, so moving out of it leaves the record intact.
    for (auto &r : requests()) {
        if (r.path == path)
            matching.push_back(std::move(r));
    }
    return matching;
}
