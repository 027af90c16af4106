// Reading an item's spatial grid through the data-file library.
#include "core/ItemGrid.h"

bool VqIsEquidistantKind(int kind) {
    return kind == 2 || kind == 5 || kind == 8 || kind == 11;
}
bool VqIsNonEquidistantKind(int kind) {
    return kind == 3 || kind == 6 || kind == 9;
}
bool VqIsCurvilinearKind(int kind) {
    return kind == 12 || kind == 13;
}

int VqAxesOfKind(int kind) {
    switch (kind) {
        case 2:
        case 3:
            return 1;
        case 5:
        case 6:
        case 12:
            return 2;
        case 8:
        case 9:
        case 13:
            return 3;
        case 11:
            return 4;
        default:
            return 0;
    }
}

int VqItemDimensions(absItemS* item) {
    const int kind = vilkGetItemAxisType(item);
    if (kind == 1) return 0;
    if (VqIsEquidistantKind(kind) || VqIsNonEquidistantKind(kind)) return VqAxesOfKind(kind);
    return vilkGetItemDim(item);
}

bool VqReadEquidistantGrid(absItemS* item, VqItemGrid* grid) {
    grid->kind = vilkGetItemAxisType(item);
    int* n = grid->counts;
    float* d = grid->intervals;
    switch (grid->kind) {
        case 2:
            return vilkGetItemAxisEqD1(item, nullptr, nullptr, &n[1], nullptr, &d[1]) == 0;
        case 5:
            return vilkGetItemAxisEqD2(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2],
                                       nullptr, &d[2]) == 0;
        case 8:
            return vilkGetItemAxisEqD3(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2],
                                       nullptr, &d[2], &n[3], nullptr, &d[3]) == 0;
        case 11:
            return vilkGetItemAxisEqD4(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2],
                                       nullptr, &d[2], &n[3], nullptr, &d[3], &n[4], nullptr,
                                       &d[4]) == 0;
        default:
            return false;
    }
}

bool VqReadPointCounts(absItemS* item, VqItemGrid* grid) {
    grid->kind = vilkGetItemAxisType(item);
    int* n = grid->counts;
    switch (grid->kind) {
        case 3:
            return vilkGetItemAxisNeqD1(item, nullptr, nullptr, &n[1], nullptr) == 0;
        case 6:
            return vilkGetItemAxisNeqD2(item, nullptr, nullptr, &n[1], &n[2], nullptr, nullptr) ==
                   0;
        case 9:
            return vilkGetItemAxisNeqD3(item, nullptr, nullptr, &n[1], &n[2], &n[3], nullptr,
                                        nullptr, nullptr) == 0;
        case 12:
            return vilkGetItemAxisCurveLinearD2(item, nullptr, nullptr, &n[1], &n[2], nullptr,
                                                nullptr) == 0;
        case 13:
            return vilkGetItemAxisCurveLinearD3(item, nullptr, nullptr, &n[1], &n[2], &n[3],
                                                nullptr, nullptr, nullptr) == 0;
        default:
            return false;
    }
}
