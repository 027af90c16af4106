// Case folding with a UTF-8 character classification and collation with the user's locale.
#include "projecthost/NoCaseCollator.h"

#include <wchar.h>
#include <wctype.h>

#include <vector>

#include "platform/Utf8.h"

namespace {

/// Character classes of Unicode for case folding, whatever the user's locale: C.UTF-8.
locale_t FoldingLocale() {
    static const locale_t folding = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", locale_t(0));
    }();
    return folding;
}

/// The text's characters as wide characters (a byte that starts no valid UTF-8 sequence as the
/// character of its value).
std::wstring Decode(const std::string& text) {
    const std::u32string code = VqDecodeUtf8(text);
    return std::wstring(code.begin(), code.end());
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
