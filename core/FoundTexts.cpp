// The short texts of what a file has, beside what a check asked for.
#include "core/FoundTexts.h"

#include "core/AxisLetter.h"
#include "core/CheckSupport.h"
#include "core/StringIds.h"
#include "core/pexa/VilkAxisKind.h"

namespace vq::detail {

namespace {

// A date to the minute, as the user reads a period: "2023-03-20 12:00" ("2023-03-20" at
// midnight).
CString Minutes(const COleDateTime& date) {
    const CString text = date.Format();
    return text.GetLength() == 19 ? text.Left(16) : text;
}

}  // namespace

CString FoundRange(bool known, double low, double high) {
    return known ? FormatText(IDS_FOUND_RANGE, low, high) : LoadText(IDS_FOUND_NO_RANGE);
}

CString FoundDimensions(int dimensions) {
    return FormatText(IDS_FOUND_DIMENSIONS, dimensions);
}

CString FoundInterval(int axis, double interval) {
    return FormatText(IDS_FOUND_INTERVAL, VqAxisLetter(axis), interval);
}

CString FoundPoints(int axis, int points) {
    return FormatText(IDS_FOUND_POINTS, VqAxisLetter(axis), points);
}

CString FoundNotEquidistant() {
    return LoadText(IDS_FOUND_NOT_EQUIDISTANT);
}

CString FoundItemType(bool read, long type, long unit) {
    if (!read) return LoadText(IDS_FOUND_UNREADABLE_ITEM);
    CString text = ItemTypeName(type);
    const CString unitName = UnitName(unit);
    if (!unitName.IsEmpty()) text += " [" + unitName + "]";
    return text;
}

CString FoundMatch(int firstMatch, int items) {
    return firstMatch > 0 ? FormatText(IDS_FOUND_MATCH, firstMatch)
                          : FormatText(IDS_FOUND_NO_MATCH, items);
}

CString FoundChosen(int chosen) {
    return FormatText(IDS_FOUND_CHOSEN, chosen);
}

CString FoundItems(int items) {
    return items == 1 ? LoadText(IDS_FOUND_ONE_ITEM) : FormatText(IDS_FOUND_ITEMS, items);
}

CString FoundOfItem(int item, bool isStatic, const CString& what) {
    return FormatText(isStatic ? IDS_FOUND_OF_STATIC_ITEM : IDS_FOUND_OF_ITEM, item,
                      what.GetString());
}

CString FoundOfNamedItem(int item, const CString& name, const CString& what) {
    return FormatText(IDS_FOUND_OF_NAMED_ITEM, item, name.GetString(), what.GetString());
}

CString FoundPeriod(const COleDateTime& start, const COleDateTime& end, int steps) {
    return FormatText(IDS_FOUND_PERIOD, Minutes(start).GetString(), Minutes(end).GetString(),
                      steps);
}

CString FoundNoCalendar() {
    return LoadText(IDS_FOUND_NO_CALENDAR);
}

CString FoundSteps(int steps) {
    return FormatText(IDS_FOUND_STEPS, steps);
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
    if (!grid.read) return FoundNotEquidistant();
    const bool equidistant = VilkIsEquidistant(grid.kind);
    const int axes = VilkAxisKindInfoOf(grid.kind).dimensions;
    CString text;
    for (int axis = 1; axis <= axes && axis <= 4; ++axis) {
        if (axis > 1) text += ", ";
        text += equidistant ? FoundInterval(axis, grid.intervals[axis])
                            : FoundPoints(axis, grid.counts[axis]);
    }
    return text;
}

CString FoundDataType(int dataType) {
    return FormatText(IDS_FOUND_DATA_TYPE, dataType);
}

}  // namespace vq::detail
