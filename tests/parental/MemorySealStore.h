#pragma once

#include "SealStore.h"

// A keychain in memory that outlives the guards a test restarts. `reachable`
// false answers as a store that cannot be read.
class MemorySealStore : public SealStore
{
public:
    std::optional<ParentalSeal> stored;
    bool reachable = true;
    int writes = 0;

    void read(ReadDone done) override { done(reachable ? SealReply{true, stored} : SealReply{}); }
    void write(const ParentalSeal &seal) override
    {
        ++writes;
        if (reachable)
            stored = seal;
    }
};
