// The item of a file that comes closest to an item request.
#include "core/ClosestItem.h"

#include <array>

#include "core/FoundTexts.h"
#include "core/MessageReading.h"
#include "core/ValidationMessageBuffer.h"
#include "core/VqRqVilkItem.h"

VqClosestItem VqFindClosestItem(CVqRqVilkItem& request, VilkHeader* header) {
    VqClosestItem closest;
    // Failures per weight, the weightiest first: the item with the least of them is closest.
    std::array<int, 3> fewest{};
    CValidationMessageBuffer messages;
    // Item numbers run from 1 to the file's count; a number the file gives no item for is skipped.
    for (int number = 1; number <= vilkGetNoOfItems(header); ++number) {
        absItemS* item = vilkItemD(header, number);
        if (!item) continue;
        // The one buffer is reused, so it is cleared for each item or failures of earlier items
        // would be counted again.
        messages.ClearBuffer();
        request.IsVilkItemValid(item, &messages);
        std::array<int, 3> failures{};
        const CValidationItem* weightiest = nullptr;
        int top = -1;
        for (POSITION pos = messages.GetHeadPosition(); pos;) {
            const CValidationItem* entry = messages.GetNext(pos);
            if (!VqFails(*entry)) continue;
            const int weight = request.ConditionWeight(*entry);
            // Weight 3 (type) lands in index 0 and weight 1 (values) in index 2, which makes the
            // weightiest kind compare first; a weight of 0 counts nothing but can still be the
            // weightiest entry.
            if (weight > 0) ++failures[size_t(3 - weight)];
            if (weight > top) {
                top = weight;
                weightiest = entry;
            }
        }
        // Arrays compare element by element: {0,1,0} beats {0,2,0} and also {0,2,5}. Only strictly
        // fewer failures replace the choice, so the earlier of equals stays; an item with no
        // failed entry is never chosen.
        if (!weightiest || (closest.number > 0 && failures >= fewest)) continue;
        fewest = failures;
        closest.number = number;
        const char* name = nullptr;
        vilkGetItemInfo(item, nullptr, nullptr, &name, nullptr, nullptr, nullptr);
        closest.name = name ? name : "";
        closest.weight = static_cast<VqConditionWeight>(top > 0 ? top : 0);
        closest.condition = VqJoinLines(*weightiest);
        closest.found = weightiest->m_found;
    }
    return closest;
}

CString VqClosestItemCondition(const VqClosestItem& closest) {
    return vq::detail::FoundOfNamedItem(closest.number, closest.name, closest.condition);
}
