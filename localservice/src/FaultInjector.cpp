/*
 * Holds one fault per path key behind a mutex, so faults can be changed while requests are being
 * served. A request calls take, which picks the matching fault, returns a copy and uses up one of
 * its remaining times.
 */
#include "FaultInjector.h"

void FaultInjector::set(Fault fault)
{
    std::lock_guard lock(m_mutex);
    // std::move is only a cast, so the key is read from fault.path before the assignment moves the
    // contents. An earlier fault with the same key is replaced, count included.
    m_faults[fault.path] = std::move(fault);
}

bool FaultInjector::clear(const std::string &path)
{
    std::lock_guard lock(m_mutex);
    return m_faults.erase(path) > 0;
}

void FaultInjector::clearAll()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

nlohmann::ordered_json FaultInjector::list() const
{
    std::lock_guard lock(m_mutex);
    auto out = nlohmann::ordered_json::array();
    for (const auto &[path, fault] : m_faults)
        out.push_back(fault.toJson());
    return out;
}

std::optional<Fault> FaultInjector::take(const std::string &path)
{
    std::lock_guard lock(m_mutex);
    auto found = m_faults.end();
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        const auto &key = it->first;
        bool prefix = key.size() > 1 && key.back() == '*'
                      && path.compare(0, key.size() - 1, key, 0, key.size() - 1) == 0;
        if (key == path) {
            found = it;
            break;
        }
        if (prefix && found == m_faults.end())
            found = it;
    }
    if (found == m_faults.end())
        return std::nullopt;
    Fault fault = found->second;
    // A count of 2 drops to 1, and the next use removes the entry; -1 is not counted down. The
    // copy above still carries the count from before this use.
    if (found->second.times > 0 && --found->second.times == 0)
        m_faults.erase(found);
    return fault;
}
