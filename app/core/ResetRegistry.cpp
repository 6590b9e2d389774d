/*
 * Collects callbacks in one function-local list, built on first use.
 */
#include "core/ResetRegistry.h"

#include <vector>

namespace {
std::vector<std::function<void()>> &hooks()
{
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void ResetRegistry::add(std::function<void()> hook)
{
    hooks().push_back(std::move(hook));
}

void ResetRegistry::resetAll()
{
    // A hook must not call add(): growing the vector would invalidate this loop.
    for (const auto &hook : hooks())
        hook();
}
