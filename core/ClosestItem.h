// The item of a file that comes closest to an item request no item meets, and what keeps it out.
#pragma once

#include "core/pexa/pexa.h"
#include "platform/CString.h"

class CVqRqVilkItem;

/// The dynamic item with the fewest failed conditions of `request` (the first of equals) and its
/// first failed condition: the message (the lines of a message of several lines joined by ", ")
/// and what the item has for it. Number 0 when the file has no item that fails (or none at all).
struct VqClosestItem {
    int number = 0;
    CString condition;
    CString found;
};

VqClosestItem VqFindClosestItem(CVqRqVilkItem& request, VilkHeader* header);
