// CString: 8-bit text with the framework's interface, built on std::string.
#pragma once

#include <cstdarg>
#include <string>
#include <utility>

#include "platform/Types.h"

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

class CString {
public:
    CString() = default;
    CString(const char* text) : m_s(text ? text : "") {}
    CString(const char* text, int length);
    CString(const std::string& text) : m_s(text) {}
    /// Takes over the characters of `text` without copying them.
    CString(std::string&& text) : m_s(std::move(text)) {}
    CString(char ch, int repeat = 1);

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }

    operator const char*() const { return m_s.c_str(); }
    const char* GetString() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }

    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }

    CString& operator=(const char* text);
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    /// Ordinal comparison: negative, 0 or positive like strcmp.
    int Compare(const char* text) const;
    /// Comparison ignoring the case of ASCII letters.
    int CompareNoCase(const char* text) const;

    /// printf-style formatting; safe for any length of result.
    void Format(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    /// Formats with a format text loaded from the current resource module.
    void Format(UINT formatId, ...);
    void FormatV(const char* format, va_list args);

    /// Loads text `id` of the current resource module's string table; FALSE (and empty) if absent.
    BOOL LoadString(UINT id);

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();

    /// Token after `start`, split at any of `delims`; `start` becomes -1 after the last.
    CString Tokenize(const char* delims, int& start) const;

private:
    std::string m_s;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);

typedef CString CStringA;

#pragma GCC visibility pop
