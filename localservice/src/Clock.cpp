/*
 * Formats local time as text and converts between calendar days and epoch values. The text
 * functions take a broken-down local time, let mktime normalise any shifted field and hand it to
 * one strftime helper. No state is kept between calls.
 */
#include "Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::tm localNow()
{
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string format(const std::tm &tm, const char *pattern)
{
    char buf[64];
    std::strftime(buf, sizeof buf, pattern, &tm);
    return buf;
}

} // namespace

std::string Clock::now()
{
    return format(localNow(), "%Y-%m-%d %H:%M:%S");
}

std::string Clock::today()
{
    return format(localNow(), "%Y-%m-%d");
}

std::string Clock::dayOffset(int days)
{
    std::tm tm = localNow();
    tm.tm_mday += days;
    // Noon keeps the result on the intended day when a clock change lies in between. The day may
    // run past the month: 31 January plus 1 is day 32, which mktime turns into 1 February.
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    std::mktime(&tm);
    return format(tm, "%Y-%m-%d");
}

std::string Clock::yearsFromNow(int years)
{
    std::tm tm = localNow();
    tm.tm_year += years;
    tm.tm_isdst = -1;
    std::mktime(&tm);
    return format(tm, "%Y-%m-%d %H:%M:%S");
}

long long Clock::epochMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long long Clock::epochSeconds()
{
    return epochMs() / 1000;
}

int Clock::weekdayIndex()
{
    // tm_wday counts from Sunday as 0, so Sunday gives (0 + 6) % 7 = 6 and Monday (1 + 6) % 7 = 0.
    return (localNow().tm_wday + 6) % 7;
}

long long Clock::dayStartMs(const std::string &day)
{
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The final %c matches only if something follows the day, so exactly 3 conversions means the
    // text ended there.
    if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
        return -1;
    if (m < 1 || m > 12 || d < 1 || d > 31)
        return -1;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == -1)
        return -1;
    return static_cast<long long>(t) * 1000;
}
