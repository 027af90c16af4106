// COleDateTime and COleDateTimeSpan on the standard library.
//
// A date is a double of days since 1899-12-30 00:00. For dates before that day the integer part
// counts days backwards while the fraction is still the time of day, so -1.25 is 1899-12-29
// 06:00. Such values are not on one number line; arithmetic and comparison therefore convert to
// a linear value (days plus a signed fraction) and back.
#include "platform/COleDateTime.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/CivilDate.h"
#include "platform/UserTimeText.h"

namespace {

constexpr double kHalfSecond = 0.5 / 86400.0;

const long kEpochOffset = static_cast<long>(VqDaysFromCivil(1899, 12, 30));

double ToLinear(double d) {
    if (d > -kHalfSecond) return d;
    const double c = std::ceil(d);
    return c - (d - c);
}

double FromLinear(double x) {
    if (x > -kHalfSecond) return x;
    const double f = std::floor(x);
    return f + (f - x);
}

struct Parts {
    int year, month, day, hour, minute, second;
    long days;  // whole days since 1899-12-30 after rounding
};

// Splits a date into its parts, rounded to the nearest second. False when the rounded date is
// outside the years 100 to 9999.
//
// The rounding works on the linear value: half a second is added and the whole seconds are taken
// from there. For dates on or after 1899-12-30 this is the same as adding half a second and
// truncating. Before that day, rounding the stored value instead would send a time just short of
// midnight (-1.9999999, 1899-12-29 23:59:59.99) to the start of the wrong day (1899-12-28),
// and the first day of year 100 would hold only its midnight.
bool Split(double dt, Parts* parts) {
    // No value outside these bounds rounds into the valid years; this also rejects NaN.
    if (!(dt > -700000.0 && dt < 3000000.0)) return false;
    const long long total = static_cast<long long>(std::floor(ToLinear(dt) * 86400.0 + 0.5));
    long long days = total / 86400;
    long long seconds = total % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    parts->days = static_cast<long>(days);
    std::int64_t year = 0;
    VqCivilFromDays(parts->days + kEpochOffset, &year, &parts->month, &parts->day);
    parts->year = static_cast<int>(year);
    parts->hour = static_cast<int>(seconds / 3600);
    parts->minute = static_cast<int>(seconds / 60 % 60);
    parts->second = static_cast<int>(seconds % 60);
    return parts->year >= 100 && parts->year <= 9999;
}

bool PartsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= VqDaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59;
}

double FromParts(int year, int month, int day, int hour, int minute, int second) {
    const long days = static_cast<long>(
        VqDaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        kEpochOffset);
    const double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    return days >= 0 ? days + fraction : days - fraction;
}

// Reads exactly `width` digits.
bool Digits(const char*& p, int width, int* value) {
    int v = 0;
    for (int i = 0; i < width; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(p[i]))) return false;
        v = v * 10 + (p[i] - '0');
    }
    p += width;
    *value = v;
    return true;
}

// Reads one to `width` digits.
bool Number(const char*& p, int width, int* value) {
    int v = 0, n = 0;
    while (n < width && std::isdigit(static_cast<unsigned char>(*p)))
        v = v * 10 + (*p++ - '0'), ++n;
    *value = v;
    return n > 0;
}

bool Expect(const char*& p, char c) {
    if (*p != c) return false;
    ++p;
    return true;
}

bool ParseTime(const char*& p, int* hour, int* minute, int* second) {
    return Number(p, 2, hour) && Expect(p, ':') && Digits(p, 2, minute) &&
           (*p != ':' || (Expect(p, ':') && Digits(p, 2, second)));
}

}  // namespace

// ---- COleDateTimeSpan -------------------------------------------------------------------------

// ---- COleDateTime -----------------------------------------------------------------------------

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!PartsValid(year, month, day, hour, minute, second)) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    m_dt = FromParts(year, month, day, hour, minute, second);
    m_status = valid;
    return 0;
}

bool COleDateTime::ParseDateTime(const char* text, DWORD flags, LCID) {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    bool ok = text != nullptr;
    if (ok) {
        const char* p = text;
        while (*p == ' ') ++p;
        const char* start = p;
        bool hasDate = false;
        // ISO date, or US date "MM/DD/YYYY".
        if (Digits(p, 4, &year) && Expect(p, '-')) {
            ok = Number(p, 2, &month) && Expect(p, '-') && Number(p, 2, &day);
            hasDate = true;
        } else {
            p = start;
            int a = 0, b = 0;
            if (Number(p, 2, &a) && *p == '/') {
                ++p;
                ok = Number(p, 2, &b) && Expect(p, '/') && Digits(p, 4, &year);
                month = a;
                day = b;
                hasDate = true;
            } else {
                p = start;
                year = 1899;
            }
        }
        if (ok && hasDate && (*p == ' ' || *p == 'T')) {
            ++p;
            while (*p == ' ') ++p;
            if (*p) ok = ParseTime(p, &hour, &minute, &second);
        } else if (ok && !hasDate) {
            ok = ParseTime(p, &hour, &minute, &second);
        }
        while (ok && *p == ' ') ++p;
        ok = ok && *p == '\0' && PartsValid(year, month, day, hour, minute, second);
    }
    if (!ok) {
        m_dt = 0.0;
        m_status = invalid;
        return false;
    }
    if (flags & VAR_DATEVALUEONLY) hour = minute = second = 0;
    if (flags & VAR_TIMEVALUEONLY) year = 1899, month = 12, day = 30;
    m_dt = FromParts(year, month, day, hour, minute, second);
    m_status = valid;
    return true;
}

CString COleDateTime::Format(DWORD, LCID) const {
    if (m_status == null) return CString();
    Parts parts;
    if (m_status != valid || !Split(m_dt, &parts)) return CString("Invalid DateTime");
    char text[32];
    const bool midnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0;
    if (parts.days == 0 && (!midnight || m_dt == 0.0)) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts.hour, parts.minute, parts.second);
    } else if (midnight) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.year, parts.month, parts.day);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.year, parts.month,
                      parts.day, parts.hour, parts.minute, parts.second);
    }
    return CString(text);
}

CString COleDateTime::FormatForUser(const char* locale) const {
    Parts parts;
    // A named locale is looked up once, by VqFormatTime; one it does not know gives Format's text.
    const bool plain = locale ? VqIsPlainTimeLocaleName(locale) : VqIsPlainTimeLocale();
    if (m_status != valid || !Split(m_dt, &parts) || plain) return Format();
    const bool midnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0;
    const char* format = "%x %X";
    if (parts.days == 0 && (!midnight || m_dt == 0.0))
        format = "%X";
    else if (midnight)
        format = "%x";
    std::tm t{};
    t.tm_year = parts.year - 1900;
    t.tm_mon = parts.month - 1;
    t.tm_mday = parts.day;
    t.tm_hour = parts.hour;
    t.tm_min = parts.minute;
    t.tm_sec = parts.second;
    t.tm_isdst = -1;
    const CString text = VqFormatTime(t, format, locale);
    return text.IsEmpty() ? Format() : text;
}

bool COleDateTime::operator==(const COleDateTime& other) const {
    return ToLinear(m_dt) == ToLinear(other.m_dt);
}
bool COleDateTime::operator!=(const COleDateTime& other) const {
    return !(*this == other);
}
bool COleDateTime::operator<(const COleDateTime& other) const {
    return ToLinear(m_dt) < ToLinear(other.m_dt);
}
bool COleDateTime::operator>(const COleDateTime& other) const {
    return other < *this;
}
bool COleDateTime::operator<=(const COleDateTime& other) const {
    return !(other < *this);
}
bool COleDateTime::operator>=(const COleDateTime& other) const {
    return !(*this < other);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    COleDateTime result(FromLinear(ToLinear(m_dt) + span.m_span));
    if (m_status != valid || span.m_status != COleDateTimeSpan::valid) result.m_status = invalid;
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const {
    COleDateTime result(FromLinear(ToLinear(m_dt) - span.m_span));
    if (m_status != valid || span.m_status != COleDateTimeSpan::valid) result.m_status = invalid;
    return result;
}
