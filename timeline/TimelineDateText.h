// Dates on the timeline as the user writes them: the axis labels and the period of a bar's tip
// in the time locale of the process (or a named one), ISO 8601 in the C locale. Times are the
// data's, in UTC, and are written as such, never moved into the local time zone.
#pragma once

#include <cstdint>
#include <string>

#include "timeline/Timeline.h"

/// A tick label of `unit`'s fineness (UTF-8): in the C locale "2020", "2020-03", "2020-03-14",
/// "03-14 06:00", "06:00:30"; else the locale's month name with the year ("Mar 2020",
/// "Mär 2020"), its date ("03/14/2020", "14.03.2020"), its date with hours and minutes, its
/// time. `locale` null: the process's LC_TIME.
std::string VqTimelineDateText(std::int64_t seconds, VqTimelineDateUnit unit,
                               const char* locale = nullptr);

/// A moment in full: "2020-03-14 06:00:30" in the C locale, else the locale's date and time.
std::string VqTimelineMomentText(std::int64_t seconds, const char* locale = nullptr);
