// Reading a file's items and its requests' choices.
#include "project/VilkFileItems.h"

#include <algorithm>

#include "core/VqRqVilkItem.h"

// Binary search works because items are pushed with ascending numbers. Items whose description
// failed leave gaps, so the number found must still be checked for equality.
const CVilkFileItem* CVilkFileItems::Find(UINT number) const {
    // Items are in file order with increasing numbers.
    const auto found = std::lower_bound(
        items.begin(), items.end(), number,
        [](const CVilkFileItem& item, UINT wanted) { return item.number < wanted; });
    return found != items.end() && found->number == number ? &*found : nullptr;
}

// A request index out of range gives -1. The position is 1-based: in the list {5, 9}, number 9
// gives 2. With duplicates, the first one counts.
int CVilkFileItems::IndexOfChoice(int request, UINT number) const {
    if (request < 0 || size_t(request) >= choices.size()) return -1;
    const std::vector<UINT>& list = choices[size_t(request)];
    const auto found = std::find(list.begin(), list.end(), number);
    return found == list.end() ? -1 : int(found - list.begin()) + 1;
}

// Items are numbered from 1 to count. Those whose description cannot be read are skipped, so items
// may hold fewer than count. hasRange holds only when the global statistics call returns 0.
CVilkFileItems VqReadVilkFileItems(VilkHeader* header, CObList* requests) {
    CVilkFileItems result;
    result.count = vilkGetNoOfItems(header);
    result.items.reserve(size_t(result.count));
    for (int i = 1; i <= result.count; ++i) {
        absItemS* item = vilkItemD(header, i);
        const char* type = nullptr;
        const char* name = nullptr;
        const char* unit = nullptr;
        if (vilkGetItemInfo(item, nullptr, &type, &name, nullptr, &unit, nullptr) != 0) continue;
        CVilkFileItem entry;
        entry.number = UINT(i);
        entry.name = name ? name : "";
        entry.type = type ? type : "";
        entry.unit = unit ? unit : "";
        entry.hasRange = vilkGetItemStatsGlobal(item, &entry.minimum, &entry.maximum, nullptr) == 0;
        result.items.push_back(entry);
    }
    // A null list gives no choices. Each request adds exactly one entry, so an index into choices
    // matches the request's position in the list.
    for (POSITION pos = requests ? requests->GetHeadPosition() : nullptr; pos;) {
        auto* request = static_cast<CVqRqVilkItem*>(requests->GetNext(pos));
        CUIntArray numbers;
        request->GetVilkItemsNumbers(header, &numbers);
        std::vector<UINT> list;
        list.reserve(size_t(numbers.GetSize()));
        for (int k = 0; k < numbers.GetSize(); ++k) list.push_back(numbers[k]);
        result.choices.push_back(std::move(list));
    }
    return result;
}
