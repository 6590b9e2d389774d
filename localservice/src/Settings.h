#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Command-line settings of the service.
struct Settings {
    int port = 18080;
    std::string salt = "Zt7#qLm2Vx9!pR4k";
    std::filesystem::path cacheDir;
    std::filesystem::path mediaDir;  // the made pictures and clips; cacheDir/media unless set
    std::filesystem::path dbPath;
    std::filesystem::path dataDir;
    std::string routeHost = "zurmatv.app";
    bool checkSign = true;
    bool quiet = false;
    bool exitWithParent = false;
    // Bytes per second for each /media answer; 0 serves at full speed.
    long long mediaRate = 0;

    // Parses argv; returns an error text for bad input, nothing on success.
    std::optional<std::string> parse(const std::vector<std::string> &args);
    static std::string usage();
};
