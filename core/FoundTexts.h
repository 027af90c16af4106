// The short texts of what a file has, given to the messages of the checks beside what was asked
// ("min -2.1, max 2.3", "X interval 50"). Made only when there is a buffer to take them, in the
// language of the current resource module.
#pragma once

#include "core/ItemFacts.h"
#include "platform/COleDateTime.h"
#include "platform/CString.h"

namespace vq::detail {

/// "min -2.1, max 2.3", or "no value range" when the item has none.
CString FoundRange(bool known, double low, double high);
/// "2 dimensions".
CString FoundDimensions(int dimensions);
/// "X interval 50" for axis 1 … 4.
CString FoundInterval(int axis, double interval);
/// "X: 120 points" for axis 1 … 4.
CString FoundPoints(int axis, int points);
/// "no equidistant grid".
CString FoundNotEquidistant();
/// The item's type and unit as the unit library names them: "Water Level [m]"; "unreadable
/// item" when the item's description could not be read.
CString FoundItemType(bool read, long type, long unit);
/// Which dynamic item meets an item request: "item 2 fits", "none of 5 items fits" (the item
/// request then adds what keeps the closest item out: "; item 3: X interval 50").
CString FoundMatch(int firstMatch, int items);
/// "2 items chosen".
CString FoundChosen(int chosen);
/// "5 items".
CString FoundItems(int items);
/// `what` of item `item`: "item 3: 3 dimensions" (a static item: "static item 3: …").
CString FoundOfItem(int item, bool isStatic, const CString& what);
/// "item 2 (Air temperature): <what>": a dynamic item by its number and name.
CString FoundOfNamedItem(int item, const CString& name, const CString& what);
/// "2023-03-20 12:00 to 2023-03-21 12:00, 145 steps".
CString FoundPeriod(const COleDateTime& start, const COleDateTime& end, int steps);
/// "no calendar axis".
CString FoundNoCalendar();
/// "145 steps".
CString FoundSteps(int steps);
/// "steps of 600 s".
CString FoundStepLength(double length, long unit);
/// "axis unit s".
CString FoundAxisUnit(long unit);
/// "projection UTM-32", "no projection" for an empty name.
CString FoundProjection(const CString& name);
/// "geographic" or "projected".
CString FoundProjectionKind(bool geographical);
/// The grid of an item: "X interval 50, Y interval 50" for an equidistant grid, "X: 120 points,
/// Y: 80 points" for another one with points, "no equidistant grid" else.
CString FoundGrid(const VqItemGrid& grid);
/// "data type 3".
CString FoundDataType(int dataType);

}  // namespace vq::detail
