// CString: 8-bit text with the framework's interface.
#include "platform/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/ResourceModule.h"

namespace {
// Tests through unsigned char, because std::isspace on a negative char (bytes 0x80 and up where
// char is signed) is undefined; the three Trim methods use it.
bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Pins value into [low, high] so that Left, Mid and Right yield a valid substring for any count or
// start: Clamp(-3, 0, 5) is 0 and Clamp(9, 0, 5) is 5.
int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}
}  // namespace

// Takes at most length characters and stops earlier at a null byte, so ("abc", 10) gives "abc" and
// ("abcdef", 2) gives "ab"; a null text or a length of zero or less leaves the string empty.
CString::CString(const char* text, int length) {
    if (text && length > 0) m_s.assign(text, strnlen(text, static_cast<size_t>(length)));
}

// A repeat of zero or less gives the empty string.
CString::CString(char ch, int repeat) {
    if (repeat > 0) m_s.assign(static_cast<size_t>(repeat), ch);
}

// An index outside 0 to length-1 raises CInvalidArgException instead of reading past the text;
// operator[] goes through here as well.
char CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    return m_s[static_cast<size_t>(index)];
}

CString& CString::operator=(const char* text) {
    // Assigning a pointer into our own text must work, so copy first.
    std::string copy(text ? text : "");
    m_s.swap(copy);
    return *this;
}

CString& CString::operator+=(const CString& text) {
    m_s += text.m_s;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text) m_s += std::string(text);
    return *this;
}

CString& CString::operator+=(char ch) {
    m_s += ch;
    return *this;
}

// Folds strcmp's result to exactly -1, 0 or 1; a null text compares as "", so only an empty
// CString equals null.
int CString::Compare(const char* text) const {
    int r = std::strcmp(m_s.c_str(), text ? text : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Walks both texts byte by byte after tolower; the terminating zero ends the loop, and a shorter
// prefix sorts first because its zero is below any other byte.
int CString::CompareNoCase(const char* text) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_s.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(text ? text : "");
    for (;; ++a, ++b) {
        int ca = std::tolower(*a);
        int cb = std::tolower(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

void CString::FormatV(const char* format, va_list args) {
    if (!format) {
        m_s.clear();
        return;
    }
    // Most texts are short: one pass into a local buffer, a second pass with the exact size
    // only for longer ones, so no length is ever cut off.
    char local[512];
    va_list probe;
    va_copy(probe, args);
    // Formats from a copy, because a va_list can be walked only once and args is still needed for
    // the second pass.
    const int needed = std::vsnprintf(local, sizeof local, format, probe);
    va_end(probe);
    // A negative count is a formatting error; the result is then empty rather than partial.
    if (needed < 0) {
        m_s.clear();
        return;
    }
    if (static_cast<size_t>(needed) < sizeof local) {
        m_s.assign(local, static_cast<size_t>(needed));
        return;
    }
    // vsnprintf's count excludes the terminating zero, so one byte more is allocated: a
    // 600-character result needs 601.
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    m_s.assign(buffer.data(), static_cast<size_t>(needed));
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// The format text comes from the current resource module; when the id is missing, LoadString
// leaves it empty and the result is "".
void CString::Format(UINT formatId, ...) {
    CString format;
    format.LoadString(formatId);
    va_list args;
    va_start(args, formatId);
    FormatV(format.GetString(), args);
    va_end(args);
}

BOOL CString::LoadString(UINT id) {
    const char* text = AfxLoadResourceString(AfxGetResourceHandle(), id);
    if (!text) {
        m_s.clear();
        return FALSE;
    }
    m_s = text;
    return TRUE;
}

// Left(3) of "hello" is "hel", Left(-1) is "" and Left(99) is the whole text.
CString CString::Left(int count) const {
    count = Clamp(count, 0, GetLength());
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

// The start is clamped first so that count is bounded by what remains after it: Mid(3, 10) of
// "hello" is "lo", Mid(7, 1) is "".
CString CString::Mid(int first, int count) const {
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

// The clamp keeps size minus count non-negative: Right(2) of "hello" is "lo", Right(99) the whole
// text.
CString CString::Right(int count) const {
    count = Clamp(count, 0, GetLength());
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

// A start equal to the length gives -1 here, while the substring Find accepts it.
int CString::Find(char ch, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    size_t at = m_s.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
    if (!sub || start < 0 || start > GetLength()) return -1;
    size_t at = m_s.find(sub, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    size_t at = m_s.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_s.size() && IsBlank(m_s[i])) ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    size_t n = m_s.size();
    while (n > 0 && IsBlank(m_s[n - 1])) --n;
    m_s.erase(n);
    return *this;
}

// Skips leading delimiters, returns the run up to the next one and leaves start on that delimiter;
// with "a,,b" and "," the calls give "a" (start 1), "b" (start 4), then "" with start -1. A null
// delims is an empty set, so the rest of the text is one token.
CString CString::Tokenize(const char* delims, int& start) const {
    if (start < 0) return CString();
    std::string d(delims ? delims : "");
    size_t begin = m_s.find_first_not_of(d, static_cast<size_t>(start));
    if (begin == std::string::npos) {
        start = -1;
        return CString();
    }
    size_t end = m_s.find_first_of(d, begin);
    if (end == std::string::npos) end = m_s.size();
    start = static_cast<int>(end);
    return CString(m_s.substr(begin, end - begin));
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.str() + b.str());
}
CString operator+(const CString& a, const char* b) {
    return CString(a.str() + (b ? b : ""));
}
CString operator+(const char* a, const CString& b) {
    return CString((a ? a : "") + b.str());
}
CString operator+(const CString& a, char b) {
    return CString(a.str() + b);
}
bool operator==(const CString& a, const CString& b) {
    return a.str() == b.str();
}
// Goes through Compare, so a null pointer equals only an empty CString.
bool operator==(const CString& a, const char* b) {
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b) {
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
bool operator!=(const CString& a, const char* b) {
    return !(a == b);
}
bool operator!=(const char* a, const CString& b) {
    return !(a == b);
}
bool operator<(const CString& a, const CString& b) {
    return a.str() < b.str();
}
