// Dates on the timeline in the user's time locale.
#include "timeline/TimelineDateText.h"

#include <ctime>

#include "platform/UserTimeText.h"

namespace {

// Splits the seconds into UTC calendar fields with the reentrant gmtime_r, so no static buffer is
// shared between threads; false when gmtime_r cannot represent the time.
bool UtcParts(std::int64_t seconds, std::tm* parts) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    return gmtime_r(&when, parts) != nullptr;
}

// The plain forms are digits only and read alike in every locale: they need no named one.
std::string Formatted(std::int64_t seconds, const char* format, const char* locale) {
    std::tm parts{};
    // A time gmtime_r rejects yields an empty label rather than a wrong date.
    if (!UtcParts(seconds, &parts)) return std::string();
    return VqFormatTime(parts, format, locale).GetString();
}

}  // namespace

std::string VqTimelineDateText(std::int64_t seconds, VqTimelineDateUnit unit, const char* locale) {
    const bool plain = VqIsPlainTimeLocale(locale);
    // Once the locale is found plain, no locale is passed on, and the digit-only formats below are
    // chosen.
    if (plain) locale = nullptr;
    switch (unit) {
        case VqTimelineDateUnit::kYear:
            return Formatted(seconds, "%Y", locale);
        case VqTimelineDateUnit::kMonth:
            return Formatted(seconds, plain ? "%Y-%m" : "%b %Y", locale);
        case VqTimelineDateUnit::kDay:
            return Formatted(seconds, plain ? "%Y-%m-%d" : "%x", locale);
        case VqTimelineDateUnit::kMinute:
            return Formatted(seconds, plain ? "%m-%d %H:%M" : "%x %H:%M", locale);
        case VqTimelineDateUnit::kSecond:
            // kSecond leaves the switch and takes the time-only form after it, as would any value
            // outside the listed units.
            break;
    }
    return Formatted(seconds, plain ? "%H:%M:%S" : "%X", locale);
}

std::string VqTimelineMomentText(std::int64_t seconds, const char* locale) {
    // In a plain locale the full moment is the ISO date and time, with no locale passed on.
    if (VqIsPlainTimeLocale(locale)) return Formatted(seconds, "%Y-%m-%d %H:%M:%S", nullptr);
    return Formatted(seconds, "%x %X", locale);
}
