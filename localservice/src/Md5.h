#pragma once

#include <string>
#include <string_view>

// MD5 digest (RFC 1321) as 32 lower-case hexadecimal digits.
class Md5 {
public:
    static std::string hex(std::string_view data);
};
