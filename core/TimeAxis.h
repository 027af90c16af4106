// A file's time axis, read once, and the calendar period it covers.
#pragma once

#include "core/pexa/pexa.h"
#include "platform/COleDateTime.h"

/// The file's time axis as the period checks use it.
struct VqTimeAxis {
    /// TimeAxisType of the file.
    int kind = 0;
    /// The axis is of one of the four kinds and could be read; the fields below hold only then.
    bool read = false;
    /// Unit key of the axis.
    long unit = 0;
    int steps = 0;
    /// Equidistant kinds: the length of a step; non-equidistant kinds: the total span.
    double stepOrSpan = 0.0;
    /// Calendar kinds: start date "YYYY-MM-DD" and start time "HH:MM:SS" (the library's texts).
    const char* startDate = nullptr;
    const char* startTime = nullptr;
};

/// Reads the time axis of `header` with the one call of its kind.
VqTimeAxis VqReadTimeAxis(VilkHeader* header);

/// The last conversion of a covered length into days, kept by a request between files: the files
/// of one project mostly share their time unit and length, and the unit library's answer for
/// them never changes.
struct VqDaysMemo {
    bool known = false;
    long unit = 0;
    double length = 0.0;
    bool converted = false;
    double days = 0.0;
};

/// The calendar period the axis covers. False when the axis is no readable calendar axis or its
/// start date or time text is not three numbers in its fixed form; then neither date is
/// touched. False too when the covered length cannot be converted into days (through seconds,
/// with the unit library); then only the start is set. Otherwise true, the start and the end
/// (start + length, valid). With `memo`, a conversion of the same length in the same unit is
/// taken from it.
bool VqTimePeriod(const VqTimeAxis& axis, COleDateTime* start, COleDateTime* end,
                  VqDaysMemo* memo = nullptr);
