// Days of the proleptic Gregorian calendar and the data files' date and time texts.
#include "platform/CivilDate.h"

#include <climits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The magnitude of the digits from `first` to `last` as strtol takes it: at most `limit`.
unsigned long Saturated(const char* first, const char* last, unsigned long limit) {
    unsigned long magnitude = 0;
    for (const char* d = first; d < last; ++d) {
        const unsigned long digit = static_cast<unsigned long>(*d - '0');
        if (magnitude > (limit - digit) / 10) return limit;
        magnitude = magnitude * 10 + digit;
    }
    return magnitude;
}

// One number as scanf's "%d" reads it: blanks skipped, an optional sign, at least one digit. A
// number past the range of long becomes the nearest long, and the int keeps the long's low bits,
// as the C library stores it. The character after the number, or null when there is none.
const char* ReadNumber(const char* p, int* number) {
    while (IsBlank(*p)) ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    unsigned long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        magnitude = magnitude * 10 + static_cast<unsigned long>(*p - '0');
    if (p == digits) return nullptr;
    // Up to 18 digits always fit; a longer number is taken again, digit by digit.
    if (p - digits > 18)
        magnitude = Saturated(digits, p,
                              negative ? static_cast<unsigned long>(LONG_MAX) + 1
                                       : static_cast<unsigned long>(LONG_MAX));
    const unsigned long bits = negative ? 0ul - magnitude : magnitude;
    *number = static_cast<int>(static_cast<unsigned int>(bits));
    return p;
}

}  // namespace

bool VqReadNumberTriple(const char* text, char separator, int numbers[3]) {
    if (!text) return false;
    const char* p = text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && *p++ != separator) return false;
        p = ReadNumber(p, &numbers[i]);
        if (!p) return false;
    }
    return *p == '\0';
}

std::int64_t VqDaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void VqCivilFromDays(std::int64_t z, std::int64_t* year, int* month, int* day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *year = y + (*month <= 2);
}

bool VqIsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int VqDaysInMonth(std::int64_t year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && VqIsLeapYear(year) ? 29 : kDays[month - 1];
}

bool VqReadFixedForm(const std::string& text, char separator, int numbers[3]) {
    // "DDDD-DD-DD" or "DD:DD:DD": the first part is four digits in a date, two in a time.
    const std::size_t first = separator == '-' ? 4 : 2;
    if (text.size() != first + 6) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool sign = i == first || i == first + 3;
        if (sign ? text[i] != separator : (text[i] < '0' || text[i] > '9')) return false;
    }
    return VqReadNumberTriple(text.c_str(), separator, numbers);
}
