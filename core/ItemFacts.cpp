// The facts of a file's items, read in one walk.
#include "core/ItemFacts.h"

#include "core/pexa/VilkAxisKind.h"

namespace {

// Reads the grid of an item whose axis kind is known.
bool ReadGrid(absItemS* item, VqItemGrid& grid) {
    int* n = grid.counts;
    float* d = grid.intervals;
    switch (grid.kind) {
        case kVilkAxisEq1:
            return vilkGetItemAxisEqD1(item, nullptr, nullptr, &n[1], nullptr, &d[1]) == 0;
        case kVilkAxisEq2:
            return vilkGetItemAxisEqD2(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2],
                                       nullptr, &d[2]) == 0;
        case kVilkAxisEq3:
            return vilkGetItemAxisEqD3(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2],
                                       nullptr, &d[2], &n[3], nullptr, &d[3]) == 0;
        case kVilkAxisEq4:
            return vilkGetItemAxisEqD4(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2],
                                       nullptr, &d[2], &n[3], nullptr, &d[3], &n[4], nullptr,
                                       &d[4]) == 0;
        case kVilkAxisNeq1:
            return vilkGetItemAxisNeqD1(item, nullptr, nullptr, &n[1], nullptr) == 0;
        case kVilkAxisNeq2:
            return vilkGetItemAxisNeqD2(item, nullptr, nullptr, &n[1], &n[2], nullptr, nullptr) ==
                   0;
        case kVilkAxisNeq3:
            return vilkGetItemAxisNeqD3(item, nullptr, nullptr, &n[1], &n[2], &n[3], nullptr,
                                        nullptr, nullptr) == 0;
        case kVilkAxisCurvilinear2:
            return vilkGetItemAxisCurveLinearD2(item, nullptr, nullptr, &n[1], &n[2], nullptr,
                                                nullptr) == 0;
        case kVilkAxisCurvilinear3:
            return vilkGetItemAxisCurveLinearD3(item, nullptr, nullptr, &n[1], &n[2], &n[3],
                                                nullptr, nullptr, nullptr) == 0;
        default:
            return false;
    }
}

}  // namespace

VqItemGrid VqReadItemGrid(absItemS* item) {
    VqItemGrid grid;
    grid.kind = vilkGetItemAxisType(item);
    grid.read = ReadGrid(item, grid);
    return grid;
}

VqItemFacts VqReadItemFacts(absItemS* item) {
    VqItemFacts facts;
    facts.infoRead = vilkGetItemInfo(item, &facts.itemType, nullptr, nullptr, nullptr, nullptr,
                                     &facts.dataType) == 0;
    facts.grid = VqReadItemGrid(item);
    const VilkAxisKindInfo kind = VilkAxisKindInfoOf(facts.grid.kind);
    switch (kind.grid) {
        case VilkGrid::kNone:
            facts.dimensions = 0;
            break;
        case VilkGrid::kEquidistant:
        case VilkGrid::kNonEquidistant:
            facts.dimensions = kind.dimensions;
            break;
        default:
            facts.dimensions = vilkGetItemDim(item);
            break;
    }
    return facts;
}

void VqFileItems::Read(VilkHeader* header, pexaFile* file, bool withStatic) {
    dynamicItems.clear();
    staticItems.clear();
    staticRead = true;
    const int count = vilkGetNoOfItems(header);
    for (int i = 1; i <= count; ++i) dynamicItems.push_back(VqReadItemFacts(vilkItemD(header, i)));
    // A null header or file holds no static items to read.
    if (!withStatic || !header || !file) return;
    if (vilkFindBlockStatic(header, file) != 0) {
        staticRead = false;
        return;
    }
    for (;;) {
        int status = 0;
        staticItemS* set = vilkStaticRead(file, &status);
        if (!set) {
            staticRead = status == 0;
            return;
        }
        absItemS* item = vilkItemS(set);
        const bool known = item != nullptr;
        const VqItemFacts facts = known ? VqReadItemFacts(item) : VqItemFacts();
        vilkStaticDestroy(&set);
        if (!known) {
            staticRead = false;
            return;
        }
        staticItems.push_back(facts);
    }
}
