// Case folding with a UTF-8 character classification and collation with the user's locale.
#include "projecthost/NoCaseCollator.h"

#include <wchar.h>
#include <wctype.h>

#include <vector>

namespace {

/// Character classes of Unicode for case folding, whatever the user's locale: C.UTF-8.
locale_t FoldingLocale() {
    static const locale_t folding = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", locale_t(0));
    }();
    return folding;
}

/// Decodes UTF-8; a byte that starts no valid sequence is taken as the code point of its value.
std::wstring Decode(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned lead = *p;
        int length = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 0;
        unsigned code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool valid = length > 0 && end - p >= length;
        for (int i = 1; valid && i < length; ++i) {
            valid = (p[i] & 0xC0) == 0x80;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if (valid && length > 1) {
            static const unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
            valid =
                code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        }
        if (!valid) {
            out += wchar_t(lead);
            ++p;
        } else {
            out += wchar_t(code);
            p += length;
        }
    }
    return out;
}

}  // namespace

std::wstring VqFoldCase(const CString& text) {
    std::wstring folded = Decode(text.str());
    const locale_t folding = FoldingLocale();
    for (wchar_t& c : folded) c = wchar_t(towlower_l(wint_t(c), folding));
    return folded;
}

CNoCaseCollator::CNoCaseCollator() {
    m_collate = newlocale(LC_COLLATE_MASK, "", locale_t(0));
    if (!m_collate) m_collate = newlocale(LC_COLLATE_MASK, "C.UTF-8", locale_t(0));
    if (!m_collate) m_collate = newlocale(LC_COLLATE_MASK, "C", locale_t(0));
}

CNoCaseCollator::~CNoCaseCollator() {
    if (m_collate) freelocale(m_collate);
}

std::wstring CNoCaseCollator::SortKey(const CString& text) const {
    std::wstring folded = VqFoldCase(text);
    // A zero character would end the text for the C library: it sorts as the lowest character.
    for (wchar_t& c : folded)
        if (c == 0) c = 1;
    if (!m_collate) return folded;
    std::vector<wchar_t> key(folded.size() * 4 + 16);
    size_t needed = wcsxfrm_l(key.data(), folded.c_str(), key.size(), m_collate);
    if (needed >= key.size()) {
        key.resize(needed + 1);
        needed = wcsxfrm_l(key.data(), folded.c_str(), key.size(), m_collate);
    }
    return std::wstring(key.data(), needed);
}

int CNoCaseCollator::Compare(const CString& a, const CString& b) const {
    return SortKey(a).compare(SortKey(b));
}
