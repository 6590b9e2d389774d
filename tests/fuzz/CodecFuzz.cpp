// The channel codec's decoder: malformed bytes are an error, never a crash
// or an over-read; what decodes encodes to bytes that decode and encode to
// the same bytes again (bytes, not values: NaN is not equal to itself).
#include "StandardMessageCodec.h"
#include "StandardMethodCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const EncodableBytes bytes(data, data + size);
    const auto &codec = StandardMessageCodec::instance();
    const DecodeResult decoded = codec.decodeMessage(bytes);
    if (decoded.ok()) {
        const EncodableBytes encoded = codec.encodeMessage(*decoded.value);
        const DecodeResult again = codec.decodeMessage(encoded);
        if (!again.ok() || codec.encodeMessage(*again.value) != encoded)
            std::abort();
    }
    StandardMethodCodec::instance().decodeMethodCall(bytes);
    StandardMethodCodec::instance().decodeEnvelope(bytes);
    return 0;
}
