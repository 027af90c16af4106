// CClassicSelectorDlg: chooser events to the selector, the selector's requests to the pages.
#include "ui/ClassicSelectorDlg.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "selector/SelectorAccess.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/ConstrPage.h"
#include "ui/FileChooserKeys.h"
#include "ui/FileFilter.h"
#include "ui/InfoPage.h"
#include "ui/PeriodPage.h"
#include "ui/PreviewPage.h"
#include "ui/SelectItemPage.h"
#include "ui/SelectorSheet.h"
#include "ui/UiResources.h"

namespace {

/// Where the sheet stands and how large it is at least: its parent's left edge, 340 x 250.
constexpr int kSheetWidth = 340;
constexpr int kSheetHeight = 250;
/// How often a file still being read is asked whether it has answered, in milliseconds. An
/// ask takes no time: the selector never waits for the answer.
constexpr int kReadPollMs = 20;

/// The full path of a chooser event's file; empty when the event names no file. The event
/// carries the chooser's folder and the file's name; a path typed into the chooser names a
/// file in any folder, which the chooser itself reports in full.
wxString EventPath(const wxFileCtrl& chooser, const wxFileCtrlEvent& event) {
    const wxArrayString files = event.GetFiles();
    if (files.empty() || files[0].empty()) return wxString();
    const wxString chosen = chooser.GetPath();
    if (!chosen.empty() && wxFileName(chosen).GetFullName() == files[0]) return chosen;
    return wxFileName(event.GetDirectory(), files[0]).GetFullPath();
}

wxString Absolute(const wxString& path) {
    if (path.empty()) return path;
    wxFileName name(path);
    name.MakeAbsolute();
    return name.GetFullPath();
}

void PlaceIn(wxWindow* area, wxWindow* child) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(child, 1, wxEXPAND);
    area->SetSizer(sizer);
}

}  // namespace

wxIMPLEMENT_CLASS(CClassicSelectorDlg, wxDialog);

CClassicSelectorDlg::CClassicSelectorDlg(CVqFileSelectorDlg* selector, wxWindow* parent)
    : m_selector(selector), m_parentWindow(parent) {}

CClassicSelectorDlg::~CClassicSelectorDlg() {
    m_readTimer.Stop();
    if (m_selector && CVqSelectorAccess(*m_selector).GetSelectorWindow() == this) {
        CVqSelectorAccess(*m_selector).DropFileRead();
        CVqSelectorAccess(*m_selector).SetSelectorWindow(nullptr);
    }
}

bool CClassicSelectorDlg::Create() {
    if (GetHandle() || !m_selector) return false;
    CVqComponentResourceScope scope;
    if (!VqUiLoadDialog(this, m_parentWindow, IDD)) return false;
    m_ok = XRCCTRL(*this, "wxID_OK", wxButton);
    m_cancel = XRCCTRL(*this, "wxID_CANCEL", wxButton);
    m_help = wxDynamicCast(FindWindow(IDC_HELP), wxButton);
    if (m_help) m_help->Hide();
    wxWindow* chooserArea = FindWindow(IDC_CHOOSER_AREA);
    if (!m_ok || !m_cancel || !chooserArea) return false;
    // The buttons stand Help, Cancel, OK from the top; the keyboard reaches them in the
    // template's order: OK, Cancel, Help.
    m_ok->MoveBeforeInTabOrder(m_cancel);
    if (m_help) m_help->MoveAfterInTabOrder(m_cancel);

    // The initial file name selects its folder and file. Whether it names a folder comes with
    // its open (on a reader: a status call here would wait for a stalled file server); a folder
    // is then opened in the chooser.
    const wxString initial =
        Absolute(wxString::FromUTF8(CVqSelectorAccess(*m_selector).GetInitialFileName()));
    wxString folder = wxGetCwd(), file;
    if (!initial.empty()) {
        const wxFileName name(initial);
        folder = name.GetPath();
        file = name.GetFullName();
    }
    m_fileCtrl = new wxFileCtrl(
        chooserArea, wxID_ANY, folder, file,
        VqFilterToWildcard(CVqSelectorAccess(*m_selector).GetInitialFilter()), wxFC_OPEN);
    PlaceIn(chooserArea, m_fileCtrl);
    // The chooser reports the initial file once it has read its folder; it is shown already.
    m_path = initial;

    m_fileCtrl->Bind(wxEVT_FILECTRL_SELECTIONCHANGED, &CClassicSelectorDlg::OnSelectionChanged,
                     this);
    m_fileCtrl->Bind(wxEVT_FILECTRL_FILEACTIVATED, &CClassicSelectorDlg::OnFileActivated, this);
    VqWatchChooserLocation(m_fileCtrl, [this](const wxString& path) { OnPathEntered(path); });
    VqRetryFocusWrap(this);
    Bind(wxEVT_BUTTON, &CClassicSelectorDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CClassicSelectorDlg::OnCancel, this, wxID_CANCEL);
    SetEscapeId(wxID_CANCEL);
    m_readTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &CClassicSelectorDlg::OnReadTimer, this, m_readTimer.GetId());

    CVqSelectorAccess(*m_selector).SetSelectorWindow(this);
    m_selector->OnInitDialog();
    if (CVqSelectorAccess(*m_selector).IsFileBeingRead())
        m_afterRead = AfterRead::kInitial;
    else
        DoAfterRead(AfterRead::kInitial);

    Layout();
    const wxSize best = GetBestSize();
    SetMinSize(best);
    SetSize(wxSize(std::max(best.x, 900), std::max(best.y, 780)));
    CentreOnScreen();
    return true;
}

int CClassicSelectorDlg::DoModal() {
    if (!GetHandle() && !Create()) return wxID_CANCEL;
    return ShowModal();
}

int CClassicSelectorDlg::CreateSheet(int selectItemPage) {
    wxWindow* area = XRCCTRL(*this, "sheetArea", wxPanel);
    if (!area || m_sheet) return 0;
    auto* sheet = new CSelectorSheet(0, 0, kSheetWidth, kSheetHeight, area);
    CSelectItemPage* select = selectItemPage ? new CSelectItemPage(m_selector) : nullptr;
    auto* period = new CPeriodPage(m_selector);
    auto* info = new CInfoPage(m_selector);
    auto* constr = new CConstrPage(m_selector);
    auto* preview = new CPreviewPage(m_selector);
    if (select) sheet->AddPage(select);
    sheet->AddPage(period);
    sheet->AddPage(info);
    sheet->AddPage(constr);
    sheet->AddPage(preview);
    if (!sheet->Create()) {
        if (sheet->GetHandle())
            sheet->Destroy();
        else
            delete sheet;
        wxMessageBox(VqUiLoadString(IDS_COULD_NOT_ALLOCATE_SHEET),
                     VqUiLoadString(IDS_COMPONENT_NAME), wxOK | wxICON_ERROR, this);
        return 0;
    }
    PlaceIn(area, sheet);
    m_sheet = sheet;
    m_selectItemPage = select;
    m_periodPage = period;
    m_infoPage = info;
    m_constrPage = constr;
    m_previewPage = preview;
    return 1;
}

void CClassicSelectorDlg::UpdatePages(VilkHeader* header) {
    if (m_selectItemPage) m_selectItemPage->UpdatePage(header);
    if (m_infoPage) m_infoPage->UpdatePage(header);
    if (m_periodPage) m_periodPage->UpdatePage(header);
}

void CClassicSelectorDlg::ShowFileReading() {
    if (m_sheet)
        for (size_t i = 0; i < m_sheet->GetSelectorPageCount(); ++i)
            m_sheet->GetSelectorPage(i)->ShowReading();
    m_readTimer.Start(kReadPollMs);
}

void CClassicSelectorDlg::OnReadTimer(wxTimerEvent&) {
    // Stopped first: showing the file may run a modal loop (a message box of the pages).
    m_readTimer.Stop();
    if (!CVqSelectorAccess(*m_selector).FinishFileRead()) {
        m_readTimer.Start(kReadPollMs);
        return;
    }
    const AfterRead what = m_afterRead;
    m_afterRead = AfterRead::kNothing;
    DoAfterRead(what);
}

void CClassicSelectorDlg::DoAfterRead(AfterRead what) {
    if (what == AfterRead::kNothing) return;
    if (what != AfterRead::kConfirm && CVqSelectorAccess(*m_selector).IsOpenedPathAFolder()) {
        m_fileCtrl->SetDirectory(m_path);
        return;
    }
    // As OK: the choice on the pages goes with the file; nothing for a file OK would not take.
    if (what != AfterRead::kInitial && m_ok->IsEnabled()) m_selector->OnOK();
}

void CClassicSelectorDlg::ShowValidationMessages(CValidationMessageBuffer* buffer) {
    if (m_constrPage) m_constrPage->ShowValidationMessages(buffer);
}

int CClassicSelectorDlg::GetSelectedItemNumbers(CUIntArray* items) {
    if (!m_selectItemPage || !m_selectItemPage->IsInitialised()) return 0;
    return m_selectItemPage->GetSelectedItemNumbers(items);
}

void CClassicSelectorDlg::EnableOK(int enable) {
    if (m_ok) m_ok->Enable(enable != 0);
}

CString CClassicSelectorDlg::GetFilePath() {
    return CString(m_path.utf8_str().data());
}

void CClassicSelectorDlg::SendCommand(UINT id) {
    if (id == IDOK)
        Confirm();
    else if (id == IDCANCEL)
        EndDialogWith(wxID_CANCEL);
}

void CClassicSelectorDlg::OnSelectionChanged(wxFileCtrlEvent& event) {
    TakeFile(EventPath(*m_fileCtrl, event));
}

void CClassicSelectorDlg::TakeFile(const wxString& path) {
    // The chooser reports an empty selection between any two selections, and may report the
    // selected file again; only a newly selected file is processed.
    if (path.empty() || path == m_path) return;
    m_path = path;
    m_afterRead = AfterRead::kNothing;
    VqNotifyHeader notify;
    notify.code = CDN_SELCHANGE;
    LRESULT result = 0;
    CVqSelectorAccess(*m_selector).NotifyFromChooser(0, reinterpret_cast<LPARAM>(&notify), &result);
}

void CClassicSelectorDlg::OnPathEntered(const wxString& path) {
    // The path is shown as a selected file is; whether it names a folder comes with its open
    // (which runs on a reader: a status call here would wait for a stalled server). A folder is
    // then opened in the chooser; Enter on a file confirms it as OK would, and does nothing more
    // for a file that OK would not accept.
    TakeFile(path);
    if (CVqSelectorAccess(*m_selector).IsFileBeingRead()) {
        m_afterRead = AfterRead::kEntered;
        return;
    }
    DoAfterRead(AfterRead::kEntered);
}

void CClassicSelectorDlg::OnFileActivated(wxFileCtrlEvent& event) {
    const wxString path = EventPath(*m_fileCtrl, event);
    if (path.empty()) return;
    if (path == m_path) {
        // The file the pages show: confirmed with the choice the user made on them, as OK does
        // (once it answered, when it is still being read).
        if (CVqSelectorAccess(*m_selector).IsFileBeingRead())
            m_afterRead = AfterRead::kConfirm;
        else
            m_selector->OnOK();
        return;
    }
    m_path = path;
    m_afterRead = AfterRead::kNothing;
    Confirm();
    // A file still being read is confirmed once it answered, when OK would take it.
    if (CVqSelectorAccess(*m_selector).IsFileBeingRead()) m_afterRead = AfterRead::kConfirm;
}

void CClassicSelectorDlg::OnOk(wxCommandEvent&) {
    m_selector->OnOK();
}

void CClassicSelectorDlg::OnCancel(wxCommandEvent&) {
    m_selector->OnCancel();
}

void CClassicSelectorDlg::Confirm() {
    VqNotifyHeader notify;
    notify.code = CDN_FILEOK;
    LRESULT keepOpen = 0;
    CVqSelectorAccess(*m_selector)
        .NotifyFromChooser(0, reinterpret_cast<LPARAM>(&notify), &keepOpen);
    if (keepOpen) return;
    m_selector->SetPathName(GetFilePath());
    EndDialogWith(wxID_OK);
}

void CClassicSelectorDlg::EndDialogWith(int code) {
    m_readTimer.Stop();
    m_afterRead = AfterRead::kNothing;
    CVqSelectorAccess(*m_selector).DropFileRead();
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}
