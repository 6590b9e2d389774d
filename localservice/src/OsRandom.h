#pragma once

#include <cstddef>
#include <string>

// Secrets (tokens, SMS and scan codes) from the operating system's random
// source, never from a seeded generator.
namespace OsRandom {

// `bytes` random bytes written as 2 * bytes lower-case hexadecimal digits.
std::string hex(size_t bytes);
// `count` random decimal digits, each uniform.
std::string digits(size_t count);

} // namespace OsRandom
