// An item's spatial grid, read with the call of its axis kind.
#include "core/ItemGrid.h"

#include "core/pexa/VilkAxisKind.h"

namespace {

// Reads the grid of an item whose axis kind is known.
bool ReadGrid(absItemS* item, VqItemGrid& g) {
    // These are short aliases into the grid's arrays. Axis k is written to slot k, so slot 0 stays
    // unused.
    int* n = g.counts;
    float* o = g.origins;
    float* d = g.intervals;
    const float** c = g.coordinates;
    int* u = &g.unit;
    const char** t = &g.unitText;
    // Each kind has its own call with its own argument order. The equidistant calls give count,
    // origin and interval per axis in turn. The non-equidistant and curvilinear calls give all
    // counts first, then one coordinate pointer per axis. Only a return of 0 counts as read. Kinds
    // without a case, such as no grid or the reserved kinds, read nothing.
    switch (g.kind) {
        case kVilkAxisEq1:
            return vilkGetItemAxisEqD1(item, u, t, &n[1], &o[1], &d[1]) == 0;
        case kVilkAxisEq2:
            return vilkGetItemAxisEqD2(item, u, t, &n[1], &o[1], &d[1], &n[2], &o[2], &d[2]) == 0;
        case kVilkAxisEq3:
            return vilkGetItemAxisEqD3(item, u, t, &n[1], &o[1], &d[1], &n[2], &o[2], &d[2], &n[3],
                                       &o[3], &d[3]) == 0;
        case kVilkAxisEq4:
            return vilkGetItemAxisEqD4(item, u, t, &n[1], &o[1], &d[1], &n[2], &o[2], &d[2], &n[3],
                                       &o[3], &d[3], &n[4], &o[4], &d[4]) == 0;
        case kVilkAxisNeq1:
            return vilkGetItemAxisNeqD1(item, u, t, &n[1], &c[1]) == 0;
        case kVilkAxisNeq2:
            return vilkGetItemAxisNeqD2(item, u, t, &n[1], &n[2], &c[1], &c[2]) == 0;
        case kVilkAxisNeq3:
            return vilkGetItemAxisNeqD3(item, u, t, &n[1], &n[2], &n[3], &c[1], &c[2], &c[3]) == 0;
        case kVilkAxisCurvilinear2:
            return vilkGetItemAxisCurveLinearD2(item, u, t, &n[1], &n[2], &c[1], &c[2]) == 0;
        case kVilkAxisCurvilinear3:
            return vilkGetItemAxisCurveLinearD3(item, u, t, &n[1], &n[2], &n[3], &c[1], &c[2],
                                                &c[3]) == 0;
        default:
            return false;
    }
}

}  // namespace

long long VqItemGrid::GetPoints() const {
    long long points = 1;
    // A count of 0 or less makes the product 0; with no axes the loop does not run and 1 is
    // returned. For example, counts 10, 20 and 30 give 6000.
    for (int axis = 1; axis <= axes; ++axis) points *= counts[axis] > 0 ? counts[axis] : 0;
    return points;
}

VqItemGrid VqReadItemGrid(absItemS* item) {
    VqItemGrid grid;
    grid.kind = vilkGetItemAxisType(item);
    // On failure a fresh grid holding only the kind is returned, so nothing a refused call may
    // have written survives; `read` stays false and `axes` 0.
    if (!ReadGrid(item, grid)) return VqItemGrid{grid.kind};
    grid.read = true;
    // The number of axes is set only after a successful read, from the kind's table entry rather
    // than from the library.
    grid.axes = VilkAxisKindInfoOf(grid.kind).dimensions;
    return grid;
}
