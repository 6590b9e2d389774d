/*
 * Checks the binary codec for messages, and the method calls and envelopes built on it, from three
 * sides: values must survive encoding and decoding, the bytes must match a fixed layout, and
 * broken input must give an error. The layout checks are needed besides the round trips, since an
 * encoder and decoder that shared the same mistake would still agree with each other.
 */
#include "StandardMessageCodec.h"
#include "StandardMethodCodec.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
const auto &codec = StandardMessageCodec::instance();

// A failed decode is recorded as a test failure and a null value is returned, so the empty
// optional is never dereferenced. That also keeps the null row honest: its comparison would
// succeed, but the failure recorded here remains.
EncodableValue roundTrip(const EncodableValue &v)
{
    auto decoded = codec.decodeMessage(codec.encodeMessage(v));
    EXPECT_TRUE(decoded.ok()) << decoded.error;
    return decoded.value.value_or(EncodableValue());
}
} // namespace

TEST(Codec, RoundTripsEveryType)
{
    // The string lengths cover each form of the size field: 0 fits in one byte, 300 needs a
    // uint16, and 70000 is past the uint16 limit of 65535.
    const std::vector<EncodableValue> values = {
        EncodableValue(),
        EncodableValue(true),
        EncodableValue(false),
        EncodableValue(int32_t(-7)),
        EncodableValue(std::numeric_limits<int32_t>::max()),
        EncodableValue(int64_t(1) << 40),
        EncodableValue(3.25),
        EncodableValue(std::string("祖尔玛 hello")),
        EncodableValue(std::string(300, 'x')),    // 254 + uint16 size
        EncodableValue(std::string(70000, 'y')),  // 255 + uint32 size
        EncodableValue(EncodableBytes{0, 1, 2, 255}),
        EncodableValue(EncodableBytes{}),
        EncodableValue(std::string()),
        EncodableValue(EncodableList{1, "two", EncodableList{3.5}}),
        EncodableValue(EncodableMap{{"a", 1}, {"b", EncodableMap{{"c", EncodableValue()}}}, {int32_t(5), "five"}}),
    };
    for (const auto &v : values)
        EXPECT_EQ(roundTrip(v), v) << v.debugString().substr(0, 40);
}

TEST(Codec, WireFormatMatchesTheLayout)
{
    // int32 7: type 3 + little-endian value
    EXPECT_EQ(codec.encodeMessage(int32_t(7)), (EncodableBytes{3, 7, 0, 0, 0}));
    // string "hi": type 7, size 2, bytes
    EXPECT_EQ(codec.encodeMessage("hi"), (EncodableBytes{7, 2, 'h', 'i'}));
    // double after a list header is aligned to 8 from the message start
    auto bytes = codec.encodeMessage(EncodableList{1.0});
    // Type, count and element type take 3 bytes, padding 5 and the double 8, which makes 16.
    // ASSERT stops here on a shorter result, before the indexing below.
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(bytes[0], 12);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 6);
    EXPECT_EQ(bytes[3], 0); // padding up to offset 8
    // 300-byte size: 254 then uint16
    auto longString = codec.encodeMessage(std::string(300, 'a'));
    EXPECT_EQ(longString[1], 254);
    // The low byte comes first: 300 is stored as 44, 1, and 44 + 1 * 256 gives 300 again.
    EXPECT_EQ(longString[2] | (longString[3] << 8), 300);
}

TEST(Codec, MalformedBytesAreReportedNotRead)
{
    // Builds 10000 lists, each holding the next, with a null in the innermost. The bytes are
    // complete, so depth alone is the reason to refuse them; decoding by unbounded recursion could
    // exhaust the stack.
    EncodableBytes deep;
    for (int i = 0; i < 10000; ++i) {
        deep.push_back(12);
        deep.push_back(1);
    }
    deep.push_back(0);
    // The size rows claim far more than is there: 0xff 0xff announces 65535 bytes with one left,
    // and ff ff ff 7f announces 2147483647 with none. In the trailing row the first 0 is already a
    // whole null, so the second must be refused as left over.
    const std::vector<std::pair<const char *, EncodableBytes>> cases = {
        {"truncated int32", {3, 1, 2}},
        {"truncated int64", {4, 1, 2, 3, 4, 5}},
        {"truncated double", {6, 0, 0}},
        {"unknown type byte", {9}},
        {"type byte 5", {5, 0}},
        {"string size past end", {7, 10, 'a'}},
        {"uint16 size past end", {7, 254, 0xff, 0xff, 'a'}},
        {"uint32 size past end", {8, 255, 0xff, 0xff, 0xff, 0x7f}},
        {"truncated uint16 size", {7, 254, 1}},
        {"list count past end", {12, 200, 0}},
        {"map missing value", {13, 1, 7, 1, 'k'}},
        {"trailing bytes", {0, 0}},
        {"deep nesting", deep},
    };
    for (const auto &[name, bytes] : cases) {
        auto result = codec.decodeMessage(bytes);
        EXPECT_FALSE(result.ok()) << name;
        EXPECT_FALSE(result.error.empty()) << name;
    }
}

TEST(MethodCodec, CallsAndEnvelopes)
{
    const auto &methods = StandardMethodCodec::instance();
    MethodCall call{"getPlatformVersion", EncodableMap{{"x", 1}}};
    auto decoded = methods.decodeMethodCall(methods.encodeMethodCall(call));
    // ASSERT, because the next lines dereference the optional.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->method, "getPlatformVersion");
    EXPECT_EQ(decoded->arguments, call.arguments);

    auto ok = methods.decodeEnvelope(methods.encodeSuccessEnvelope("done"));
    EXPECT_EQ(ok.kind, MethodEnvelope::Kind::Success);
    EXPECT_EQ(ok.result, EncodableValue("done"));

    auto err = methods.decodeEnvelope(methods.encodeErrorEnvelope("E1", "bad", int32_t(3)));
    EXPECT_EQ(err.kind, MethodEnvelope::Kind::Error);
    EXPECT_EQ(err.errorCode, "E1");
    EXPECT_EQ(err.errorMessage, "bad");
    EXPECT_EQ(err.errorDetails, EncodableValue(int32_t(3)));

    // An empty reply is how "not implemented" is told from a success that carries null, which
    // still has bytes.
    EXPECT_EQ(methods.decodeEnvelope({}).kind, MethodEnvelope::Kind::NotImplemented);
    EXPECT_EQ(methods.decodeEnvelope({2, 0}).kind, MethodEnvelope::Kind::Malformed);
    // The leading 1 marks an error, but its code is the int32 1 where a string belongs; the two
    // nulls after it are valid.
    EXPECT_EQ(methods.decodeEnvelope({1, 3, 1, 0, 0, 0, 0, 0}).kind, MethodEnvelope::Kind::Malformed);
    std::string why;
    EXPECT_FALSE(methods.decodeMethodCall({3, 1, 0, 0, 0, 0}, &why)); // name not a string
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(methods.decodeMethodCall({7, 1, 'm'})); // arguments missing
}
