#pragma once

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A loopback HTTP server for tests: answers each path from a script and
// records every request it receives. Runs on its own threads; every method
// is safe to call from the test thread.
class ScriptedHttpServer
{
public:
    struct Request
    {
        std::string method;
        std::string path;
        std::string query; // raw, as sent
        std::string body; // not read for GET (see the Content-Length header)
        std::map<std::string, std::string> headers; // lower-case names
        struct Part
        {
            std::string name;
            std::string fileName;
            std::string contentType;
            std::string content;
        };
        std::vector<Part> parts; // multipart/form-data fields (their bytes are not in `body`), by name

        std::string header(const std::string &name) const;
    };

    struct Reply
    {
        int status = 200;
        std::string body = "{}";
        std::chrono::milliseconds delay{0};
        bool cutOff = false; // send the headers, then close before the body
        std::map<std::string, std::string> headers{}; // extra response headers ("Content-Type" replaces the JSON type)
    };

    ScriptedHttpServer();
    ~ScriptedHttpServer();

    int port() const;
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    // Every later request to `path` gets `reply`; unscripted paths get 404.
    // A path written "POST /a" answers only that method and wins over "/a".
    void setReply(const std::string &path, Reply reply);

    std::vector<Request> requests() const;
    std::vector<Request> requestsTo(const std::string &path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
