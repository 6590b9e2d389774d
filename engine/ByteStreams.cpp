/*
 * Implements the variable-length sizes and the padding that writer and reader must treat alike.
 * Sizes below 254 take one byte, while 254 and 255 are markers for a 16-bit or 32-bit size that
 * follows. So 253 takes one byte, 300 takes three and 70000 takes five.
 */
#include "ByteStreams.h"

void ByteWriter::writeSize(size_t size)
{
    if (size < 254) {
        writeByte(static_cast<uint8_t>(size));
    } else if (size <= 0xffff) {
        writeByte(254);
        writeScalar(static_cast<uint16_t>(size));
    } else {
        writeByte(255);
        writeScalar(static_cast<uint32_t>(size));
    }
}

void ByteWriter::writeAlignment(size_t alignment)
{
    while (m_out.size() % alignment != 0)
        writeByte(0);
}

bool ByteReader::readByte(uint8_t &b)
{
    return readBytes(&b, 1);
}

bool ByteReader::readBytes(void *out, size_t n)
{
    // Comparing with remaining() avoids the overflow that m_pos + n could give for a huge n. A
    // failed read leaves the position unchanged.
    if (n > remaining())
        return fail("unexpected end of message");
    if (n > 0) // an empty blob's buffer may be null
        std::memcpy(out, m_data + m_pos, n);
    m_pos += n;
    return true;
}

bool ByteReader::readSize(size_t &size)
{
    uint8_t first = 0;
    if (!readByte(first))
        return false;
    if (first < 254) {
        size = first;
        return true;
    }
    if (first == 254) {
        uint16_t v = 0;
        if (!readScalar(v))
            return false;
        size = v;
        return true;
    }
    uint32_t v = 0;
    if (!readScalar(v))
        return false;
    size = v;
    return true;
}

bool ByteReader::readAlignment(size_t alignment)
{
    size_t mod = m_pos % alignment;
    if (mod == 0)
        return true;
    // At position 13 with alignment 8, mod is 5 and 3 bytes are skipped. Their content is not
    // checked.
    size_t skip = alignment - mod;
    if (skip > remaining())
        return fail("unexpected end of message");
    m_pos += skip;
    return true;
}

bool ByteReader::fail(const std::string &error)
{
    if (m_error.empty())
        m_error = error;
    return false;
}
