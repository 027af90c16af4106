// The facts of a file's items, read in one walk.
#include "core/ItemFacts.h"

#include "core/pexa/VilkAxisKind.h"

// The grid is read even when the description cannot be read, so `grid` and `dimensions` do not
// depend on `infoRead`.
VqItemFacts VqReadItemFacts(absItemS* item) {
    VqItemFacts facts;
    facts.infoRead = vilkGetItemInfo(item, &facts.itemType, nullptr, nullptr, nullptr, nullptr,
                                     &facts.dataType) == 0;
    facts.grid = VqReadItemGrid(item);
    const VilkAxisKindInfo kind = VilkAxisKindInfoOf(facts.grid.kind);
    // The dimensions follow the class of the axis kind. No grid gives 0. The equidistant and
    // non-equidistant kinds give the kind's own number without asking the library. Every other
    // kind takes vilkGetItemDim.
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
    // Both lists are emptied and `staticRead` is set true first, so a later call holds only this
    // file's facts, and a call without static items reports true.
    dynamicItems.clear();
    staticItems.clear();
    staticRead = true;
    const int count = vilkGetNoOfItems(header);
    // Dynamic items are numbered from 1 to `count` inclusive; a count of 0 or less leaves the list
    // empty.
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
        // A null set ends the walk: status 0 is the end of the list, any other status a read
        // error.
        if (!set) {
            staticRead = status == 0;
            return;
        }
        absItemS* item = vilkItemS(set);
        const bool known = item != nullptr;
        // The facts are taken before the set is released, so the item is not used after
        // vilkStaticDestroy.
        const VqItemFacts facts = known ? VqReadItemFacts(item) : VqItemFacts();
        vilkStaticDestroy(&set);
        // The set is released before the walk stops; facts already collected stay in the list.
        if (!known) {
            staticRead = false;
            return;
        }
        staticItems.push_back(facts);
    }
}
