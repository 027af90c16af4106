// How the selector's windows name an item request.
#include "core/RequestLabel.h"

#include "core/CheckSupport.h"
#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/VqRqVilkItem.h"
#include "core/rimo/rimo.h"

// The checks run in this order: host description, single item type, list of types, then any type.
// The scope makes the texts load in the component's language.
CString VqRequestLabel(const CVqRqVilkItem& request) {
    if (request.m_bSelectionDescr) return request.m_strSelectionDescr;
    CVqComponentResourceScope scope;
    long type = 0;
    if (request.GetRimoType(type)) {
        // A key the unit library does not know gives the "unknown" text instead of a type name.
        if (rimoGetItemTypeKey(static_cast<int>(type), nullptr))
            return vq::detail::ItemTypeName(type);
        return vq::detail::LoadText(IDS_THIS_RIMO_TYPE_IS_UNKNOWN_IN);
    }
    const CUIntArray& types = *request.GetMultiRimoType();
    // An empty list falls through to the any-type text.
    if (request.IsMultiRimoType() && !types.IsEmpty()) {
        const CString separator = vq::detail::LoadText(IDS_OR_BETWEEN);
        CString text;
        for (int i = 0; i < types.GetSize(); ++i) {
            if (i > 0) text += separator;
            text += vq::detail::ItemTypeName(static_cast<long>(types[i]));
        }
        return text;
    }
    return vq::detail::LoadText(IDS_ANY_ITEM_TYPE);
}
