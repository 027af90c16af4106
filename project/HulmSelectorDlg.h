// CHulmSelectorDlg: the project file selection dialog. Lists the files of the host's project
// (dialog 6758 "File Selection") and lets the user pick one, or a file outside the project with
// an offer to add it; outside a project it is a plain file-open dialog.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/imaglist.h>
#include <wx/srchctrl.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/CString.h"
#include "platform/Types.h"
#include "project/HulmFileList.h"
#include "project/ProjectFileListSource.h"

class CProjectFileListCtrl;
class CSizeGripTracker;
class CFileTypeImages;
class CProjectFolderWatch;

/// The project file selection dialog. The host constructs it, optionally sets a callback and a
/// label, runs DoModal and reads GetPathName, GetFileName and GetFileExt. The dialog remembers
/// its size (settings section "VqVilkSelection File Selection", entries "CX" and "CY").
class CHulmSelectorDlg : public wxDialog, private CProjectFileListSource {
public:
    /// Template id and the ids of its controls; IDC_FILTER is the filter box above the list.
    enum {
        IDD = 6758,
        IDC_HELP_BUTTON = 1021,
        IDC_EXTERNAL_FILE = 1022,
        IDC_FILE_LIST = 1024,
        IDC_FILE_LIST_LABEL = 1025,
        IDC_FILTER = 1026,
    };

    /// Stores the texts (null = empty); `filter` is in the file dialog's form
    /// "description|pattern|description|pattern||". No window exists until DoModal or Create.
    CHulmSelectorDlg(const char* defaultExtension = nullptr, const char* fileName = nullptr,
                     const char* filter = nullptr, wxWindow* parent = nullptr);
    ~CHulmSelectorDlg() override;

    /// With "VQPROJECT" set: runs the dialog (a second run fills the list afresh). Without: runs a
    /// plain file-open dialog (existing files only) and takes its path. IDOK or IDCANCEL. The
    /// component's resources are current meanwhile.
    virtual INT_PTR DoModal();

    /// The chosen full path, its name, and the part of the name after its last "." (the whole
    /// name when it has none).
    CString GetPathName() const { return m_strPathName; }
    CString GetFileName() const { return m_strFileName; }
    CString GetFileExt() const;

    /// Admission test for every listed file (full path → 0 to leave it out); null for none.
    void SetCallBack(int (*callBack)(const char*)) { m_callBack = callBack; }
    /// Text of the label above the list; empty keeps "Files". Applied when the dialog starts.
    void SetFileListLabel(const CString& label) { m_strFileListLabel = label; }
    /// Asks the host to add `path` to the project; the host's reply, 0 when it cannot be reached.
    int AddFileToProject(const char* path);

    /// Builds the window from its template and fills the list (what DoModal does before it
    /// shows the dialog). False when the template is missing or the window exists already.
    bool Create();

    /// The controls, for hosts that decorate the dialog and for tests; null before Create.
    CProjectFileListCtrl* GetFileList() const { return m_fileList; }
    wxSearchCtrl* GetFilterBox() const { return m_filterBox; }
    /// The rows behind the list.
    const CHulmFileList& GetRows() const { return m_rows; }
    /// The row of the chosen file in the list, -1 for none.
    int GetCurrentRow() const { return m_nCurItem; }

protected:
    /// Measures the layout, applies the label, prepares and fills the list. FALSE: the list has
    /// taken the focus.
    virtual BOOL OnInitDialog();
    /// Takes the selected row as the result and closes the dialog with IDOK.
    virtual void OnOK();

private:
    // CProjectFileListSource
    int GetFileRowCount() const override { return m_rows.GetCount(); }
    const CProjectFileRow& GetFileRow(int row) const override { return m_rows.GetRow(row); }
    wxString GetFileRowTip(int row) const override;

    void OnOkButton(wxCommandEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    void OnItemActivated(wxCommandEvent& event);
    void OnColumnClick(wxCommandEvent& event);
    void OnExternalFile(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnHelpKey(wxHelpEvent& event);
    void OnFilterText(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnUpdateOk(wxUpdateUIEvent& event);

    void _StartRun();
    void _AddFile();
    void _FillList(const CString& chosen);
    /// The folders of the listed files, watched while the dialog runs: a change lists the
    /// host's files again.
    std::unique_ptr<CProjectFolderWatch> m_watch;
    void _TakeRow(int row);
    void _SelectCurrentRow(bool focus);
    int _FindCurItemofFileList() const;
    int _RunFileDialog(wxWindow* parent);
    void _EndDialog(int code);
    wxRect _GripRect() const;
    bool _IsInGrip(const wxPoint& point) const;

    void RestoreSize();
    void SaveSize();

    wxWindow* m_owner;  ///< the parent given by the host
    wxImageList m_imageList{16, 16, false, 6};
    std::unique_ptr<CFileTypeImages> m_fileTypeImages;
    std::unique_ptr<CSizeGripTracker> m_gripTracker;
    CProjectFileListCtrl* m_fileList = nullptr;
    wxSearchCtrl* m_filterBox = nullptr;
    CHulmFileList m_rows;
    CString m_strDefExt;
    CString m_strInitialFileName;
    CString m_strFilter;
    CString m_strPathName;
    CString m_strFileName;
    CString m_strFileListLabel;
    int m_bInitialized = 0;
    int (*m_callBack)(const char*) = nullptr;
    int m_nNonListHeight = 0;
    int m_nInitialListTop = 0;
    wxSize m_lastClientSize;
    int m_nCurItem = -1;
    bool m_resized = false;  ///< the size changed since the dialog opened

    // Places at opening of the controls that follow the frame.
    wxSize m_initialClientSize;
    wxRect m_initialListRect;
    wxRect m_filterRect;
    wxWindow* m_separator = nullptr;
    wxRect m_separatorRect;
    std::vector<std::pair<wxWindow*, wxRect>> m_anchored;

    wxDECLARE_CLASS(CHulmSelectorDlg);
};
