#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>

// A fault to inject on one path ("/a/b", or a prefix ending in "*").
struct Fault {
    enum class Body { Intact, Malformed, Truncated };

    std::string path;
    int delayMs = 0;
    int status = 0;  // 0: the real status
    Body body = Body::Intact;
    bool drop = false;
    int times = -1;  // how many requests it applies to; -1 until cleared

    nlohmann::ordered_json toJson() const;
    // Reads {"path","delayMs","status","body","drop","times"}; sets error otherwise.
    static std::optional<Fault> fromJson(const nlohmann::ordered_json &json, std::string &error);
};

// Faults per path for tests: delay, HTTP status, broken body, dropped connection.
class FaultInjector {
public:
    void set(Fault fault);
    bool clear(const std::string &path);
    void clearAll();
    nlohmann::ordered_json list() const;
    // The fault for a request on this path, counting it as used.
    std::optional<Fault> take(const std::string &path);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Fault> m_faults;
};
