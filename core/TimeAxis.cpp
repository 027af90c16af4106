// A file's time axis and the calendar period it covers.
#include "core/TimeAxis.h"

#include "core/pexa/TimeAxisType.h"
#include "core/rimo/rimo.h"
#include "platform/CivilDate.h"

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
