// CDemoFrame: the demo's main window: the project's files, the dialogs of the component, and what
// they returned last.
#pragma once

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <string>

#include "DemoOptions.h"

class CDemoHost;
class CBrowseDemoDlg;
class CValidationReportFrame;

class CDemoFrame : public wxFrame {
public:
    enum {
        ID_ADD_FILES = wxID_HIGHEST + 1,
        ID_SELECTOR,
        ID_CLASSIC,
        ID_PROJECT_FILE,
        ID_BROWSE,
        ID_RESULT_FILE,
        ID_VALIDATE,
    };

    explicit CDemoFrame(CDemoHost& host);
    ~CDemoFrame() override;

    wxListCtrl* GetFileList() const { return m_list; }
    wxStaticText* GetChoiceText() const { return m_choice; }
    /// Runs one of the component's dialogs and shows its answer.
    void RunDialog(DemoDialog dialog);
    /// Opens the browse-control dialog modelessly (the screenshots and tests look at it).
    CBrowseDemoDlg* OpenBrowseDialog();
    /// Validates the project and opens the report.
    CValidationReportFrame* OpenValidationReport();
    /// Lists the project's files afresh.
    void Refill();
    /// Shows the file the demo was started with (--file, or a path from the file manager) in
    /// the list and selects it: a file outside the project is offered to it first, and shown
    /// as opened when the user declines. The window does it once it is on the screen; only the
    /// first call does anything.
    void ShowStartFile();

private:
    void BuildMenus();
    void OnAddFiles(wxCommandEvent& event);
    void OnDialog(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnResultFile(wxCommandEvent& event);
    void OnValidate(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnUpdateNeedsProject(wxUpdateUIEvent& event);
    void OnUpdateResultFile(wxUpdateUIEvent& event);
    long SelectedRow() const;
    /// The path of the list's row `row`; empty for none.
    std::string RowPath(long row) const;

    CDemoHost& m_host;
    /// The start file when it is not one of the project's files (or there is no project).
    wxString m_outsideFile;
    bool m_startFileShown = false;
    wxListCtrl* m_list;
    wxStaticText* m_choice;
};
