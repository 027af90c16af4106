// The item of a file that comes closest to an item request no item meets, and what keeps it out.
#pragma once

#include "core/pexa/pexa.h"
#include "platform/CString.h"

class CVqRqVilkItem;

/// How much a condition an item fails keeps it from the request: a wrong item type (or unit)
/// can never be mended, another grid only by another model run, a value range perhaps by another
/// time or place.
enum class VqConditionWeight { kNone = 0, kValues = 1, kGrid = 2, kType = 3 };

/// The dynamic item of the file that comes closest to `request`: the one whose failed
/// conditions weigh least (fewest type failures, then fewest failures of dimensions and grid,
/// then of values; the first of equals), and its weightiest failed condition (the first of
/// those): the message (the lines of a message of several lines joined by ", ") and what the
/// item has for it. Number 0 when no item of the file fails (or it has none).
struct VqClosestItem {
    int number = 0;
    /// The item's name in the file.
    CString name;
    VqConditionWeight weight = VqConditionWeight::kNone;
    CString condition;
    CString found;
};

VqClosestItem VqFindClosestItem(CVqRqVilkItem& request, VilkHeader* header);

/// The closest item's failed condition as a line that names the item ("item 1 (Temperature):
/// Item type=Water Level"), in the current resource module's language.
CString VqClosestItemCondition(const VqClosestItem& closest);
