// What one validation of a file against the global request shares between its checks: the
// facts read once and the prepared messages.
#pragma once

#include <vector>

#include "core/CheckSupport.h"
#include "core/ItemFacts.h"
#include "platform/Arrays.h"
#include "platform/CString.h"

namespace vq::detail {

/// The messages of the global request, with the requested values filled in. Only the requested
/// checks' messages are made.
struct GlobalTexts {
    CString header;
    CString floatValues;
    CString dimensions;
    CString dynamicDimensions;
    CString sameEquidistantKind;
    CString sameKind;
    CString sameSize;
    CString dataType;
    CString projection;
    CString projectionType;
    CString noItems;
    CString minNoItems;
    CString maxNoItems;
    CStringArray itemTypes;
    CString equidistantExpected;
    // Per axis, 1 = X … 4 = F.
    CString interval[5];
    CString dynamicInterval[5];
    CString noPoints[5];
    CString noPointsDynamic[5];
    CString minNoPoints[5];
};

/// One validation: the file, the facts of its items, whether static items take part, and where
/// the messages go.
struct GlobalRun {
    pexaFile* file;
    VilkHeader* header;
    const VqFileItems& items;
    /// Static items take part in the checks that look at them (they are not skipped).
    bool withStatic;
    Messages<GlobalTexts> messages;
};

/// Whether `holds(facts)` is true for every item of `items`.
template <typename Holds>
bool All(const std::vector<VqItemFacts>& items, Holds holds) {
    for (const VqItemFacts& facts : items)
        if (!holds(facts)) return false;
    return true;
}

/// Whether `holds` is true for every dynamic item and, unless they are skipped, for every static
/// item, all of which could be read.
template <typename Holds>
bool AllItems(const GlobalRun& run, Holds holds) {
    if (!All(run.items.dynamicItems, holds)) return false;
    return !run.withStatic || (run.items.staticRead && All(run.items.staticItems, holds));
}

}  // namespace vq::detail
