// CHulmSelectorDlg: the project file selection dialog. Lists the files of the host's project
// (dialog 6758 "File Selection") and lets the user pick one, or a file outside the project with
// an offer to add it; outside a project it is a plain file-open dialog.
#pragma once

#include <wx/dialog.h>

#include <memory>

#include "platform/CString.h"
#include "platform/Export.h"
#include "platform/Types.h"

/// The project file selection dialog. The host constructs it, optionally sets a callback and a
/// label, runs DoModal and reads GetPathName, GetFileName and GetFileExt. The dialog remembers
/// its size (settings section "VqVilkSelection File Selection", entries "CX" and "CY").
class VQ_API CHulmSelectorDlg : public wxDialog {
public:
    /// Template id and the ids of its controls; IDC_FILTER is the filter box above the list.
    enum {
        IDD = 6758,
        IDC_HELP_BUTTON = 1021,
        IDC_EXTERNAL_FILE = 1022,
        IDC_FILE_LIST = 1024,
        IDC_FILE_LIST_LABEL = 1025,
        IDC_FILTER = 1026,
        IDC_PROGRESS_TEXT = 1027,  ///< how many files are still being read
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

protected:
    /// Measures the layout, applies the label, prepares and fills the list. FALSE: the list has
    /// taken the focus.
    virtual BOOL OnInitDialog();
    /// Takes the selected row as the result and closes the dialog with IDOK.
    virtual void OnOK();

private:
    // The component's tests and benchmarks reach the list and its rows through
    // CHulmSelectorAccess (project/HulmSelectorAccess.h).
    friend class CHulmSelectorAccess;

    /// Builds the window from its template and fills the list (what DoModal does before it
    /// shows the dialog). False when the template is missing or the window exists already.
    VQ_INTERNAL bool Create();

    VQ_INTERNAL void OnOkButton(wxCommandEvent& event);
    VQ_INTERNAL void OnSelectionChanged(wxCommandEvent& event);
    VQ_INTERNAL void OnItemActivated(wxCommandEvent& event);
    VQ_INTERNAL void OnColumnClick(wxCommandEvent& event);
    VQ_INTERNAL void OnExternalFile(wxCommandEvent& event);
    VQ_INTERNAL void OnHelp(wxCommandEvent& event);
    VQ_INTERNAL void OnHelpKey(wxHelpEvent& event);
    VQ_INTERNAL void OnFilterText(wxCommandEvent& event);
    VQ_INTERNAL void OnCharHook(wxKeyEvent& event);
    VQ_INTERNAL void OnUpdateOk(wxUpdateUIEvent& event);

    VQ_INTERNAL void StartRun();
    VQ_INTERNAL void _AddFile();
    VQ_INTERNAL void FillList(const CString& chosen);
    VQ_INTERNAL void TakeRow(int row);
    VQ_INTERNAL void SelectCurrentRow(bool focus);
    VQ_INTERNAL int _FindCurItemofFileList() const;
    VQ_INTERNAL int RunFileDialog(wxWindow* parent);
    /// Ends the run with `code`: stops the fill, saves the size when it changed, and closes.
    VQ_INTERNAL void EndRun(int code);

    wxWindow* m_owner;  ///< the parent given by the host
    CString m_strDefExt;
    CString m_strInitialFileName;
    CString m_strFilter;
    CString m_strPathName;
    CString m_strFileName;
    CString m_strFileListLabel;
    int m_bInitialized = 0;
    int (*m_callBack)(const char*) = nullptr;
    int m_nCurItem = -1;
    /// The list, its rows and the layout (defined inside the component).
    struct VQ_INTERNAL Impl;
    std::unique_ptr<Impl> m_p;

    wxDECLARE_CLASS(CHulmSelectorDlg);
};
