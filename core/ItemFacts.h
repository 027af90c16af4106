// The facts of a file's items that the global checks compare, read in one walk that all of
// them share.
#pragma once

#include <vector>

#include "core/ItemGrid.h"
#include "core/pexa/pexa.h"

/// What the global checks know of one item.
struct VqItemFacts {
    /// The item's description could be read; then its item type and data type follow.
    bool infoRead = false;
    int itemType = 0;
    int dataType = 0;
    /// Number of spatial dimensions: 0 without an axis, the kind's own number for the
    /// equidistant and non-equidistant kinds, and for the other kinds (the curvilinear ones, and
    /// the reserved kinds a reader may report) the number the library gives for the item.
    int dimensions = 0;
    VqItemGrid grid;
};

/// The facts of one item.
VqItemFacts VqReadItemFacts(absItemS* item);

/// The facts of the dynamic items of a file and, when asked for, of its static items.
struct VqFileItems {
    std::vector<VqItemFacts> dynamicItems;
    std::vector<VqItemFacts> staticItems;
    /// The static items were read to their end. False when the data-file library could not
    /// position before them or failed to read one (a damaged static block): a read error is no
    /// end of the list. True when they were not asked for.
    bool staticRead = true;

    /// Reads the facts of every dynamic item and, with `withStatic`, positions the file before
    /// its static items and reads theirs, releasing each one. Reuses the lists' storage.
    void Read(VilkHeader* header, pexaFile* file, bool withStatic);
};
