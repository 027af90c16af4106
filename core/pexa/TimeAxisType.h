// The kinds of time axis a data file can have, as the data-file library reports them
// (vilkGetTimeAxisType).
#pragma once

enum TimeAxisType {
    TimeAxisUndefined = 0,
    TimeAxisEqRelative = 1,
    TimeAxisNeqRelative = 2,
    TimeAxisEqCalendar = 3,
    TimeAxisNeqCalendar = 4,
};

/// True for the kinds the library knows, 0 to 4.
constexpr bool TimeAxisIsKnown(int kind) {
    return kind >= TimeAxisUndefined && kind <= TimeAxisNeqCalendar;
}

/// True for the calendar kinds, whose axes carry a start date and a start time.
constexpr bool TimeAxisIsCalendar(int kind) {
    return kind == TimeAxisEqCalendar || kind == TimeAxisNeqCalendar;
}

/// True for the non-equidistant kinds, whose axes carry their total span instead of a step.
constexpr bool TimeAxisIsNonEquidistant(int kind) {
    return kind == TimeAxisNeqRelative || kind == TimeAxisNeqCalendar;
}
