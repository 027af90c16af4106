// What one validation of a file against the global request shares between its checks: the
// facts read once and the prepared messages.
#pragma once

#include <vector>

#include "core/CheckSupport.h"
#include "core/FoundTexts.h"
#include "core/ItemFacts.h"
#include "core/PreparedTexts.h"
#include "core/VqRqVilkGlobal.h"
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

/// An item of a run: its number from 1 among the dynamic or the static items, and its facts;
/// number 0 and no facts for none.
struct ItemAt {
    int number = 0;
    bool isStatic = false;
    const VqItemFacts* facts = nullptr;
};

/// The first item for which `holds(facts)` is false: dynamic items first, then, unless they are
/// skipped, static ones. None when every item holds.
template <typename Holds>
ItemAt FirstItemNot(const GlobalRun& run, Holds holds) {
    for (std::size_t i = 0; i < run.items.dynamicItems.size(); ++i)
        if (!holds(run.items.dynamicItems[i]))
            return {static_cast<int>(i) + 1, false, &run.items.dynamicItems[i]};
    if (run.withStatic)
        for (std::size_t i = 0; i < run.items.staticItems.size(); ++i)
            if (!holds(run.items.staticItems[i]))
                return {static_cast<int>(i) + 1, true, &run.items.staticItems[i]};
    return {};
}

/// What the file has for a check of every item: `what` of the first item that breaks it, else
/// `what` of the first dynamic item (the file's items agree), else "0 items".
template <typename Holds, typename What>
CString FoundOfItems(const GlobalRun& run, Holds holds, What what) {
    const ItemAt at = FirstItemNot(run, holds);
    if (at.facts) return FoundOfItem(at.number, at.isStatic, what(*at.facts));
    if (!run.items.dynamicItems.empty()) return what(run.items.dynamicItems.front());
    return FoundItems(0);
}

}  // namespace vq::detail

struct CVqRqVilkGlobal::Texts : vq::detail::GlobalTexts {};
struct CVqRqVilkGlobal::Run : vq::detail::GlobalRun {};

struct CVqRqVilkGlobal::Prepared {
    vq::detail::PreparedTexts<Texts> texts;
    /// The facts of the file being validated (their storage is kept for the next file).
    VqFileItems items;
};
