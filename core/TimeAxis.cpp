// A file's time axis and the calendar period it covers.
#include "core/TimeAxis.h"

#include <climits>

#include "core/pexa/TimeAxisType.h"
#include "core/rimo/rimo.h"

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

VqTimeAxis VqReadTimeAxis(VilkHeader* header) {
    VqTimeAxis axis;
    if (!header) return axis;
    axis.kind = vilkGetTimeAxisType(header);
    int unit = 0;
    int result = VILK_EKIND;
    switch (axis.kind) {
        case TimeAxisEqRelative:
            result = vilkGetEqTimeAxis(header, &unit, nullptr, nullptr, &axis.stepOrSpan,
                                       &axis.steps, nullptr);
            break;
        case TimeAxisNeqRelative:
            result = vilkGetNeqTimeAxis(header, &unit, nullptr, nullptr, &axis.stepOrSpan,
                                        &axis.steps, nullptr);
            break;
        case TimeAxisEqCalendar:
            result = vilkGetEqCalendarAxis(header, &axis.startDate, &axis.startTime, &unit, nullptr,
                                           nullptr, &axis.stepOrSpan, &axis.steps, nullptr);
            break;
        case TimeAxisNeqCalendar:
            result =
                vilkGetNeqCalendarAxis(header, &axis.startDate, &axis.startTime, &unit, nullptr,
                                       nullptr, &axis.stepOrSpan, &axis.steps, nullptr);
            break;
        default:
            break;
    }
    if (result != VILK_NOERR) return VqTimeAxis{axis.kind};
    axis.read = true;
    axis.unit = unit;
    return axis;
}

bool VqTimePeriod(const VqTimeAxis& axis, COleDateTime* start, COleDateTime* end,
                  VqDaysMemo* memo) {
    if (!axis.read || (axis.kind != TimeAxisEqCalendar && axis.kind != TimeAxisNeqCalendar))
        return false;
    // An equidistant axis covers the steps after its first one; a non-equidistant one its span.
    const double length =
        axis.kind == TimeAxisEqCalendar ? (axis.steps - 1) * axis.stepOrSpan : axis.stepOrSpan;
    int date[3], time[3];
    if (!VqReadNumberTriple(axis.startDate, '-', date) ||
        !VqReadNumberTriple(axis.startTime, ':', time))
        return false;

    COleDateTime first;
    first.SetDateTime(date[0], date[1], date[2], time[0], time[1], time[2]);
    if (start) *start = first;

    VqDaysMemo local;
    VqDaysMemo& days = memo ? *memo : local;
    if (!days.known || days.unit != axis.unit || !(days.length == length)) {
        double seconds = 0.0;
        days = VqDaysMemo{true, axis.unit, length, false, 0.0};
        days.converted =
            rimoConvertUnit(static_cast<int>(axis.unit), length, RIMO_UNIT_SECOND, &seconds) &&
            rimoConvertUnit(RIMO_UNIT_SECOND, seconds, RIMO_UNIT_DAY, &days.days);
    }
    if (!days.converted) return false;
    if (end) {
        *end = first + COleDateTimeSpan(days.days);
        end->SetStatus(COleDateTime::valid);
    }
    return true;
}
