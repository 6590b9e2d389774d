#pragma once

#include "EncodableValue.h"

#include <optional>
#include <string>

class ByteReader;
class ByteWriter;

// Outcome of decoding: a value, or an error text when the bytes are malformed.
struct DecodeResult
{
    std::optional<EncodableValue> value;
    std::string error;

    bool ok() const { return value.has_value(); }
};

// The standard binary encoding of channel values (little-endian):
// one type byte, then the value; see the project design notes for sizes.
class StandardMessageCodec
{
public:
    static const StandardMessageCodec &instance();

    EncodableBytes encodeMessage(const EncodableValue &value) const;
    // Empty input decodes to null, as an empty reply carries no value.
    DecodeResult decodeMessage(const EncodableBytes &bytes) const;

    void writeValue(ByteWriter &writer, const EncodableValue &value) const;
    // Reads one value; returns false and sets the reader's error on malformed input.
    bool readValue(ByteReader &reader, EncodableValue &out, int depth = 0) const;

    static constexpr int kMaxDepth = 64;
};
