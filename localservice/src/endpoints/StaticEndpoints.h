#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

#include <filesystem>
#include <string>

// Media with byte ranges, the statistics beacon, the development page and
// the stand-in web pages (mall, membership, download, agreements).
class StaticEndpoints {
public:
    StaticEndpoints(ServiceContext &ctx, std::filesystem::path dataDir);
    void addTo(RouteTable &table);

    // Serves `file` with byte ranges and an entity tag (If-Range honoured),
    // at most `rate` bytes per second when `rate` > 0.
    static void serveFile(const httplib::Request &req, const std::filesystem::path &file,
                          const std::string &mime, httplib::Response &res, long long rate = 0);

private:
    void sendDataFile(const std::string &name, httplib::Response &res) const;
    static void webPage(const httplib::Request &req, httplib::Response &res);

    ServiceContext &m_ctx;
    std::filesystem::path m_dataDir;
};
