/*
 * Turns the command line into the fields of Settings and fills in the folders that were not given.
 * parse() goes through the arguments in order, so a repeated option overrides the earlier one, and
 * it stops at the first bad one with an error text. The default paths are worked out only after
 * the loop, from environment variables or from the cache folder. After an error some fields may
 * already be changed, so the settings should not be used.
 */
#include "Settings.h"

#include <cstdlib>

namespace {

// Tries XDG_CACHE_HOME, then HOME, then the system's temporary folder. A variable that is set but
// empty counts as not set.
std::filesystem::path defaultCacheDir()
{
    if (const char *xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "zurma-localservice";
    if (const char *home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "zurma-localservice";
    return std::filesystem::temp_directory_path() / "zurma-localservice";
}

std::filesystem::path defaultDataDir()
{
    if (const char *env = std::getenv("ZURMA_LOCALSERVICE_DATA"); env && *env)
        return env;
    // A path fixed when the program is built, used when the environment names no data folder.
    return ZURMA_LS_SOURCE_DATA_DIR;
}

bool parsePort(const std::string &text, int &port)
{
    // Five digits at most, so std::stoi cannot overflow. "70000" passes this test and is turned
    // down by the range check at the end.
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    port = std::stoi(text);
    return port <= 65535;
}

bool parseRate(const std::string &text, long long &rate)
{
    // Twelve digits at most, so the largest rate is 999999999999, which fits a long long.
    if (text.empty() || text.size() > 12)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    rate = std::stoll(text);
    return true;
}

} // namespace

std::optional<std::string> Settings::parse(const std::vector<std::string> &args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        std::string key = args[i];
        std::string value;
        bool hasValue = false;
        // Splits at the first '=' only, so "--salt=a=b" gives the value "a=b".
        if (auto eq = key.find('='); eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
            hasValue = true;
        }
        // Takes the value after '=' if there was one, otherwise the next argument. Moving i on
        // keeps the loop from reading that value as an option. It returns false when the arguments
        // have run out.
        auto needValue = [&]() -> bool {
            if (hasValue)
                return true;
            if (i + 1 >= args.size())
                return false;
            value = args[++i];
            return true;
        };
        if (key == "--port") {
            // "--port=" counts as having a value, and parsePort() then refuses the empty text.
            if (!needValue() || !parsePort(value, port))
                return "--port needs a number from 0 to 65535";
        } else if (key == "--salt") {
            if (!needValue() || value.empty())
                return "--salt needs a value";
            salt = value;
        } else if (key == "--db") {
            if (!needValue() || value.empty())
                return "--db needs a path";
            dbPath = value;
        } else if (key == "--cache-dir") {
            if (!needValue() || value.empty())
                return "--cache-dir needs a path";
            cacheDir = value;
        } else if (key == "--media-dir") {
            if (!needValue() || value.empty())
                return "--media-dir needs a path";
            mediaDir = value;
        } else if (key == "--data-dir") {
            if (!needValue() || value.empty())
                return "--data-dir needs a path";
            dataDir = value;
        } else if (key == "--route-host") {
            if (!needValue() || value.empty())
                return "--route-host needs a value";
            routeHost = value;
        } else if (key == "--media-rate") {
            if (!needValue() || !parseRate(value, mediaRate))
                return "--media-rate needs a number of bytes per second (0: no limit)";
        } else if (key == "--no-sign-check") {
            checkSign = false;
        } else if (key == "--exit-with-parent") {
            exitWithParent = true;
        } else if (key == "--quiet") {
            quiet = true;
        } else {
            return "unknown option " + key;
        }
    }
    // The cache folder must be settled first, since the next two defaults lie inside it: with
    // "--cache-dir /tmp/x" alone they become /tmp/x/service.db and /tmp/x/media.
    if (cacheDir.empty())
        cacheDir = defaultCacheDir();
    if (dbPath.empty())
        dbPath = cacheDir / "service.db";
    if (mediaDir.empty())
        mediaDir = cacheDir / "media";
    if (dataDir.empty())
        dataDir = defaultDataDir();
    return std::nullopt;
}

std::string Settings::usage()
{
    return "usage: zurma-localservice [--port N] [--salt TEXT] [--db FILE] [--cache-dir DIR]\n"
           "                          [--media-dir DIR] [--data-dir DIR] [--route-host HOST]\n"
           "                          [--media-rate BYTES]\n"
           "                          [--no-sign-check] [--quiet] [--exit-with-parent]\n"
           "  --port 0 picks a free port; the first output line names it.\n"
           "  --media-rate limits each media answer to BYTES per second (default: no limit).\n";
}
