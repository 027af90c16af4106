// The range of values an item request allows, and which request's range applies to an item.
#include "core/RequestValueRange.h"

#include "core/VqRqVilkItem.h"
#include "platform/CObList.h"

VqRequestValueRange VqRequestRangeOf(const CVqRqVilkItem& request) {
    VqRequestValueRange range;
    range.hasMin = request.m_bMinimum != 0;
    range.min = request.m_dMinimum;
    range.hasMax = request.m_bMaximum != 0;
    range.max = request.m_dMaximum;
    return range;
}

namespace {

// Whether `request` asks for the item type `itemType` (any type when it names none).
bool AsksForType(const CVqRqVilkItem& request, int itemType) {
    long single = 0;
    if (request.GetRimoType(single)) return single == itemType;
    if (request.IsMultiRimoType()) {
        const CUIntArray* types = request.GetMultiRimoType();
        for (int i = 0; i < types->GetSize(); ++i)
            if (static_cast<long>((*types)[i]) == itemType) return true;
        return false;
    }
    return true;
}

}  // namespace

VqRequestValueRange VqRequestRangeForItem(const CObList& requests, absItemS* item) {
    int itemType = 0;
    const bool typeKnown =
        item && vilkGetItemInfo(item, &itemType, nullptr, nullptr, nullptr, nullptr, nullptr) == 0;
    VqRequestValueRange first;
    for (POSITION at = requests.GetHeadPosition(); at;) {
        const auto* request = dynamic_cast<const CVqRqVilkItem*>(requests.GetNext(at));
        if (!request) continue;
        const VqRequestValueRange range = VqRequestRangeOf(*request);
        if (!range.Any()) continue;
        if (typeKnown && AsksForType(*request, itemType)) return range;
        if (!first.Any()) first = range;
    }
    return first;
}
