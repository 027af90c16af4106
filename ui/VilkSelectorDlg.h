// CVilkSelectorDlg: the project-aware selector dialog. Lists the project's result files and files,
// each validated against the selector's requests and marked valid or invalid, and lets the user
// pick a valid file and its items.
#pragma once

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "ui/ComboBoxGrid.h"
#include "ui/GridNotifyTarget.h"
#include "ui/ResizingDialog.h"
#include "ui/VilkFileRows.h"

class CVqFileSelectorDlg;
class CVilkFileListCtrl;
class CVilkFileImages;
class CVilkFileListFill;

/// The dialog "VILK File & Item Selection" (template 6759) that a selector shows inside a
/// project. The file list holds the project's result files (first, with grey icons) and files,
/// each admitted by the filter, validated once while the list fills and marked; a long fill shows
/// its progress and can be stopped. Choosing a valid file, with the mouse or the keyboard, shows
/// its items below the list in one of three forms, decided once from the selector's requests:
/// a check list (the first request accepts any number of items), a plain list (no requests) or a
/// grid of one drop-down list per request. OK validates the choice through the selector and
/// hands it over; "External File..." runs the classic dialog instead.
class CVilkSelectorDlg : public CResizingDialog, public CGridNotifyTarget {
public:
    /// Template id and the ids of its controls.
    enum {
        IDD = 6759,
        IDC_FILE_LIST = 1024,
        IDC_HELP_BUTTON = 1028,
        IDC_FILE_LIST_LABEL = 1029,
        IDC_EXTERNAL_FILE = 1030,
        IDC_ITEM_LIST = 1031,
        IDC_ITEMS_LABEL = 1032,
        IDC_SEPARATOR = 1033,
        IDC_ITEM_GRID = 1034,
        IDC_FILTER = 1035,  ///< narrows the file list as the user types
        IDC_STATUS = 1036,  ///< why the selected file was refused
        IDC_INFO = 1037,    ///< "I...": the selected file's validation messages
        IDC_PROGRESS_TEXT = 1038,
        IDC_STOP = 1039,  ///< stops a long fill
        IDC_PROGRESS = 1040,
        IDC_OK = 6767,
        IDC_CANCEL = 6768,
    };
    /// How the item area shows a file's items.
    enum ItemMode { MODE_CHECK_LIST = 0, MODE_PLAIN_LIST = 1, MODE_GRID = 2 };

    /// `defaultExtension`, `fileName` (the file whose row is preselected) and `filter` (the file
    /// dialog's form "description|patterns|…||") as the selector has them; null counts as empty.
    CVilkSelectorDlg(const char* defaultExtension, const char* fileName, const char* filter,
                     wxWindow* parent = nullptr);
    ~CVilkSelectorDlg() override;

    /// The selector whose requests judge the files and which receives the chosen items; set
    /// before the dialog is created.
    void SetFileSelector(CVqFileSelectorDlg* selector) { m_pSelector = selector; }
    /// Full path of the chosen file; meaningful after wxID_OK.
    CString GetPathName() const { return m_strCurPath; }

    /// Decides the item mode, lays out the lists and starts filling the file list. FALSE: the
    /// dialog sets the focus itself.
    BOOL OnInitDialog() override;
    /// Opens topic 6759 of the component's help book (the Help button and F1).
    virtual void ShowHelp();

    /// A drop-down list of the item grid changed: validates the choice.
    void OnGridChoiceChanged(wxGrid* grid, int row, int col) override;

    // The parts of the dialog, for hosts that decorate it and for tests; null before Create.
    CVilkFileListCtrl* GetFileList() const { return m_fileList; }
    const CVilkFileRows& GetRows() const { return m_rows; }
    wxListCtrl* GetItemList() const { return m_itemList; }
    CComboBoxGrid* GetItemGrid() const { return m_itemGrid; }
    wxSearchCtrl* GetFilterBox() const { return m_filterBox; }
    wxStaticText* GetStatusLine() const { return m_status; }
    wxButton* GetOkButton() const { return m_ok; }
    wxButton* GetStopButton() const { return m_stop; }
    wxGauge* GetProgress() const { return m_progress; }
    ItemMode GetItemMode() const { return m_nItemMode; }
    /// The row chosen last (valid or not), -1 for none.
    int GetCurrentRow() const { return m_nCurItem; }
    /// True while the file list is still being filled.
    bool IsFilling() const { return m_fill != nullptr; }

private:
    using Clock = std::chrono::steady_clock;

    // The file list (files).
    void _StartFill();
    void _ContinueFill(Clock::time_point deadline);
    void _FinishFill(bool stopped);
    void _ShowProgress();
    bool _CheckFile(const CString& path, CVilkFileRow& row);
    void _AddRow(CVilkFileRow&& row);
    void _SelectRow(int row, bool focus);
    int _FindCurrentRow() const;
    void _SortFileList(int column);
    void _SetColumnWidths();
    void _LayOut();
    void _EndDialog(int code);

    void OnFileItemSelected(wxListEvent& event);
    void OnFileItemDeselected(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnFilterText(wxCommandEvent& event);
    void OnInfoButton(wxCommandEvent& event);
    void OnExternalFile(wxCommandEvent& event);
    void OnHelpButton(wxCommandEvent& event);
    void OnHelpKey(wxHelpEvent& event);
    void OnCancelButton(wxCommandEvent& event);
    void OnStopButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnUpdateInfo(wxUpdateUIEvent& event);
    void OnFillTimer(wxTimerEvent& event);

    // The item area and the result (items).
    void _SetUpItemArea();
    void _OnFileSelected(int row);
    void _ClearItemArea();
    int _FillCheckItemList(const CVilkFileItems& items);
    int _FillPlainItemList(const CVilkFileItems& items);
    int _FillItemGrid(const CVilkFileItems& items);
    int _SetGridPreselection(const CVilkFileItems& items);
    int _GetGridSelection(CUIntArray& selection) const;
    void _GetCheckedItems(CUIntArray& selection) const;
    void _SetItemColumnWidths();
    /// Validates the choice for the shown file through the selector; see the .cpp file.
    enum class Verdict { NotOpened, NotClosed, Valid, Invalid };
    Verdict _ValidateChoice(CUIntArray& choice, CString& message);
    void _ShowMessage(const CString& message);
    void OnGridEndEditing();
    void OnItemListKillFocus(wxFocusEvent& event);
    void OnBnClickedOk(wxCommandEvent& event);

    CVqFileSelectorDlg* m_pSelector = nullptr;
    CString m_strDefExt;
    CString m_strInitialFile;
    CString m_strFilter;
    /// The chosen file: the last valid file chosen, the dialog's result.
    CString m_strCurPath;
    /// The file of the row chosen last, valid or not.
    CString m_strCurRowPath;
    /// The file whose items the item area shows; empty while it shows none.
    CString m_strShownPath;
    int m_nCurItem = -1;
    int m_bInitialized = 0;
    ItemMode m_nItemMode = MODE_PLAIN_LIST;
    bool m_bSortDescending = false;
    /// The last sort, applied again to rows that arrive later: column (-1 none) and direction.
    int m_sortColumn = -1;
    bool m_sortedDescending = false;
    /// Per request, the file item numbers behind the entries of its grid row.
    std::vector<std::vector<UINT>> m_itemNumberLists;
    bool m_preselectionReported = false;
    /// Width the grid's entries column needs for its entries; heading of the item list's first
    /// column.
    int m_choiceColumnFit = 0;
    wxString m_firstColumnTitle;

    CVilkFileRows m_rows;
    std::unique_ptr<CVilkFileImages> m_images;
    std::unique_ptr<CVilkFileListFill> m_fill;
    wxTimer m_fillTimer;
    Clock::time_point m_fillStart;
    bool m_inFillStep = false;
    bool m_userChose = false;
    bool m_updatingSelection = false;
    bool m_externalRunning = false;
    bool m_focusCheckPending = false;

    CVilkFileListCtrl* m_fileList = nullptr;
    wxListCtrl* m_itemList = nullptr;
    CComboBoxGrid* m_itemGrid = nullptr;
    wxSearchCtrl* m_filterBox = nullptr;
    wxStaticText* m_status = nullptr;
    wxStaticText* m_progressText = nullptr;
    wxGauge* m_progress = nullptr;
    wxButton* m_stop = nullptr;
    wxButton* m_ok = nullptr;
    /// Client size and places at opening of the controls this dialog moves itself.
    wxSize m_templateClient;
    wxRect m_statusRect, m_progressTextRect, m_progressRect, m_stopRect;

    wxDECLARE_CLASS(CVilkSelectorDlg);
};
