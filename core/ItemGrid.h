// The spatial grid of one item as the global checks compare it.
#pragma once

#include "core/pexa/pexa.h"

/// Axis kind, and per axis (1 = X … 4 = F) the point count and, for equidistant grids, the
/// interval. Slot 0 is unused.
struct VqItemGrid {
    int kind = 0;
    int counts[5] = {};
    float intervals[5] = {};
};

/// True for the equidistant kinds 2, 5, 8 and 11.
bool VqIsEquidistantKind(int kind);
/// True for the non-equidistant kinds 3, 6 and 9.
bool VqIsNonEquidistantKind(int kind);
/// True for the curvilinear kinds 12 and 13.
bool VqIsCurvilinearKind(int kind);

/// Number of spatial dimensions of an item: 0 for kind 1, 1 to 4 for the equidistant and
/// non-equidistant kinds, and for the other kinds (the reserved kinds 4, 7 and 10 and the
/// curvilinear ones) the count the data-file library reports for the item.
int VqItemDimensions(absItemS* item);

/// Reads the grid of an equidistant item (counts and intervals). False for any other kind or
/// when the library cannot read it.
bool VqReadEquidistantGrid(absItemS* item, VqItemGrid* grid);

/// Reads the point counts of a non-equidistant or curvilinear item. False for any other kind or
/// when the library cannot read it.
bool VqReadPointCounts(absItemS* item, VqItemGrid* grid);

/// Number of axes an item of this kind has (0 for kind 1 and unknown kinds).
int VqAxesOfKind(int kind);
