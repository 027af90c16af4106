// The kinds of time axis a data file can have, as the data-file library reports them.
#pragma once

enum TimeAxisType {
    TimeAxisUndefined = 0,
    TimeAxisEqRelative = 1,
    TimeAxisNeqRelative = 2,
    TimeAxisEqCalendar = 3,
    TimeAxisNeqCalendar = 4,
};
