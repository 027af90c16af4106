// The short texts of what a file has, beside what a check asked for.
#include "core/FoundTexts.h"

#include "core/AxisLetter.h"
#include "core/CheckSupport.h"
#include "core/CountText.h"
#include "core/StringIds.h"
#include "core/pexa/VilkAxisKind.h"

namespace vq::detail {

namespace {

// A date to the minute, as the user reads a period: "2023-03-20 12:00" ("2023-03-20" at
// midnight).
CString Minutes(const COleDateTime& date) {
    const CString text = date.Format();
    // "2023-03-20 12:00:00" has 19 characters and loses its seconds; a date-only text passes
    // unchanged.
    return text.GetLength() == 19 ? text.Left(16) : text;
}

// Text `many` with the count grouped as the user reads numbers, or text `one` for a count of 1
// (`args` fill both in before the count, which comes last).
template <typename... Args>
CString CountedText(UINT one, UINT many, long long count, Args... args) {
    // The one-text takes no count, so a count of 0 also uses `many`; the grouped count is passed
    // as a string after `args`, e.g. FoundPoints(1, 1200) fills in the X letter, then "1,200" in a
    // locale grouping by commas.
    return count == 1 ? FormatText(one, args...)
                      : FormatText(many, args..., VqCountText(count).GetString());
}

}  // namespace

CString FoundRange(bool known, double low, double high) {
    // An unknown range ignores `low` and `high`.
    return known ? FormatText(IDS_FOUND_RANGE, low, high) : LoadText(IDS_FOUND_NO_RANGE);
}

CString FoundDimensions(int dimensions) {
    return CountedText(IDS_FOUND_ONE_DIMENSION, IDS_FOUND_DIMENSIONS, dimensions);
}

CString FoundInterval(int axis, double interval) {
    // VqAxisLetter gives '?' for an axis outside 0 to 4, so the text still forms.
    return FormatText(IDS_FOUND_INTERVAL, VqAxisLetter(axis), interval);
}

CString FoundPoints(int axis, int points) {
    return CountedText(IDS_FOUND_ONE_POINT, IDS_FOUND_POINTS, points, VqAxisLetter(axis));
}

CString FoundNotEquidistant() {
    return LoadText(IDS_FOUND_NOT_EQUIDISTANT);
}

CString FoundItemType(bool read, long type, long unit) {
    // An unreadable item names neither its type nor its unit.
    if (!read) return LoadText(IDS_FOUND_UNREADABLE_ITEM);
    CString text = ItemTypeName(type);
    const CString unitName = UnitName(unit);
    // The bracket appears only when the unit library names the unit; otherwise the text is just
    // the type name.
    if (!unitName.IsEmpty()) text += " [" + unitName + "]";
    return text;
}

CString FoundMatch(int firstMatch, int items) {
    // A first match counts from 1, so 0 or less means no item fits.
    if (firstMatch > 0) return FormatText(IDS_FOUND_MATCH, firstMatch);
    // "none of 0 items fits" would read oddly: a file without items says so.
    if (items == 0) return LoadText(IDS_FOUND_NO_ITEMS_TO_MATCH);
    // A single item that does not fit gets its own wording instead of a count of 1.
    return CountedText(IDS_FOUND_ONLY_ITEM_NO_MATCH, IDS_FOUND_NO_MATCH, items);
}

CString FoundChosen(int chosen) {
    // Zero chosen has its own text, and 1 takes the one-text.
    if (chosen == 0) return LoadText(IDS_FOUND_NONE_CHOSEN);
    return CountedText(IDS_FOUND_ONE_CHOSEN, IDS_FOUND_CHOSEN, chosen);
}

CString FoundItems(int items) {
    if (items == 0) return LoadText(IDS_FOUND_NO_ITEMS);
    return CountedText(IDS_FOUND_ONE_ITEM, IDS_FOUND_ITEMS, items);
}

CString FoundOfItem(int item, bool isStatic, const CString& what) {
    return FormatText(isStatic ? IDS_FOUND_OF_STATIC_ITEM : IDS_FOUND_OF_ITEM, item,
                      what.GetString());
}

CString FoundOfNamedItem(int item, const CString& name, const CString& what) {
    return FormatText(IDS_FOUND_OF_NAMED_ITEM, item, name.GetString(), what.GetString());
}

CString FoundPeriod(const COleDateTime& start, const COleDateTime& end, int steps) {
    // The step count fills the last place; both dates are cut to the minute first.
    return CountedText(IDS_FOUND_ONE_STEP_PERIOD, IDS_FOUND_PERIOD, steps,
                       Minutes(start).GetString(), Minutes(end).GetString());
}

CString FoundNoCalendar() {
    return LoadText(IDS_FOUND_NO_CALENDAR);
}

CString FoundSteps(int steps) {
    return CountedText(IDS_FOUND_ONE_STEP, IDS_FOUND_STEPS, steps);
}

CString FoundStepLength(double length, long unit) {
    return FormatText(IDS_FOUND_STEP_LENGTH, length, UnitName(unit).GetString());
}

CString FoundAxisUnit(long unit) {
    return FormatText(IDS_FOUND_AXIS_UNIT, UnitName(unit).GetString());
}

CString FoundProjection(const CString& name) {
    return name.IsEmpty() ? LoadText(IDS_FOUND_NO_PROJECTION)
                          : FormatText(IDS_FOUND_PROJECTION, name.GetString());
}

CString FoundProjectionKind(bool geographical) {
    return LoadText(geographical ? IDS_FOUND_GEOGRAPHIC : IDS_FOUND_PROJECTED);
}

CString FoundGrid(const VqItemGrid& grid) {
    // A grid that could not be read reads the same as one without equal spacing.
    if (!grid.read) return FoundNotEquidistant();
    const bool equidistant = VilkIsEquidistant(grid.kind);
    // The number of axes comes from the grid kind, not from the arrays.
    const int axes = VilkAxisKindInfoOf(grid.kind).dimensions;
    CString text;
    // Letters exist only for axes 1 to 4, so more dimensions than 4 are cut off; intervals and
    // counts are indexed by the axis number itself.
    for (int axis = 1; axis <= axes && axis <= 4; ++axis) {
        if (axis > 1) text += ", ";
        text += equidistant ? FoundInterval(axis, grid.intervals[axis])
                            : FoundPoints(axis, grid.counts[axis]);
    }
    return text;
}

CString FoundDataType(int dataType) {
    // The data type number is shown as is, not grouped like counts.
    return FormatText(IDS_FOUND_DATA_TYPE, dataType);
}

}  // namespace vq::detail
