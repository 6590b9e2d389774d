#pragma once

#include "Fault.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>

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
