// Where a valid UTF-8 sequence starts: one check for the decoder and for the writers that
// replace what is not UTF-8. Inline and in no library, so that code that links nothing of the
// component (the tools' reports) shares it.
#pragma once

#include <cstddef>

/// Length of the valid UTF-8 sequence at `p` (before `end`), 0 when none starts there: an
/// overlong form, a surrogate or a code point past U+10FFFF is no valid sequence.
inline std::size_t VqUtf8SequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned lead = *p;
    if (lead < 0x80) return 1;
    const std::size_t length = (lead >> 5) == 6    ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || static_cast<std::size_t>(end - p) < length) return 0;
    unsigned code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    static constexpr unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)
               ? length
               : 0;
}
