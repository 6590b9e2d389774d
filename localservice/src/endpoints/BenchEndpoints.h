#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// A tab page rendered as a plain web page (same covers, texts and grid as the
// client draws), for the benchmark's browser anchor:
//   GET /bench/tab.html[?code=BLOCK_INDEX]   (default: the first tab)
class BenchEndpoints {
public:
    explicit BenchEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

private:
    std::string tabPage(const std::string &code) const;

    ServiceContext &m_ctx;
};
