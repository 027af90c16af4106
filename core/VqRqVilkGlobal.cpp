// CVqRqVilkGlobal: the request record, the validation driver and the file-wide checks.
#include "core/VqRqVilkGlobal.h"

#include "core/ComponentResources.h"
#include "core/ItemGrid.h"
#include "core/StaticItems.h"
#include "core/StringIds.h"
#include "core/rimo/rimo.h"
#include "libs/vqcart/VqCart.h"

namespace {

int Verdict(bool holds) {
    return holds ? 1 : 0;
}

void Add(CValidationMessageBuffer* buffer, int verdict, const CString& text) {
    if (buffer) buffer->AddValidationMessage(verdict, text);
}

template <typename... Args>
CString Message(UINT id, Args... args) {
    CString text;
    text.Format(id, args...);
    return text;
}

bool ValidAxis(int axis) {
    return axis >= 0 && axis <= 4;
}

// The file's projection text; empty when the file has none.
CString FileProjection(VilkHeader* header) {
    const char* text = nullptr;
    if (!header || vilkGetGeoInfoUTMProj(header, &text, nullptr, nullptr, nullptr) != 0 || !text)
        return CString();
    return CString(text);
}

}  // namespace

CVqRqVilkGlobal::CVqRqVilkGlobal() = default;
CVqRqVilkGlobal::~CVqRqVilkGlobal() {
    m_ItemTypes.RemoveAll();
}

void CVqRqVilkGlobal::Set_PexaFloat() {
    m_bPexaFloat = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_Dimensions(int count) {
    m_Dimensions = count;
    m_bDimensions = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_DynamicDimensions(int count) {
    m_DynamicDimensions = count;
    m_bDynamicDimensions = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_SameDimesionsAndSize() {
    m_bSameDimAndSize = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_SameDimesionsAndSizeAndEquidistant() {
    m_bSameDimAndSizeEq = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_DataType(int type) {
    m_DataType = type;
    m_bDataType = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_NoItems(int n) {
    m_NoItems = n;
    m_bNoItems = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_MinNoItems(int n) {
    m_MinNoItems = n;
    m_bMinNoItems = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_MaxNoItems(int n) {
    m_MaxNoItems = n;
    m_bMaxNoItems = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_ItemTypeForAllItems(CUIntArray* types) {
    m_ItemTypes.RemoveAll();
    if (types) m_ItemTypes.Copy(*types);
    m_bItemTypeAll = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_Projection(CString name, int mode) {
    m_Projection = name;
    m_ProjectionMode = mode;
    m_bProjection = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_ProjectionType(long type) {
    m_ProjectionType = type == 100157 ? 100157 : 100183;
    m_bProjectionType = m_bAnyRequest = 1;
}

// The per-axis arrays have five slots; an axis number outside 0 to 4 would write past them, so
// such a call is ignored and records nothing.
void CVqRqVilkGlobal::Set_Interval(int axis, float interval) {
    if (!ValidAxis(axis)) return;
    m_Interval[axis] = interval;
    m_bInterval[axis] = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_DynamicInterval(int axis, float interval) {
    if (!ValidAxis(axis)) return;
    m_DynamicInterval[axis] = interval;
    m_bDynamicInterval[axis] = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_NoPoints(int axis, int count) {
    if (!ValidAxis(axis)) return;
    m_NoPoints[axis] = count;
    m_bNoPoints[axis] = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_NoPointsDynamic(int axis, int count) {
    if (!ValidAxis(axis)) return;
    m_NoPointsDynamic[axis] = count;
    m_bNoPointsDynamic[axis] = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_MinNoPoints(int axis, int count) {
    if (!ValidAxis(axis)) return;
    m_MinNoPoints[axis] = count;
    m_bMinNoPoints[axis] = m_bAnyRequest = 1;
}

void CVqRqVilkGlobal::Set_SkipStaticItemCheck() {
    m_bSkipStatic = 1;
}

int CVqRqVilkGlobal::IsVilkFileValid(pexaFile* file, VilkHeader* header,
                                     CValidationMessageBuffer* buffer) {
    if (!_IsAnyRequistDefined()) return 1;
    CVqComponentResourceScope scope;
    if (buffer) {
        CString title;
        title.LoadString(IDS_VALIDATION_OF_GLOBAL_FILE_PROPERTIES);
        buffer->AddHeader(title);
    }
    int valid = 1;
    if (m_bPexaFloat) valid &= _IsVilkFile_PexaFloat(file, header, buffer);
    if (m_bDimensions) valid &= _IsVilkFile_Dimensions(file, header, buffer);
    if (m_bDynamicDimensions) valid &= _IsVilkFile_DynamicItemsDimensions(file, header, buffer);
    if (m_bSameDimAndSizeEq)
        valid &= _IsVilkFile_AllItemsSameDimesionsAndSameSizeEq(file, header, buffer);
    if (m_bSameDimAndSize)
        valid &= _IsVilkFile_AllItemsSameDimesionsAndSameSize(file, header, buffer);
    if (m_bDataType) valid &= _IsVilkFile_DataType(file, header, buffer);
    if (m_bProjection) valid &= _IsVilkFile_Projection(file, header, buffer);
    if (m_bProjectionType) valid &= _IsVilkFile_ProjectionType(file, header, buffer);
    if (m_bNoItems) valid &= _IsVilkFile_NoItems(file, header, buffer);
    if (m_bItemTypeAll) valid &= _IsVilkFile_ItemTypeAll(file, header, buffer);
    if (m_bMinNoItems) valid &= _IsVilkFile_MinNoItems(file, header, buffer);
    if (m_bMaxNoItems) valid &= _IsVilkFile_MaxNoItems(file, header, buffer);
    valid &= _IsVilkFile_Interval(file, header, buffer);
    valid &= _IsVilkFile_DynamicInterval(file, header, buffer);
    valid &= _IsVilkFile_NoPoints(file, header, buffer);
    valid &= _IsVilkFile_NoPointsDynamic(file, header, buffer);
    valid &= _IsVilkFile_MinNoPoints(file, header, buffer);
    return valid;
}

int CVqRqVilkGlobal::_IsVilkFile_PexaFloat(pexaFile* file, VilkHeader* header,
                                           CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    bool holds = true;
    if (header) {
        const int count = vilkGetNoOfItems(header);
        for (int i = 1; i <= count && holds; ++i) {
            int dataType = 0;
            if (vilkGetItemInfo(vilkItemD(header, i), nullptr, nullptr, nullptr, nullptr, nullptr,
                                &dataType) != 0 ||
                dataType != 1)
                holds = false;
        }
        if (holds && !m_bSkipStatic) {
            const bool walked = VqForEachStaticItem(header, file, [&](absItemS* item) {
                int dataType = 0;
                if (vilkGetItemInfo(item, nullptr, nullptr, nullptr, nullptr, nullptr, &dataType) !=
                        0 ||
                    dataType != 1)
                    holds = false;
                return holds;
            });
            holds = holds && walked;
        }
    }
    CString text;
    text.LoadString(IDS_ALL_ITEMS_MUST_BE_OF_FLOATING);
    Add(buffer, Verdict(holds), text);
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_Dimensions(pexaFile* file, VilkHeader* header,
                                            CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    bool holds = true;
    const int count = vilkGetNoOfItems(header);
    for (int i = 1; i <= count && holds; ++i)
        if (VqItemDimensions(vilkItemD(header, i)) != m_Dimensions) holds = false;
    if (holds && !m_bSkipStatic) {
        const bool walked = VqForEachStaticItem(header, file, [&](absItemS* item) {
            if (VqItemDimensions(item) != m_Dimensions) holds = false;
            return holds;
        });
        holds = holds && walked;
    }
    Add(buffer, Verdict(holds), Message(IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC, m_Dimensions));
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_DataType(pexaFile*, VilkHeader* header,
                                          CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const bool holds = vilkGetDataType(header) == m_DataType;
    Add(buffer, Verdict(holds),
        Message(IDS_DATA_FILE_TYPE, GetDataFileTypeString(m_DataType).GetString()));
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_NoItems(pexaFile*, VilkHeader* header,
                                         CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const bool holds = vilkGetNoOfItems(header) == m_NoItems;
    Add(buffer, Verdict(holds), Message(IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE, m_NoItems));
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_MinNoItems(pexaFile*, VilkHeader* header,
                                            CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const bool holds = vilkGetNoOfItems(header) >= m_MinNoItems;
    Add(buffer, Verdict(holds), Message(IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE_6752, m_MinNoItems));
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_MaxNoItems(pexaFile*, VilkHeader* header,
                                            CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const bool holds = vilkGetNoOfItems(header) <= m_MaxNoItems;
    Add(buffer, Verdict(holds), Message(IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE_6757, m_MaxNoItems));
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_ItemTypeAll(pexaFile*, VilkHeader* header,
                                             CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const int count = vilkGetNoOfItems(header);
    bool holds = count == m_ItemTypes.GetSize();
    // Each item's type is read into a fresh variable: an item whose description cannot be read
    // fails the check instead of being compared with the type of the item before it.
    for (int i = 1; i <= count && holds; ++i) {
        int itemType = 0;
        if (vilkGetItemInfo(vilkItemD(header, i), &itemType, nullptr, nullptr, nullptr, nullptr,
                            nullptr) != 0 ||
            static_cast<UINT>(itemType) != m_ItemTypes.GetAt(i - 1))
            holds = false;
    }
    if (buffer) {
        CStringArray lines;
        lines.Add(CString("Item types for all items in file are:"));
        for (int i = 0; i < m_ItemTypes.GetSize(); ++i) {
            const char* name = nullptr;
            rimoGetItemTypeKey(static_cast<int>(m_ItemTypes.GetAt(i)), &name);
            CString line;
            line.Format("Item_%d: item type = %s", i + 1, name ? name : "");
            lines.Add(line);
        }
        buffer->AddValidationMessage(Verdict(holds), lines);
    }
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_Projection(pexaFile*, VilkHeader* header,
                                            CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const CString shortName = CVqPRJParser::ShortName(FileProjection(header));
    const bool equal = m_Projection.Compare(shortName) == 0;
    const bool holds = m_ProjectionMode == 0 ? equal : !equal;
    CString text;
    text.Format(m_ProjectionMode == 0 ? "File projection == %s" : "File projection <> %s",
                m_Projection.GetString());
    Add(buffer, Verdict(holds), text);
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_ProjectionType(pexaFile*, VilkHeader* header,
                                                CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const bool geographical = CVqMapProjection::IsGeographical(FileProjection(header));
    const bool wantGeographical = m_ProjectionType == 100157;
    const bool holds = geographical == wantGeographical;
    Add(buffer, Verdict(holds),
        CString(wantGeographical ? "File projection is Geographical"
                                 : "File projection is not Geographical"));
    return Verdict(holds);
}
