// CVqRqVilkItem: the request's constraints, its description and the matching of a file's items.
#include "core/VqRqVilkItem.h"

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/VqRqVilkItemPrepared.h"
#include "core/rimo/rimo.h"

IMPLEMENT_DYNCREATE(CVqRqVilkItem, CObject)

namespace {

// Per-axis constraints exist for the axes 1 (X) to 4 (F) only; element 0 of the arrays is
// never used. A per-axis setter called with another axis number is ignored, so that it can
// neither write past the arrays nor switch on a check of an axis no item has.
bool IsAxisNumber(int axis) {
    return axis >= 1 && axis <= 4;
}

// Calls `visit(itemNo, item)` for every dynamic item of the file that the request accepts, in
// file order, until `visit` returns false. The item count is read again on every pass.
template <typename Visit>
void ForEachValidItem(CVqRqVilkItem& request, VilkHeader* header, Visit visit) {
    for (int itemNo = 1; itemNo <= vilkGetNoOfItems(header); ++itemNo) {
        absItemS* item = vilkItemD(header, itemNo);
        if (item && request.IsVilkItemValid(item, nullptr) && !visit(itemNo, item)) return;
    }
}

CString ItemName(absItemS* item) {
    const char* name = nullptr;
    if (vilkGetItemInfo(item, nullptr, nullptr, &name, nullptr, nullptr, nullptr) != 0) return "";
    return CString(name);
}

// "Don't use" followed by a line break: the extra choice of an optional request.
CString DontUseLine() {
    CVqComponentResourceScope scope;
    CString text;
    text.LoadString(IDS_DON_T_USE);
    text += "\r\n";
    return text;
}

}  // namespace

CVqRqVilkItem::CVqRqVilkItem() : m_pPrepared(std::make_unique<Prepared>()) {}

CVqRqVilkItem::~CVqRqVilkItem() = default;

void CVqRqVilkItem::SetMinimum(double minimum) {
    m_dMinimum = minimum;
    m_bMinimum = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetMaximum(double maximum) {
    m_dMaximum = maximum;
    m_bMaximum = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetDimensions(int dimensions) {
    m_nDimensions = dimensions;
    m_bDimensions = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetRimoType(long itemType, long unit) {
    m_lRimoType = static_cast<LONG>(itemType);
    m_lRimoUnit = static_cast<LONG>(unit);
    m_bRimoType = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetMultiRimoType(const CUIntArray& itemTypes) {
    m_aMultiRimoType.Copy(itemTypes);
    m_bMultiRimoType = true;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetInterval(int axis, float interval) {
    if (!IsAxisNumber(axis)) return;
    m_bInterval[axis] = 1;
    m_dInterval[axis] = static_cast<double>(interval);
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetNoPoints(int axis, int count) {
    if (!IsAxisNumber(axis)) return;
    m_bNoPoints[axis] = 1;
    m_nNoPoints[axis] = count;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetMinNoPoints(int axis, int count) {
    if (!IsAxisNumber(axis)) return;
    m_bMinNoPoints[axis] = 1;
    m_nMinNoPoints[axis] = count;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetGeoInfo(CString projection, double longitude, double latitude,
                               double orientation) {
    m_strProjection = projection;
    m_dLongitude = longitude;
    m_dLatitude = latitude;
    m_dOrientation = orientation;
    m_bGeoInfo = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetSelectionDescr(CString description) {
    m_strSelectionDescr = description;
    m_bSelectionDescr = 1;
}

void CVqRqVilkItem::SetAnyNoOfItem(int count) {
    m_nAnyNoOfItem = count;
    m_bAnyNoOfItem = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetItemRequestOptional(int optional) {
    m_bOptional = optional;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkItem::SetSystemAllocated() {
    m_bSystemAllocated = 1;
}

int CVqRqVilkItem::GetRimoType(long& itemType) const {
    itemType = m_bRimoType ? m_lRimoType : 0;
    return m_bRimoType;
}

CUIntArray* CVqRqVilkItem::GetMultiRimoType() {
    return &m_aMultiRimoType;
}

const CUIntArray* CVqRqVilkItem::GetMultiRimoType() const {
    return &m_aMultiRimoType;
}

int CVqRqVilkItem::IsRimoItemType() const {
    return m_bRimoType ? 1 : 0;
}

int CVqRqVilkItem::IsMultiRimoType() const {
    return m_bMultiRimoType ? 1 : 0;
}

int CVqRqVilkItem::IsAnyNoOfItem() const {
    return m_bAnyNoOfItem ? 1 : 0;
}

int CVqRqVilkItem::IsItemRequestOptional() const {
    return m_bOptional ? 1 : 0;
}

int CVqRqVilkItem::IsSystemAllocated() const {
    return m_bSystemAllocated ? 1 : 0;
}

CString CVqRqVilkItem::GetSelectionDescr() const {
    if (m_bSelectionDescr) return m_strSelectionDescr;
    CVqComponentResourceScope scope;
    CString text;
    if (m_bRimoType) {
        const char* name = nullptr;
        if (rimoGetItemTypeKey(m_lRimoType, &name)) return CString(name);
        text.LoadString(IDS_THIS_RIMO_TYPE_IS_UNKNOWN_IN);
        return text;
    }
    // A list of accepted item types is not named here: the host describes such a request with
    // its own text. The windows name the list (VqRequestLabel).
    text.LoadString(IDS_ANY_ITEM_TYPE);
    return text;
}

int CVqRqVilkItem::GetNoOfValidItemInVilk(VilkHeader* header) {
    if (!header) return 0;
    int count = m_bOptional ? 1 : 0;
    ForEachValidItem(*this, header, [&](int, absItemS*) {
        ++count;
        return true;
    });
    return count;
}

void CVqRqVilkItem::GetVilkItemsNumbers(VilkHeader* header, CUIntArray* itemNumbers) {
    if (!itemNumbers) return;
    itemNumbers->RemoveAll();
    if (m_bOptional) itemNumbers->Add(kDontUseItem);
    ForEachValidItem(*this, header, [&](int itemNo, absItemS*) {
        itemNumbers->Add(static_cast<UINT>(itemNo));
        return true;
    });
}

int CVqRqVilkItem::GetIndexOfValidItems(VilkHeader* header, int itemNo) {
    int position = m_bOptional ? 1 : 0;
    int found = -1;
    ForEachValidItem(*this, header, [&](int candidate, absItemS*) {
        ++position;
        if (candidate != itemNo) return true;
        found = position;
        return false;
    });
    return found;
}

CString CVqRqVilkItem::GetNameOfFirstValidItem(VilkHeader* header) {
    if (m_bOptional) return DontUseLine();
    CString name;
    ForEachValidItem(*this, header, [&](int, absItemS* item) {
        name = ItemName(item);
        return false;
    });
    return name;
}

CString CVqRqVilkItem::GetNameOfValidItem(VilkHeader* header, int n, int& itemNo) {
    itemNo = 0;
    CString name;
    if (n < 1) return name;
    int matches = 0;
    ForEachValidItem(*this, header, [&](int candidate, absItemS* item) {
        if (++matches < n) return true;
        itemNo = candidate;
        name = ItemName(item);
        return false;
    });
    return name;
}

CString CVqRqVilkItem::GetNamesOfValidItems(VilkHeader* header, int lineBreaks) {
    CString names;
    if (m_bOptional) names = DontUseLine();
    ForEachValidItem(*this, header, [&](int, absItemS* item) {
        names += ItemName(item);
        if (lineBreaks) names += "\r\n";
        return true;
    });
    return names;
}
