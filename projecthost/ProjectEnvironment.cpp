// "VQPROJECT": fields cut without hidden state, the host window's handle read with range checks.
#include "projecthost/ProjectEnvironment.h"

#include <cctype>
#include <cstdlib>

CVqProjectEnvironment CVqProjectEnvironment::Read() {
    return CVqProjectEnvironment(std::getenv("VQPROJECT"));
}

CVqProjectEnvironment::CVqProjectEnvironment(const char* value) {
    if (!value) return;
    const CString text(value);
    int position = 0;
    for (;;) {
        // Tokenize skips empty tokens: "a&&b" gives two fields.
        const CString field = text.Tokenize("&", position);
        if (position < 0) break;
        m_fields.push_back(field);
    }
}

CString CVqProjectEnvironment::GetField(int number) const {
    if (number < 1 || number > GetFieldCount()) return CString();
    return m_fields[size_t(number - 1)];
}

HWND CVqProjectEnvironment::GetHostWindow() const {
    DWORD handle = 0;
    // A handle longer than 32 bits is refused in ParseHandle, so the cast to a pointer-sized
    // integer never loses digits.
    if (GetFieldCount() < 4 || !ParseHandle(GetField(4).GetString(), handle)) return 0;
    return reinterpret_cast<HWND>(std::uintptr_t(handle));
}

bool CVqProjectEnvironment::ParseHandle(const char* text, DWORD& value) {
    if (!text) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (std::isspace(*p)) ++p;
    // "0x" is skipped only when a hex digit follows. "0x" alone reads as "0", stops at the 'x' and
    // is refused as zero.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(p[2])) p += 2;
    if (!std::isxdigit(*p)) return false;
    std::uint64_t number = 0;
    for (; std::isxdigit(*p); ++p) {
        const int digit = std::isdigit(*p) ? *p - '0' : std::tolower(*p) - 'a' + 10;
        number = number * 16 + std::uint64_t(digit);
        // Checked after each digit: the number before the multiply is at most 0xFFFFFFFF, so the
        // 64-bit product cannot overflow.
        if (number > 0xFFFFFFFFu) return false;
    }
    if (number == 0) return false;
    value = DWORD(number);
    return true;
}
