/*
 * Converts channel values to and from bytes, a value being a type byte followed by its payload, if
 * it has one. Encoding walks the value recursively through writeValue() into a growing buffer;
 * decoding makes the same walk in readValue(), which stops at the first malformed part and leaves
 * the reason in the reader. The two walks must stay mirror images: a change to a tag, a size or
 * the padding on one side needs the same change on the other. The method codec calls them directly
 * to place several values in one buffer.
 */
#include "StandardMessageCodec.h"

#include "ByteStreams.h"

namespace {
// These numbers go on the wire, so both ends must agree on them. A number not listed, such as 5 or
// 9, ends in the default case of readValue() as an error.
enum Type : uint8_t {
    kNull = 0,
    kTrue = 1,
    kFalse = 2,
    kInt32 = 3,
    kInt64 = 4,
    kFloat64 = 6,
    kString = 7,
    kBytes = 8,
    kList = 12,
    kMap = 13,
};
} // namespace

const StandardMessageCodec &StandardMessageCodec::instance()
{
    static const StandardMessageCodec codec;
    return codec;
}

EncodableBytes StandardMessageCodec::encodeMessage(const EncodableValue &value) const
{
    EncodableBytes out;
    ByteWriter writer(out);
    writeValue(writer, value);
    return out;
}

DecodeResult StandardMessageCodec::decodeMessage(const EncodableBytes &bytes) const
{
    if (bytes.empty())
        return {EncodableValue(), {}};
    ByteReader reader(bytes.data(), bytes.size());
    EncodableValue value;
    if (!readValue(reader, value))
        return {std::nullopt, reader.error()};
    // A message holds exactly one value, so leftover bytes reject it even though the value itself
    // was read.
    if (!reader.atEnd())
        return {std::nullopt, "trailing bytes after value"};
    return {std::move(value), {}};
}

void StandardMessageCodec::writeValue(ByteWriter &writer, const EncodableValue &value) const
{
    std::visit(
        [&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                writer.writeByte(kNull);
            } else if constexpr (std::is_same_v<T, bool>) {
                // A bool has no payload: true is the single byte 1 and false the single byte 2.
                writer.writeByte(v ? kTrue : kFalse);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                writer.writeByte(kInt32);
                writer.writeScalar(v);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                // The two integer widths have tags of their own, so a number comes back from
                // decoding with the width it had.
                writer.writeByte(kInt64);
                writer.writeScalar(v);
            } else if constexpr (std::is_same_v<T, double>) {
                writer.writeByte(kFloat64);
                // The padding goes between the type byte and the number; the reader has to skip
                // the same amount before it takes the number.
                writer.writeAlignment(8);
                writer.writeScalar(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                writer.writeByte(kString);
                writer.writeSize(v.size());
                writer.writeBytes(v.data(), v.size());
            } else if constexpr (std::is_same_v<T, EncodableBytes>) {
                writer.writeByte(kBytes);
                writer.writeSize(v.size());
                writer.writeBytes(v.data(), v.size());
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                writer.writeByte(kList);
                writer.writeSize(v.size());
                for (const auto &item : v)
                    writeValue(writer, item);
            } else if constexpr (std::is_same_v<T, EncodableMap>) {
                writer.writeByte(kMap);
                // The size counts pairs, not values: a map of 3 entries is followed by 6 values,
                // each key before its item.
                writer.writeSize(v.size());
                for (const auto &[key, item] : v) {
                    writeValue(writer, key);
                    writeValue(writer, item);
                }
            }
        },
        static_cast<const EncodableVariant &>(value));
}

namespace {
// Each element takes at least one byte, so a count above the remaining bytes
// is malformed; checking first avoids huge allocations from bad sizes.
bool checkCount(ByteReader &reader, size_t count)
{
    // With 3 bytes left, a count of 4 fails here and a count of 3 goes on. A map's pairs take at
    // least two bytes each, so for maps this is a looser bound and the reads of the items catch
    // the rest.
    if (count > reader.remaining())
        return reader.fail("size past the end of message");
    return true;
}

bool readBlob(ByteReader &reader, std::vector<uint8_t> &out)
{
    size_t size = 0;
    if (!reader.readSize(size) || !checkCount(reader, size))
        return false;
    out.resize(size);
    return reader.readBytes(out.data(), size);
}
} // namespace

// The output is assigned only after a case has read its whole payload, so a failure at any depth
// leaves the caller's value as it was.
bool StandardMessageCodec::readValue(ByteReader &reader, EncodableValue &out, int depth) const
{
    // The outermost value has depth 0, so a value inside 64 nested lists is still read and one
    // inside 65 fails. This bounds the recursion that input can cause.
    if (depth > kMaxDepth)
        return reader.fail("nesting too deep");
    uint8_t type = 0;
    if (!reader.readByte(type))
        return false;
    switch (type) {
    case kNull:
        out = std::monostate{};
        return true;
    case kTrue:
    case kFalse:
        out = (type == kTrue);
        return true;
    case kInt32: {
        int32_t v = 0;
        if (!reader.readScalar(v))
            return false;
        out = v;
        return true;
    }
    case kInt64: {
        int64_t v = 0;
        if (!reader.readScalar(v))
            return false;
        out = v;
        return true;
    }
    case kFloat64: {
        double v = 0;
        if (!reader.readAlignment(8) || !reader.readScalar(v))
            return false;
        out = v;
        return true;
    }
    case kString: {
        std::vector<uint8_t> raw;
        if (!readBlob(reader, raw))
            return false;
        out = std::string(raw.begin(), raw.end());
        return true;
    }
    case kBytes: {
        EncodableBytes raw;
        if (!readBlob(reader, raw))
            return false;
        out = std::move(raw);
        return true;
    }
    case kList: {
        size_t count = 0;
        if (!reader.readSize(count) || !checkCount(reader, count))
            return false;
        EncodableList list;
        list.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            EncodableValue item;
            if (!readValue(reader, item, depth + 1))
                return false;
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    }
    case kMap: {
        size_t count = 0;
        if (!reader.readSize(count) || !checkCount(reader, count))
            return false;
        EncodableMap map;
        for (size_t i = 0; i < count; ++i) {
            EncodableValue key, item;
            if (!readValue(reader, key, depth + 1) || !readValue(reader, item, depth + 1))
                return false;
            // When a key repeats, the later item replaces the earlier one, so the map can end up
            // smaller than the count.
            map.insert_or_assign(std::move(key), std::move(item));
        }
        out = std::move(map);
        return true;
    }
    default:
        return reader.fail("unknown type byte " + std::to_string(type));
    }
}
