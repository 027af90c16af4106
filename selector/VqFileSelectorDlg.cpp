// CVqFileSelectorDlg: construction, requests, forwarding setters and accessors.
#include "selector/VqFileSelectorDlg.h"

#include "core/ComponentResources.h"

// Gives the selector run-time class information with CFileDialog as its base.
IMPLEMENT_DYNAMIC(CVqFileSelectorDlg, CFileDialog)

CVqFileSelectorDlg::CVqFileSelectorDlg(BOOL openFileDialog, const char* defaultExtension,
                                       const char* fileName, DWORD flags, const char* filter,
                                       CWnd* parent)
    : CFileDialog(openFileDialog, defaultExtension, fileName, flags, filter, parent) {
    // Plug-ins are enabled here; only the constructor that takes a preselection lets the caller
    // choose.
    Init(1);
}

CVqFileSelectorDlg::CVqFileSelectorDlg(const char* defaultExtension, const char* fileName,
                                       const char* filter)
    : CFileDialog(TRUE, defaultExtension, fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                  nullptr) {
    CVqComponentResourceScope scope;
    Init(1);
}

CVqFileSelectorDlg::CVqFileSelectorDlg(const char* defaultExtension, const char* fileName,
                                       const char* filter, const CUIntArray& preselected,
                                       int plugin)
    : CFileDialog(TRUE, defaultExtension, fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                  nullptr) {
    CVqComponentResourceScope scope;
    Init(plugin);
    SetSelectedItems(preselected);
}

// Runs after the base constructor, whose path name and filter text it keeps as the initial file
// name and filter that CVqSelectorAccess hands out; OnInitDialog later opens that initial file
// name.
void CVqFileSelectorDlg::Init(int plugin) {
    m_ofn.hInstance = VqGetComponentResourceHandle();
    m_ofn.lpTemplateName = kChildTemplate;
    // Replaces whatever flags were passed to CFileDialog, the caller's own in the first
    // constructor included.
    m_ofn.Flags = kSelectorFlags;
    m_strInitialFileName = m_strPathName;
    m_strFilter = m_strFilterText;
    m_bPlugin = plugin;
    // Unit conversion starts off; Adopt converts an adopted file's items only while this is
    // nonzero.
    m_bUBGconversion = 0;
}

CVqFileSelectorDlg::~CVqFileSelectorDlg() {
    RemoveAllItemRequests();
    // The file is closed with its header before the header is destroyed, the same order Adopt and
    // DoOriginalModal use.
    if (m_pFile) vilkFileClose(m_pHeader, &m_pFile);
    if (m_pHeader) vilkHeaderDestroy(&m_pHeader);
}

HINSTANCE CVqFileSelectorDlg::GetResourceHandle() {
    return VqGetComponentResourceHandle();
}

CVqRqVilkItem* CVqFileSelectorDlg::AddRequest() {
    // Marked system-allocated so that RemoveAllItemRequests deletes it; the caller only configures
    // the returned request and never frees it.
    CVqRqVilkItem* request = new CVqRqVilkItem;
    request->SetSystemAllocated();
    m_RqVilkItemList.AddTail(request);
    return request;
}

void CVqFileSelectorDlg::AddRequest(CVqRqVilkItem* request) {
    // A null request is ignored; the one passed in is added as it is and is deleted later only if
    // it is already marked system-allocated.
    if (request) m_RqVilkItemList.AddTail(request);
}

void CVqFileSelectorDlg::AddRequestItemAnyType() {
    // A request with nothing set on it, so any item type meets it.
    AddRequest();
}

void CVqFileSelectorDlg::AddRequestItemType(long itemType) {
    AddRequest()->SetRimoType(itemType, 0);
}

// Empties the list; a request is deleted only when it is marked system-allocated, and any other is
// just unlinked.
void CVqFileSelectorDlg::RemoveAllItemRequests() {
    while (!m_RqVilkItemList.IsEmpty()) {
        CVqRqVilkItem* request = static_cast<CVqRqVilkItem*>(m_RqVilkItemList.RemoveHead());
        if (request->IsSystemAllocated()) delete request;
    }
}

void CVqFileSelectorDlg::SetDataType(int type) {
    m_RqGlobal.Set_DataType(type);
}
void CVqFileSelectorDlg::SetDynamicItemDim(int dimensions) {
    m_RqGlobal.Set_DynamicDimensions(dimensions);
}
void CVqFileSelectorDlg::SetDynamicItemInterval(int axis, float interval) {
    m_RqGlobal.Set_DynamicInterval(axis, interval);
}
void CVqFileSelectorDlg::SetItemDim(int dimensions, int sameSizeOnly) {
    m_RqGlobal.Set_Dimensions(dimensions);
    // Nonzero asks for the same dimensions and size; zero asks for that and equidistant points as
    // well, so SetItemDim(2, 0) is the stricter request.
    if (sameSizeOnly)
        m_RqGlobal.Set_SameDimesionsAndSize();
    else
        m_RqGlobal.Set_SameDimesionsAndSizeAndEquidistant();
}
void CVqFileSelectorDlg::SetItemInterval(int axis, float interval) {
    m_RqGlobal.Set_Interval(axis, interval);
}
void CVqFileSelectorDlg::SetItemMinNoPoints(int axis, int count) {
    m_RqGlobal.Set_MinNoPoints(axis, count);
}
void CVqFileSelectorDlg::SetItemNoPoints(int axis, int count) {
    m_RqGlobal.Set_NoPoints(axis, count);
}
void CVqFileSelectorDlg::SetItemNoPointsDynamic(int axis, int count) {
    m_RqGlobal.Set_NoPointsDynamic(axis, count);
}
void CVqFileSelectorDlg::SetItemTypeForAllItems(CUIntArray* types) {
    m_RqGlobal.Set_ItemTypeForAllItems(types);
}
void CVqFileSelectorDlg::SetMaxNoItems(int n) {
    m_RqGlobal.Set_MaxNoItems(n);
}
void CVqFileSelectorDlg::SetMinNoItems(int n) {
    m_RqGlobal.Set_MinNoItems(n);
}
void CVqFileSelectorDlg::SetNoItems(int n) {
    m_RqGlobal.Set_NoItems(n);
}
void CVqFileSelectorDlg::SetProjection(CString name, int mode) {
    m_RqGlobal.Set_Projection(name, mode);
}
void CVqFileSelectorDlg::SetProjectionType(long type) {
    m_RqGlobal.Set_ProjectionType(type);
}
// Sets a period request (equal calendar axis) and two global ones (pexa float values and the same
// dimensions, size and equidistance) in one call.
void CVqFileSelectorDlg::SetTavlorCompliant() {
    m_RqPeriod.SetEqCalendarAxis();
    m_RqGlobal.Set_PexaFloat();
    m_RqGlobal.Set_SameDimesionsAndSizeAndEquidistant();
}

void CVqFileSelectorDlg::SetMinNoTimeStep(int n) {
    m_RqPeriod.SetMinNoTimeStep(n);
}
void CVqFileSelectorDlg::SetNoTimeStep(int n) {
    m_RqPeriod.SetNoTimeStep(n);
}
void CVqFileSelectorDlg::SetRequestStartDate(COleDateTime date) {
    m_RqPeriod.SetStartDate(date);
}
void CVqFileSelectorDlg::SetRequestEndDate(COleDateTime date) {
    m_RqPeriod.SetEndDate(date);
}
// The same as SetRequestStartDate followed by SetRequestEndDate.
void CVqFileSelectorDlg::SetRequestPeriod(COleDateTime start, COleDateTime end) {
    m_RqPeriod.SetStartDate(start);
    m_RqPeriod.SetEndDate(end);
}
void CVqFileSelectorDlg::SetTimeAxisRimoUnit(long unit) {
    m_RqPeriod.SetAxisRimoUnit(unit);
}
void CVqFileSelectorDlg::SetTimeAxisRimoUnitEquivalentWith(long unit) {
    m_RqPeriod.SetAxisRimoUnitEquivalentWith(unit);
}
void CVqFileSelectorDlg::SetTimeAxisMultiRimoUnit(const CUIntArray& units) {
    m_RqPeriod.SetAxisMultiRimoUnit(units);
}
void CVqFileSelectorDlg::SetTimeAxisMultiRimoUnitEquivalentWith(const CUIntArray& units) {
    m_RqPeriod.SetAxisMultiRimoUnitEquivalentWith(units);
}
void CVqFileSelectorDlg::SetTimeAxisType(TimeAxisType type) {
    m_RqPeriod.SetTimeAxisType(type);
}
void CVqFileSelectorDlg::SetTimeStep(double length) {
    m_RqPeriod.SetTimeStep(length);
}

// Always returns 1; DoOriginalModal and DoProjectAwareModal also call it to give back the items
// kept aside when the dialog is cancelled.
int CVqFileSelectorDlg::SetSelectedItems(const CUIntArray& items) {
    m_SelectedItems.Copy(items);
    return 1;
}

CString CVqFileSelectorDlg::GetNameOfItem(int n) {
    // Items are numbered from 1: n = 0, n above the item count, or no open file all give an empty
    // name, as do a failed info call and a null name.
    if (!m_pHeader || n < 1 || n > vilkGetNoOfItems(m_pHeader)) return CString();
    const char* name = nullptr;
    if (vilkGetItemInfo(vilkItemD(m_pHeader, n), nullptr, nullptr, &name, nullptr, nullptr,
                        nullptr) != 0 ||
        !name)
        return CString();
    return CString(name);
}

// Accepts every file and writes nothing into the buffer; the header comes before the file here,
// unlike in the callers below.
int CVqFileSelectorDlg::OnValidate(const CString&, VilkHeader*, pexaFile*,
                                   CValidationMessageBuffer*) {
    return 1;
}

int CVqFileSelectorDlg::IsListedFileValid(const CString& path, pexaFile* file, VilkHeader* header,
                                          CValidationMessageBuffer* buffer) {
    // The && stops at a failed summary check, so OnValidate sees only files that passed it.
    return IsVilkFileValid(file, header, buffer) && OnValidate(path, header, file, buffer);
}

int CVqFileSelectorDlg::IsAcceptedByHost(const CString& path, pexaFile* file, VilkHeader* header,
                                         CValidationMessageBuffer* buffer) {
    return OnValidate(path, header, file, buffer) ? 1 : 0;
}

int CVqFileSelectorDlg::IsChoiceValid(const CString& path, pexaFile* file, VilkHeader* header,
                                      CString& message, CUIntArray* selected) {
    // The check's messages go as text into `message`, and the host's check gets no buffer, so
    // whatever it would report is not kept.
    return IsVilkFileValid(file, header, message, selected) &&
           OnValidate(path, header, file, nullptr);
}
