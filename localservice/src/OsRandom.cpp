/*
 * Draws bytes from the kernel with getrandom and writes them as hexadecimal or decimal text; both
 * functions go through fill, which throws rather than return partly filled data.
 */
#include "OsRandom.h"

#include <cerrno>
#include <stdexcept>
#include <vector>

#include <sys/random.h>

namespace {

void fill(unsigned char *out, size_t size)
{
    while (size > 0) {
        const ssize_t got = ::getrandom(out, size, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("getrandom failed");
        }
        // getrandom may deliver fewer bytes than asked, so the loop goes on with the rest; an
        // interrupting signal only means another try.
        out += got;
        size -= size_t(got);
    }
}

} // namespace

namespace OsRandom {

std::string hex(size_t bytes)
{
    static const char digitsOf[] = "0123456789abcdef";
    std::vector<unsigned char> raw(bytes);
    fill(raw.data(), raw.size());
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char b : raw) {
        out += digitsOf[b >> 4];
        out += digitsOf[b & 15];
    }
    return out;
}

std::string digits(size_t count)
{
    std::string out;
    out.reserve(count);
    while (out.size() < count) {
        unsigned char b = 0;
        fill(&b, 1);
        if (b < 250) // 250 = 25 * 10: no digit is likelier than another
            out += char('0' + b % 10);
    }
    return out;
}

} // namespace OsRandom
