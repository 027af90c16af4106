// CClassicSelectorDlg: the classic selector dialog, a file chooser above a sheet of information
// pages about the selected file.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filectrl.h>
#include <wx/timer.h>

#include "selector/SelectorWindow.h"

class CVqFileSelectorDlg;
class CSelectorSheet;
class CSelectItemPage;
class CInfoPage;
class CPeriodPage;
class CConstrPage;
class CPreviewPage;

/// The window of a selector's classic dialog (template 6601): the toolkit's file chooser in place
/// of the template's placeholder 1119, the selector sheet below it, OK, Cancel and a hidden Help
/// button. Every file the user selects is opened and validated by the selector, which refreshes
/// the pages and enables OK only for a valid file; a double click (or Enter) on a file confirms
/// it like OK. A path typed or pasted into the chooser is taken like a selected file, and Enter
/// on it confirms it when OK is enabled (a folder is opened instead). The chooser's filter is the
/// selector's filter; the initial file name selects its folder and file (a folder opens itself).
///
/// The window's thread never waits for a file: a file that does not answer at once (a file
/// server that stalls) is shown as still being read, with OK disabled, while a timer polls the
/// selector; once it answers the pages show it, and a confirmation asked meanwhile (a double
/// click, Enter on a typed path) is carried out when OK would take the file. Another file
/// chosen meanwhile, Cancel or closing drops it.
class CClassicSelectorDlg : public wxDialog, public CVqSelectorWindow {
public:
    enum { IDD = 6601, IDC_CHOOSER_AREA = 1119, IDC_HELP = 1004 };

    /// The window of `selector`, which must outlive it.
    explicit CClassicSelectorDlg(CVqFileSelectorDlg* selector, wxWindow* parent = nullptr);
    ~CClassicSelectorDlg() override;

    /// Builds the window, the chooser and the sheet and validates the initial file (the
    /// selector's OnInitDialog). False when the template is missing or the window exists.
    bool Create();
    /// Creates the window when needed and runs it modally: wxID_OK once a valid file was
    /// confirmed, wxID_CANCEL otherwise.
    int DoModal();

    wxFileCtrl* GetFileCtrl() const { return m_fileCtrl; }
    CSelectorSheet* GetSheet() const { return m_sheet; }
    wxButton* GetOkButton() const { return m_ok; }
    wxButton* GetCancelButton() const { return m_cancel; }
    /// The Help button of the template, always hidden (the classic dialog has no help topic).
    wxButton* GetHelpButton() const { return m_help; }
    CSelectItemPage* GetSelectItemPage() const { return m_selectItemPage; }
    CInfoPage* GetInfoPage() const { return m_infoPage; }
    CPeriodPage* GetPeriodPage() const { return m_periodPage; }
    CConstrPage* GetConstrPage() const { return m_constrPage; }
    /// The fifth page, a quick look at the values of the item being chosen.
    CPreviewPage* GetPreviewPage() const { return m_previewPage; }

    // What the selector asks of its window.
    int CreateSheet(int selectItemPage) override;
    void UpdatePages(VilkHeader* header) override;
    void ShowFileReading() override;
    void ShowValidationMessages(CValidationMessageBuffer* buffer) override;
    int GetSelectedItemNumbers(CUIntArray* items) override;
    void EnableOK(int enable) override;
    CString GetFilePath() override;
    void SendCommand(UINT id) override;

private:
    wxDECLARE_CLASS(CClassicSelectorDlg);

    void OnSelectionChanged(wxFileCtrlEvent& event);
    void OnFileActivated(wxFileCtrlEvent& event);
    /// Enter on a path typed or pasted into the chooser.
    void OnPathEntered(const wxString& path);
    /// Processes `path` as the newly selected file (nothing when it is the file shown).
    void TakeFile(const wxString& path);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    /// Asks the selector to accept the current file; closes with wxID_OK when it does.
    void Confirm();
    /// Ends a modal run, or hides a dialog shown without one, with `code` as its return code.
    void EndDialogWith(int code);
    /// The poll of a file still being read; what was asked of it follows once it answered.
    void OnReadTimer(wxTimerEvent& event);
    /// What follows when the file being read has answered: nothing, a confirmation (a double
    /// click), what Enter on a typed path does (open a folder, else confirm), or what the
    /// initial file name does (open a folder).
    enum class AfterRead { kNothing, kConfirm, kEntered, kInitial };
    void DoAfterRead(AfterRead what);

    CVqFileSelectorDlg* m_selector;
    wxWindow* m_parentWindow;
    wxFileCtrl* m_fileCtrl = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_help = nullptr;
    CSelectorSheet* m_sheet = nullptr;
    CSelectItemPage* m_selectItemPage = nullptr;
    CInfoPage* m_infoPage = nullptr;
    CPeriodPage* m_periodPage = nullptr;
    CConstrPage* m_constrPage = nullptr;
    CPreviewPage* m_previewPage = nullptr;
    /// Full path of the file the pages show: the chooser's last selection.
    wxString m_path;
    wxTimer m_readTimer;
    AfterRead m_afterRead = AfterRead::kNothing;
};
