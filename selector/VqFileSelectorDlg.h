// CVqFileSelectorDlg: the selector hosts use to pick a Vilk file and its items, and to validate
// a file against their requests without any window.
#pragma once

#include "core/TimeAxisType.h"
#include "core/ValidationMessageBuffer.h"
#include "core/VqRqVilkGlobal.h"
#include "core/VqRqVilkItem.h"
#include "core/VqRqVilkPeriod.h"
#include "core/pexa/pexa.h"
#include "platform/Arrays.h"
#include "platform/CObList.h"
#include "platform/COleDateTime.h"
#include "platform/FileDialog.h"

class CSelectorSheet;
class CInfoPage;
class CSelectItemPage;
class CPeriodPage;
class CConstrPage;

/// The file-and-item selector. Hosts add item requests and set period and global constraints,
/// then either run the dialog or call one of the IsVilkFileValid overloads.
class CVqFileSelectorDlg : public CFileDialog {
    DECLARE_DYNAMIC(CVqFileSelectorDlg)
public:
    /// Dialog flags of every selector: explorer style, child template, hook, no read-only box.
    static constexpr DWORD kSelectorFlags =
        OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY;
    /// Id of the child template attached to the file dialog.
    static constexpr UINT kChildTemplate = 6601;

    CVqFileSelectorDlg(BOOL openFileDialog, const char* defaultExtension, const char* fileName,
                       DWORD flags, const char* filter, CWnd* parent);
    CVqFileSelectorDlg(const char* defaultExtension, const char* fileName, const char* filter);
    CVqFileSelectorDlg(const char* defaultExtension, const char* fileName, const char* filter,
                       const CUIntArray& preselected, int plugin);
    ~CVqFileSelectorDlg() override;
    CVqFileSelectorDlg(const CVqFileSelectorDlg&) = delete;
    CVqFileSelectorDlg& operator=(const CVqFileSelectorDlg&) = delete;

    /// Shows the selector through the user-interface library's dialog runner; IDCANCEL when no
    /// dialog is available.
    INT_PTR DoModal() override;

    /// The component's own resource module, which holds the selector's templates and texts.
    static HINSTANCE GetResourceHandle();

    // ---- item requests ----
    /// Creates a request owned by the selector and returns it for configuration.
    CVqRqVilkItem* AddRequest();
    /// Appends the host's request; it stays the host's and is never deleted here.
    void AddRequest(CVqRqVilkItem* request);
    void AddRequestItemAnyType();
    void AddRequestItemType(long itemType);
    /// Empties the list, deleting the requests the selector created.
    void RemoveAllItemRequests();
    CVqRqVilkGlobal* GetGlobalRequest() { return &m_RqGlobal; }
    CVqRqVilkPeriod* GetRequestPeriod() { return &m_RqPeriod; }

    // ---- global constraints ----
    void SetDataType(int type);
    void SetDynamicItemDim(int dimensions);
    void SetDynamicItemInterval(int axis, float interval);
    /// Dimensions of all items, with the same grid: any kind when `sameSizeOnly` is nonzero,
    /// equidistant otherwise.
    void SetItemDim(int dimensions, int sameSizeOnly);
    void SetItemInterval(int axis, float interval);
    void SetItemMinNoPoints(int axis, int count);
    void SetItemNoPoints(int axis, int count);
    void SetItemNoPointsDynamic(int axis, int count);
    void SetItemTypeForAllItems(CUIntArray* types);
    void SetMaxNoItems(int n);
    void SetMinNoItems(int n);
    void SetNoItems(int n);
    void SetProjection(CString name, int mode);
    void SetProjectionType(long type);
    /// Equidistant calendar axis, float values and one equidistant grid.
    void SetTavlorCompliant();

    // ---- period constraints ----
    void SetMinNoTimeStep(int n);
    void SetNoTimeStep(int n);
    void SetRequestStartDate(COleDateTime date);
    void SetRequestEndDate(COleDateTime date);
    void SetRequestPeriod(COleDateTime start, COleDateTime end);
    void SetTimeAxisRimoUnit(long unit);
    void SetTimeAxisRimoUnitEquivalentWith(long unit);
    void SetTimeAxisMultiRimoUnit(const CUIntArray& units);
    void SetTimeAxisMultiRimoUnitEquivalentWith(const CUIntArray& units);
    void SetTimeAxisType(TimeAxisType type);
    void SetTimeStep(double length);

    // ---- results and options ----
    /// Copies the item numbers (one per item request); returns 1.
    int SetSelectedItems(const CUIntArray& items);
    CUIntArray* GetSelectedItems() { return m_pSelectedItems; }
    /// Name of dynamic item `n` of the open file; empty without a file or for a bad number.
    CString GetNameOfItem(int n);
    VilkHeader* GetVilkFile() { return m_pHeader; }
    CValidationMessageBuffer* GetValidMessBuffer() { return &m_ValidMessBuffer; }
    void EnablePlugin(int enable) { m_bPlugin = enable; }
    void EnableUBGconversion(int enable) { m_bUBGconversion = enable; }

    // ---- validation ----
    /// The core check of an open file against every request.
    int IsVilkFileValid(pexaFile* file, VilkHeader* header, CValidationMessageBuffer* buffer,
                        CUIntArray* selected);
    /// The core check, its messages as text.
    int IsVilkFileValid(pexaFile* file, VilkHeader* header, CString& message, CUIntArray* selected);
    /// Opens the file, runs the core check without a selection, closes the file.
    int IsVilkFileValid(const CString& path, CString& message);
    /// Opens the file and checks the given item numbers against the item requests.
    int IsVilkFileValid(const CString& path, CUIntArray& selected,
                        CValidationMessageBuffer* buffer);
    /// The same, its messages as text.
    int IsVilkFileValid(const CString& path, CUIntArray& selected, CString& message);

protected:
    /// Hook for derived selectors, called after the built-in validation passed; 1 = accept.
    virtual int OnValidate(const CString& fileName, VilkHeader* header, pexaFile* file,
                           CValidationMessageBuffer* buffer);
    /// The summary check: a header only for each item request that cannot be met.
    int IsVilkFileValid(pexaFile* file, VilkHeader* header, CValidationMessageBuffer* buffer);

private:
    CObList* GetRqVilkItemList() { return &m_RqVilkItemList; }
    void _Init(int plugin);
    /// Tests dynamic item `number` against `request`; a missing item is reported.
    int _IsSelectedItemValid(CVqRqVilkItem* request, VilkHeader* header, UINT number,
                             CValidationMessageBuffer* buffer);

    // The sheet and its pages exist only while the dialog runs; the user-interface library
    // creates and destroys them inside DoModal, so they are null outside it.
    CSelectorSheet* m_pSheet = nullptr;
    CInfoPage* m_pInfoPage = nullptr;
    CSelectItemPage* m_pSelectItemPage = nullptr;
    CPeriodPage* m_pPeriodPage = nullptr;
    CConstrPage* m_pConstrPage = nullptr;
    pexaFile* m_pFile = nullptr;
    VilkHeader* m_pHeader = nullptr;
    CValidationMessageBuffer m_ValidMessBuffer;
    CObList m_RqVilkItemList{10};
    CVqRqVilkPeriod m_RqPeriod;
    CVqRqVilkGlobal m_RqGlobal;
    int m_bPlugin = 1;
    int m_bUBGconversion = 0;
    CUIntArray* m_pSelectedItems = nullptr;
    CString m_strInitialFileName;
    CString m_strFilter;
    int m_bOKPressed = 0;

    // The dialogs and pages read the request list and keep the open file.
    friend class CVilkSelectorDlg;
    friend class CSelectorSheet;
    friend class CSelectItemPage;
    friend class CInfoPage;
    friend class CPeriodPage;
    friend class CConstrPage;
    friend class CVqSelectorDialogRunner;
};
