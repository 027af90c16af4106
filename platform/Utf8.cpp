// UTF-8 text as code points.
#include "platform/Utf8.h"

#include "platform/Utf8Sequence.h"

std::u32string VqDecodeUtf8(const std::string& text) {
    std::u32string out;
    // Each byte yields at most one code point, so the byte count bounds the result.
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const std::size_t length = VqUtf8SequenceLength(p, end);
        if (length == 0) {
            // Taken as Latin-1: nothing lost.
            out += char32_t(*p++);
            continue;
        }
        // Indexed by sequence length, the lead byte's payload bits: C3 A9 gives 0x03, then (0x03
        // << 6) | 0x29 = 0xE9.
        static constexpr unsigned kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        unsigned code = *p & kLeadBits[length];
        for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (p[i] & 0x3F);
        out += char32_t(code);
        p += length;
    }
    return out;
}
