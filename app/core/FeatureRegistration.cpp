/*
 * Remembers each function by its address, runs it when first seen and registers it for later
 * resets.
 */
#include "core/FeatureRegistration.h"

#include "core/ResetRegistry.h"

#include <set>

void FeatureRegistration::once(void (*registerRows)())
{
    static std::set<void (*)()> done;
    if (!done.insert(registerRows).second)
        return;
    registerRows();
    ResetRegistry::add(registerRows);
}
