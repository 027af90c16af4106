// Text comparison for sorting lists the way the user's language sorts, without regard to case.
#pragma once

#include <locale.h>

#include <string>

#include "platform/CString.h"

/// `text` (UTF-8; a byte that is not part of a valid sequence stands for itself) in lower case,
/// one wide character per code point. Case is folded by Unicode's simple lower-case mapping.
std::wstring VqFoldCase(const CString& text);

/// Compares texts by the collation of the user's locale (LC_ALL, LC_COLLATE or LANG; code point
/// order when none is set or the locale is not installed), ignoring case: "a" < "B" < "c", and
/// "Ä" equals "ä".
class CNoCaseCollator {
public:
    CNoCaseCollator();
    ~CNoCaseCollator();
    CNoCaseCollator(const CNoCaseCollator&) = delete;
    CNoCaseCollator& operator=(const CNoCaseCollator&) = delete;

    /// A key whose plain order (std::wstring's <) is the collation order of `text`.
    std::wstring SortKey(const CString& text) const;
    /// Negative, 0 or positive as `a` sorts before, with or after `b`.
    int Compare(const CString& a, const CString& b) const;

private:
    locale_t m_collate = nullptr;
};
