// The item of a file that comes closest to an item request.
#include "core/ClosestItem.h"

#include "core/MessageReading.h"
#include "core/ValidationMessageBuffer.h"
#include "core/VqRqVilkItem.h"

VqClosestItem VqFindClosestItem(CVqRqVilkItem& request, VilkHeader* header) {
    VqClosestItem closest;
    int fewest = -1;
    for (int number = 1; number <= vilkGetNoOfItems(header); ++number) {
        absItemS* item = vilkItemD(header, number);
        if (!item) continue;
        CValidationMessageBuffer messages;
        request.IsVilkItemValid(item, &messages);
        int failed = 0;
        const CValidationItem* first = nullptr;
        for (POSITION pos = messages.GetHeadPosition(); pos;) {
            const CValidationItem* entry = messages.GetNext(pos);
            if (!VqFails(*entry)) continue;
            if (failed++ == 0) first = entry;
        }
        if (!first || (fewest >= 0 && failed >= fewest)) continue;
        fewest = failed;
        closest.number = number;
        closest.condition = VqJoinLines(*first);
        closest.found = first->m_found;
    }
    return closest;
}
