// An item's spatial grid as the data-file library describes it, read with the one call of its
// axis kind: the checks, the Item Info page, the preview and the tools all read it here.
#pragma once

#include "core/pexa/pexa.h"

/// The spatial grid of an item. Axes are numbered as the checks name them: 1 = X, 2 = Y, 3 = Z,
/// 4 = F; index 0 is unused.
struct VqItemGrid {
    /// Spatial axis kind (VilkAxisKind).
    int kind = 0;
    /// The grid could be read with the call of its kind. False for items without a grid, for
    /// the reserved kinds and where the library refused the call; the fields below hold only
    /// when it is true.
    bool read = false;
    /// Axes of the kind (VilkAxisKindInfoOf): 1 to 4, 0 without a grid.
    int axes = 0;
    /// Per axis: point count; for equidistant grids origin and interval.
    int counts[5] = {};
    float origins[5] = {};
    float intervals[5] = {};
    /// Per axis, the library's coordinates: non-equidistant grids one per point of the axis,
    /// curvilinear grids one per grid point (the product of the counts). Null for equidistant
    /// grids. They live as long as the file's header.
    const float* coordinates[5] = {};
    /// Unit key and text of the axes.
    int unit = 0;
    const char* unitText = nullptr;

    /// Points of the grid: the product of the counts of its axes (1 without a grid, 0 where an
    /// axis has none).
    long long GetPoints() const;
};

/// Reads the grid of an item with the one call of its axis kind.
VqItemGrid VqReadItemGrid(absItemS* item);
