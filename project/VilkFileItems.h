// What a file offers the item area of the project-aware selector dialog: its dynamic items and,
// per item request, the items that satisfy it. Read once, while the file is open for its
// validation, so that choosing the file's row never opens the file again.
#pragma once

#include <vector>

#include "core/pexa/pexa.h"
#include "platform/CObList.h"
#include "platform/CString.h"
#include "platform/Types.h"

/// One dynamic item of a file.
struct CVilkFileItem {
    UINT number = 0;  ///< file item number, from 1
    CString name;
    CString type;           ///< the item type's text
    CString unit;           ///< the unit's text
    bool hasRange = false;  ///< minimum and maximum are known
    double minimum = 0.0;
    double maximum = 0.0;
};

/// The items of one file and the choices its requests offer.
struct CVilkFileItems {
    /// Number of dynamic items of the file.
    int count = 0;
    /// The dynamic items whose description can be read, in file order.
    std::vector<CVilkFileItem> items;
    /// Per item request, in request order: the file item numbers behind its choices ("Don't
    /// use", CVqRqVilkItem::kDontUseItem, first for an optional request).
    std::vector<std::vector<UINT>> choices;

    /// The item with file item number `number`; null when it has none (or no description).
    const CVilkFileItem* Find(UINT number) const;
    /// 1-based position of `number` among the choices of request `request`; -1 when it is not
    /// one of them.
    int IndexOfChoice(int request, UINT number) const;
};

/// Reads the items of an open file and the choices of every request of `requests` (a list of
/// CVqRqVilkItem*).
CVilkFileItems VqReadVilkFileItems(VilkHeader* header, CObList* requests);
