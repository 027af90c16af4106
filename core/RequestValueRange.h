// The range of values an item request allows, and which request's range applies to an item, for
// pictures that mark the values outside it.
#pragma once

#include "core/pexa/pexa.h"

class CObList;
class CVqRqVilkItem;

/// The values an item request names: its "minimum data value" and "maximum data value", each
/// when the request sets it.
struct VqRequestValueRange {
    bool hasMin = false;
    double min = 0.0;
    bool hasMax = false;
    double max = 0.0;
    bool Any() const { return hasMin || hasMax; }
};

/// The range `request` sets (neither end when it sets none).
VqRequestValueRange VqRequestRangeOf(const CVqRqVilkItem& request);

/// The range that applies to `item` among `requests` (the selector's item requests, in order):
/// of the first request with a range whose item type (single or list; none set: any type) the
/// item has, else of the first request with a range. The range itself is not asked of the item,
/// since an item whose values break it is just what the range is shown for. A null `item` (a
/// static item, or none) takes the first request with a range.
VqRequestValueRange VqRequestRangeForItem(const CObList& requests, absItemS* item);
