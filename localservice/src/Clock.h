#pragma once

#include <string>

// Local wall-clock texts in the forms the service writes.
class Clock {
public:
    static std::string now();                 // yyyy-MM-dd HH:mm:ss
    static std::string today();               // yyyy-MM-dd
    static std::string dayOffset(int days);   // today + days, yyyy-MM-dd
    static std::string yearsFromNow(int years);
    static long long epochMs();
    static long long epochSeconds();
    static int weekdayIndex();                // Monday 0 ... Sunday 6
    static long long dayStartMs(const std::string &day);  // -1 when not a date
};
