// CVqFileSelectorDlg: the selector hosts use to pick a Vilk file and its items, and to validate
// a file against their requests without any window.
#pragma once

#include <memory>

#include "core/ValidationMessageBuffer.h"
#include "core/VqRqVilkGlobal.h"
#include "core/VqRqVilkItem.h"
#include "core/VqRqVilkPeriod.h"
#include "core/pexa/TimeAxisType.h"
#include "core/pexa/pexa.h"
#include "platform/Arrays.h"
#include "platform/CObList.h"
#include "platform/COleDateTime.h"
#include "platform/Export.h"
#include "platform/FileDialog.h"

class CVqSelectorWindow;

/// The file-and-item selector. Hosts add item requests and set period and global constraints,
/// then either run the dialog or call one of the IsVilkFileValid overloads.
class VQ_API CVqFileSelectorDlg : public CFileDialog {
    DECLARE_DYNAMIC(CVqFileSelectorDlg)
public:
    /// Dialog flags of every selector: explorer style, child template, hook, no read-only box.
    VQ_INTERNAL static constexpr DWORD kSelectorFlags =
        OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY;
    /// Id of the child template attached to the file dialog.
    VQ_INTERNAL static constexpr UINT kChildTemplate = 6601;

    CVqFileSelectorDlg(BOOL openFileDialog, const char* defaultExtension, const char* fileName,
                       DWORD flags, const char* filter, CWnd* parent);
    CVqFileSelectorDlg(const char* defaultExtension, const char* fileName, const char* filter);
    CVqFileSelectorDlg(const char* defaultExtension, const char* fileName, const char* filter,
                       const CUIntArray& preselected, int plugin);
    ~CVqFileSelectorDlg() override;
    CVqFileSelectorDlg(const CVqFileSelectorDlg&) = delete;
    CVqFileSelectorDlg& operator=(const CVqFileSelectorDlg&) = delete;

    // ---- the dialogs ----
    /// Shows the project-aware dialog when a project is active (environment variable VQPROJECT)
    /// and the setting "useNewVilkSelectionDlg" of "VqVilkSelection" is not "0"; otherwise the
    /// classic dialog. IDOK or IDCANCEL; IDCANCEL when no dialog is available (InitInstance was
    /// not called).
    INT_PTR DoModal() override;
    /// Runs the classic dialog whatever the settings. After IDOK the chosen file stays open
    /// (GetVilkFile) and GetPathName, GetSelectedItems and GetValidMessBuffer tell the choice;
    /// after IDCANCEL the open file and the selected items are those from before the call.
    INT_PTR DoOriginalModal();
    /// Builds the sheet and validates the initial file name; the classic window calls it once
    /// its controls exist.
    virtual BOOL OnInitDialog();
    /// The select item page's choice changed: validates the open file with it.
    void OnItemSelected();
    /// The OK button: takes the select item page's choice and confirms the current file.
    virtual void OnOK();
    /// The Cancel button.
    virtual void OnCancel();

    /// Brings up the toolkit when the host has no wxWidgets application, and registers the
    /// user-interface library's dialogs. Defined in the user-interface library (vq_ui): only a
    /// program that shows dialogs links it.
    static void InitInstance();
    /// Unregisters the dialogs and shuts down a toolkit that InitInstance brought up.
    static void ExitInstance();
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
    CUIntArray* GetSelectedItems() { return &m_SelectedItems; }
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

    /// Creates the sheet and its pages in the window; 1 = done.
    int ResizeControls();
    /// A newly selected file in the classic dialog: opens and validates it, refreshes the pages
    /// and enables OK exactly for a valid file. 1 = valid.
    int OnFileNameChanged(const CString& fileName);
    /// The file chosen in the project-aware dialog: opens and validates it. 1 = valid.
    int OnVilkFileChanged(const CString& path);
    /// Reacts to the file chooser's notifications (selection changed, file confirmed).
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    /// The file name of the chooser's selection; 0 when no dialog window exists.
    int GetFileName(CString& fileName);

private:
    // The component's own dialogs and pages reach what they need of the selector beyond this
    // interface through CVqSelectorAccess (selector/SelectorAccess.h).
    friend class CVqSelectorAccess;

    /// The item requests, in the order they were added (CVqRqVilkItem*).
    VQ_INTERNAL CObList* GetRqVilkItemList() { return &m_RqVilkItemList; }

    VQ_INTERNAL void Init(int plugin);
    /// Tests dynamic item `number` against `request`; a missing item is reported.
    VQ_INTERNAL int IsSelectedItemValid(CVqRqVilkItem* request, VilkHeader* header, UINT number,
                                        CValidationMessageBuffer* buffer);
    /// Replaces the open file by `path` (plug-ins and unit conversion as set) and runs the core
    /// check with the selected items into the message buffer.
    VQ_INTERNAL int OpenAndCheck(const CString& path);
    /// The dialog that DoModal shows inside a project.
    VQ_INTERNAL INT_PTR DoProjectAwareModal();

    // The window of the classic dialog while it runs (it holds the sheet and its pages); null
    // outside DoOriginalModal.
    CVqSelectorWindow* m_pWindow = nullptr;
    pexaFile* m_pFile = nullptr;
    VilkHeader* m_pHeader = nullptr;
    CValidationMessageBuffer m_ValidMessBuffer;
    CObList m_RqVilkItemList{10};
    CVqRqVilkPeriod m_RqPeriod;
    CVqRqVilkGlobal m_RqGlobal;
    int m_bPlugin = 1;
    int m_bUBGconversion = 0;
    CUIntArray m_SelectedItems;
    CString m_strInitialFileName;
    CString m_strFilter;
    /// The selector's prepared texts and what its dialogs keep (defined inside the component).
    struct VQ_INTERNAL Private;
    std::unique_ptr<Private> m_pPrivate;
};
