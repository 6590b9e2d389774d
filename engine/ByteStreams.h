/*
 * Encodes and decodes flat byte messages: the writer appends to a caller's vector, and the reader
 * walks a caller's buffer with a position that never passes its end. Neither owns its memory, so
 * the buffer must outlive both. Alignment is counted from the start of the buffer on both sides.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Append-only byte buffer with the codec's size and alignment rules.
class ByteWriter
{
public:
    explicit ByteWriter(std::vector<uint8_t> &out) : m_out(out) {}

    void writeByte(uint8_t b) { m_out.push_back(b); }
    void writeBytes(const void *data, size_t n)
    {
        auto p = static_cast<const uint8_t *>(data);
        m_out.insert(m_out.end(), p, p + n);
    }
    // Copies the value's bytes as they lie in memory, in the host's byte order, so T must be a
    // plain scalar.
    template<typename T>
    void writeScalar(T v) { writeBytes(&v, sizeof v); }
    void writeSize(size_t size);
    void writeAlignment(size_t alignment);

private:
    std::vector<uint8_t> &m_out;
};

// Bounds-checked reader: every read past the end fails instead of over-reading.
class ByteReader
{
public:
    ByteReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool readByte(uint8_t &b);
    bool readBytes(void *out, size_t n);
    template<typename T>
    bool readScalar(T &v) { return readBytes(&v, sizeof v); }
    bool readSize(size_t &size);
    bool readAlignment(size_t alignment);
    bool atEnd() const { return m_pos == m_size; }
    size_t remaining() const { return m_size - m_pos; }

    // Returns false so that a caller can record the error and leave in one statement; the first
    // error is kept.
    bool fail(const std::string &error);
    const std::string &error() const { return m_error; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
    std::string m_error;
};
