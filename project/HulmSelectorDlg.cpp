// CHulmSelectorDlg: template 6758 with a virtual file list over the host's project files.
#include "project/HulmSelectorDlg.h"

#include <sys/stat.h>
#include <wx/filedlg.h>
#include <wx/imaglist.h>
#include <wx/msgdlg.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/ComponentResources.h"
#include "desktop/FileTypeIcon.h"
#include "desktop/HelpBook.h"
#include "io/ReadAhead.h"
#include "project/HulmFileList.h"
#include "project/HulmSelectorAccess.h"
#include "project/ProjectDialogParts.h"
#include "project/ProjectFileListCtrl.h"
#include "project/ProjectFileListSource.h"
#include "project/ProjectFolderWatch.h"
#include "projecthost/FileFilter.h"
#include "projecthost/ProjectHost.h"
#include "projecthost/ProjectPaths.h"
#include "ui/FileDialogStart.h"
#include "ui/ResizingDialog.h"
#include "ui/UiResources.h"
#include "ui/WxText.h"

wxIMPLEMENT_CLASS(CHulmSelectorDlg, wxDialog);

namespace {

/// One direction flag for every dialog and column of the process: "descending" at start, so the
/// first header click of the process sorts ascending.
bool g_sortDescending = true;

using Clock = CVqReadAhead::Clock;
/// How long the list fills before the dialog shows its progress; how long each step of the fill
/// runs (or waits for statuses) before the dialog answers the user again, and the pause between
/// steps.
constexpr std::chrono::milliseconds kQuietFill(500);
constexpr auto kFillStep = CVqReadAhead::kSlice;
constexpr int kFillPause = 2;
/// How often statuses asked again for files changed on disk are looked for while some are due.
constexpr int kRecheckPause = 10;

/// A text of this dialog that no control carries, in the component's language.
wxString DialogText(const char* key, const char* english) {
    return VqUiDialogText(CHulmSelectorDlg::IDD, key, english);
}

/// The "Modified" text and tip of a row whose status has not come yet.
wxString ReadingText() {
    return DialogText("@Reading", "still reading\u2026");
}

/// A timer that calls a function.
class CCallTimer : public wxTimer {
public:
    explicit CCallTimer(std::function<void()> call) : m_call(std::move(call)) {}
    void Notify() override { m_call(); }

private:
    std::function<void()> m_call;
};

CString FromWxPath(const wxString& path) {
    return CString(static_cast<const char*>(path.fn_str()));
}

/// Where the dialog keeps its size, apart from the selector's.
constexpr char kSizeSection[] = "VqVilkSelection File Selection";

}  // namespace

struct CHulmSelectorDlg::Impl : CProjectFileListSource, CProjectWatchHost {
    explicit Impl(CHulmSelectorDlg& dialog) : dlg(dialog) {}

    // CProjectFileListSource: the list shows the rows; a row's tip is its full path, or says
    // that its status has not come yet.
    int GetFileRowCount() const override { return rows.GetCount(); }
    const CProjectFileRow& GetFileRow(int row) const override { return rows.GetRow(row); }
    wxString GetFileRowTip(int row) const override {
        return rows.GetRow(row).reading ? ReadingText() : VqToWxText(rows.GetRowPath(row));
    }

    // CProjectWatchHost: changes that come while the list fills wait for the fill's end.
    bool IsBusy() const override { return rows.IsFilling() || inFillStep; }
    std::vector<CString> GetHostPaths() override;
    void RecheckFiles(const std::vector<CString>& paths) override;
    void RefillList() override;

    /// One step of the fill, until `deadline`; the timer runs the next.
    void ContinueFilling(Clock::time_point deadline);
    /// Shows the rows after a step that changed them; the row selected before stays selected.
    void ShowFilledRows(const CString& selectedPath);
    void ShowProgress();
    void FinishFilling();
    /// Takes the statuses asked for rechecks that have come, waiting until `deadline` at most.
    void TakeRechecks(Clock::time_point deadline);
    void ShowRechecked();
    /// Drops the fill and the rechecks under way: nothing waits for their statuses.
    void StopWork();

    CHulmSelectorDlg& dlg;

    wxImageList imageList{16, 16, false, 6};
    std::unique_ptr<CFileTypeImages> fileTypeImages;
    CProjectFileListCtrl* fileList = nullptr;
    wxSearchCtrl* filterBox = nullptr;
    CHulmFileList rows;
    /// What a change on disk does to the list, and the folders of the listed files, watched
    /// while the dialog runs.
    std::unique_ptr<CProjectWatchPolicy> policy;
    std::unique_ptr<CProjectFolderWatch> watch;
    /// The column the user sorted by last (-1: the host's order) and its direction; a list
    /// filled again is sorted so too.
    int sortColumn = -1;
    bool sortAscending = true;
    /// The list took the focus in this run; filling it again leaves the focus where it is.
    bool focused = false;

    // The fill in steps.
    CCallTimer fillTimer{[this] { ContinueFilling(Clock::now() + kFillStep); }};
    Clock::time_point fillStart;
    bool inFillStep = false;
    /// The fill started afresh: its next step shows the rows anew.
    bool refreshAll = false;
    /// The fill chooses the initial file's row when it comes, unless the user chose one first.
    bool seeking = false;
    wxStaticText* progressText = nullptr;

    /// Statuses of files changed on disk, asked on reader threads. A file asked again before
    /// its status came takes the later answer (`recheckOf`: the serial that asked it last).
    struct Recheck {
        std::vector<CString> paths;
        std::unique_ptr<CVqReadAhead> statuses;
        unsigned serial = 0;
        size_t left = 0;
    };
    std::vector<Recheck> rechecks;
    std::unordered_map<std::string, unsigned> recheckOf;
    unsigned recheckSerial = 0;
    CCallTimer recheckTimer{[this] { TakeRechecks(Clock::now()); }};

    /// The layout as the frame changes size, the grip, and the size kept in the settings.
    CResizingFrame frame{dlg, kSizeSection};
};

CHulmSelectorDlg::CHulmSelectorDlg(const char* defaultExtension, const char* fileName,
                                   const char* filter, wxWindow* parent)
    : m_owner(parent),
      m_strDefExt(defaultExtension),
      m_strInitialFileName(fileName),
      m_strFilter(filter),
      m_p(std::make_unique<Impl>(*this)) {}

CHulmSelectorDlg::~CHulmSelectorDlg() = default;

CString CHulmSelectorDlg::GetFileExt() const {
    const int dot = m_strFileName.ReverseFind('.');
    return dot < 0 ? m_strFileName : m_strFileName.Mid(dot + 1);
}

int CHulmSelectorDlg::AddFileToProject(const char* path) {
    return VqAddFileToProject(path);
}

INT_PTR CHulmSelectorDlg::DoModal() {
    CVqComponentResourceScope scope;
    if (std::getenv("VQPROJECT")) {
        if (GetHandle()) {
            // Run again: the list shows the project as it is now.
            m_p->StopWork();
            m_p->filterBox->ChangeValue(wxString());
            m_p->rows = CHulmFileList();
            m_p->sortColumn = -1;
            m_p->focused = false;
            StartRun();
        } else if (!Create()) {
            return IDCANCEL;
        }
        return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
    }
    return RunFileDialog(m_owner) == wxID_OK ? IDOK : IDCANCEL;
}

bool CHulmSelectorDlg::Create() {
    if (GetHandle()) return false;
    CVqComponentResourceScope scope;
    if (!VqUiLoadDialog(this, m_owner, IDD)) return false;
    m_p->fileList = wxStaticCast(FindWindow(IDC_FILE_LIST), CProjectFileListCtrl);
    m_p->filterBox = wxStaticCast(FindWindow(IDC_FILTER), wxSearchCtrl);
    if (!m_p->fileList || !m_p->filterBox) return false;

    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnOkButton, this, wxID_OK);
    // Cancel, Escape and the close box come as wxID_CANCEL: every way out keeps the size.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndRun(wxID_CANCEL); }, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnExternalFile, this, IDC_EXTERNAL_FILE);
    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnHelp, this, IDC_HELP_BUTTON);
    Bind(wxEVT_HELP, &CHulmSelectorDlg::OnHelpKey, this);
    Bind(wxEVT_UPDATE_UI, &CHulmSelectorDlg::OnUpdateOk, this, wxID_OK);
    m_p->fileList->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CHulmSelectorDlg::OnSelectionChanged,
                        this);
    m_p->fileList->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CHulmSelectorDlg::OnItemActivated, this);
    m_p->fileList->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, &CHulmSelectorDlg::OnColumnClick, this);
    m_p->filterBox->Bind(wxEVT_TEXT, &CHulmSelectorDlg::OnFilterText, this);
    VqSendTypingToFilterBox(m_p->fileList, m_p->filterBox);
    Bind(wxEVT_CHAR_HOOK, &CHulmSelectorDlg::OnCharHook, this);
    OnInitDialog();
    return true;
}

BOOL CHulmSelectorDlg::OnInitDialog() {
    CVqComponentResourceScope scope;
    m_p->filterBox->SetDescriptiveText(DialogText("@FilterHint", "Filter by name or path"));
    m_p->progressText = wxStaticCast(FindWindow(IDC_PROGRESS_TEXT), wxStaticText);
    m_bInitialized = 1;

    // The list takes the room the frame gains or loses; the filter box widens with it, the
    // buttons keep their distance to the right and bottom edges, the separator and the progress
    // line (shown only while a long fill runs) move down and widen.
    CResizingFrame& frame = m_p->frame;
    for (const int id :
         {int(IDC_EXTERNAL_FILE), int(IDC_HELP_BUTTON), int(wxID_OK), int(wxID_CANCEL)})
        frame.AddControl(WORD(id), RSZ_MOVE_X | RSZ_MOVE_Y);
    frame.AddControl(IDC_FILTER, RSZ_SIZE_X);
    frame.AddControl(IDC_FILE_LIST, RSZ_SIZE_X | RSZ_SIZE_Y);
    frame.AddControl(XRCCTRL(*this, "separator", wxWindow), RSZ_MOVE_Y | RSZ_SIZE_X);
    frame.AddControl(m_p->progressText, RSZ_MOVE_Y | RSZ_SIZE_X | RSZ_KEEP_HIDDEN);
    // The columns keep the widths of the opening (2 : 5 : 2) until the user resizes; then each
    // gets a third.
    frame.SetResizedHandler([this] {
        const int third = m_p->fileList->GetSize().x / 3;
        m_p->fileList->SetColumnWidths({third - 1, third - 2, third - 1});
    });
    frame.Attach();

    // Smallest size: the bottom buttons side by side and a few rows of the list.
    const wxSize client = GetClientSize();
    const wxRect list = m_p->fileList->GetRect();
    if (wxWindow* help = FindWindow(IDC_HELP_BUTTON))
        SetMinClientSize(wxSize(client.x - (help->GetPosition().x - list.x),
                                client.y - list.height + 5 * GetCharHeight()));

    m_p->fileTypeImages = std::make_unique<CFileTypeImages>(m_p->imageList);
    // The size the user gave the dialog last time, before the columns take their widths from it.
    frame.RestoreSize();
    StartRun();
    return FALSE;
}

void CHulmSelectorDlg::StartRun() {
    if (!m_strFileListLabel.IsEmpty())
        if (wxWindow* label = FindWindow(IDC_FILE_LIST_LABEL))
            label->SetLabel(VqToWxText(m_strFileListLabel));
    m_nCurItem = -1;
    _AddFile();
    UpdateWindowUI(wxUPDATE_UI_RECURSE);  // OK only with a preselected row
}

void CHulmSelectorDlg::_AddFile() {
    const int width = m_p->fileList->GetSize().x;
    wxString titles[VQ_COLUMN_COUNT];
    VqFileListTitles(IDD, titles);
    m_p->fileList->Init(titles, {2 * width / 9 - 1, 5 * width / 9 - 2, 2 * width / 9 - 1},
                        m_p.get(), &m_p->imageList);
    // A run again starts in the host's order: no header shows a sort.
    m_p->fileList->ShowSortIndicator(m_p->sortColumn, m_p->sortAscending);
    // The rows show the icons drawn for the screen's scale, sharp at 200 %.
    m_p->fileList->SetImageBundles(
        [this](int image) { return m_p->fileTypeImages->GetBundle(image); });
    if (wxWindow* label = FindWindow(IDC_FILE_LIST_LABEL))
        m_p->fileList->SetAccessibleName(wxStripMenuCodes(label->GetLabel()));

    m_p->rows.SetFilter(m_strFilter, m_strDefExt);
    m_p->rows.SetCallBack(m_callBack);
    FillList(m_strInitialFileName);
}

// Starts listing the host's list as it is now; the row of `chosen` is chosen when it comes,
// unless the user chooses a row first. The user's sort and filter text stay; the list takes the
// focus only when the dialog starts. A project of usual size is listed in the first step, before
// the dialog appears; the statuses of a larger one, or of files on a server that is slow to
// answer, come in steps while the dialog answers the user.
void CHulmSelectorDlg::FillList(const CString& chosen) {
    CStringArray files;
    if (!VqGetProjectFileList(files)) return;
    // A fill or rechecks under way are dropped: this fill reads every status anew.
    m_p->StopWork();
    m_p->rows.SetReadingText(CString(static_cast<const char*>(ReadingText().utf8_str())));
    m_p->rows.StartFill(files, VqGetProjectFolder(), chosen, [this](const CString& name) {
        return m_p->fileTypeImages->GetImage(name.GetString(), 0);
    });
    m_nCurItem = -1;
    m_p->seeking = true;
    m_p->refreshAll = true;
    m_p->fillStart = Clock::now();
    m_p->ContinueFilling(m_p->fillStart + kFillStep);
}

void CHulmSelectorDlg::Impl::ContinueFilling(Clock::time_point deadline) {
    if (!rows.IsFilling()) return;
    // A step that a message box or a nested dialog let in waits for a later tick.
    if (inFillStep) {
        fillTimer.StartOnce(kFillPause);
        return;
    }
    inFillStep = true;
    const int selected = refreshAll ? -1 : fileList->GetSelectedRow();
    const CString selectedPath = selected >= 0 ? rows.GetRowPath(selected) : CString();
    const bool done = rows.ContinueFill(deadline);
    const bool changed = refreshAll || rows.FillChanged();
    if (changed) ShowFilledRows(selectedPath);
    if (!focused) {
        fileList->SetFocus();
        focused = true;
    }
    // The initial file is chosen as soon as its row is there; when the fill ends without it, no
    // row is chosen.
    if (seeking && (done || rows.IsInitialListed())) {
        seeking = false;
        dlg.m_nCurItem = rows.GetInitialRow();
        dlg.TakeRow(dlg.m_nCurItem);
        // Without the file's row no row is selected: the tree view may have put its selection
        // on a row of its own when its rows were replaced, which the user did not choose.
        dlg.SelectCurrentRow(false);
    }
    inFillStep = false;
    if (changed) dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    if (done) {
        FinishFilling();
        return;
    }
    ShowProgress();
    // The rows so far are drawn now; the list would otherwise wait for the dialog to be idle.
    if (dlg.IsShown()) fileList->Update();
    // The next step comes from a timer that starts when this step has ended: the window system
    // handles the user's input and repaints the dialog in the pause.
    fillTimer.StartOnce(kFillPause);
}

void CHulmSelectorDlg::Impl::ShowFilledRows(const CString& selectedPath) {
    if (sortColumn >= 0) rows.SortFromHostOrder(sortColumn, sortAscending);
    // Without a sort, new rows only join the end: the list adds them instead of being rebuilt,
    // which would cost a step the time of every row listed so far.
    if (sortColumn < 0 && !refreshAll && !rows.FillReplaced()) {
        fileList->AppendRows();
    } else {
        fileList->RefreshRows();
        if (!selectedPath.IsEmpty()) {
            dlg.m_nCurItem = rows.FindPath(selectedPath);
            dlg.SelectCurrentRow(false);
        }
    }
    refreshAll = false;
}

void CHulmSelectorDlg::Impl::ShowProgress() {
    if (!progressText || Clock::now() - fillStart < kQuietFill) return;
    const int done = rows.GetFillDone(), total = rows.GetFillTotal();
    const int waiting = rows.GetFillWaiting();
    const wxString text =
        waiting > 0
            ? wxString::Format(
                  DialogText("@ProgressWaiting", "Reading files: %s of %s, %s still reading"),
                  VqCountLabel(done), VqCountLabel(total), VqCountLabel(waiting))
            : wxString::Format(DialogText("@Progress", "Reading files: %s of %s"),
                               VqCountLabel(done), VqCountLabel(total));
    progressText->SetLabel(text);
    // The line may end cut short in a narrow dialog; its tip gives it whole.
    progressText->SetToolTip(text);
    progressText->Show();
}

void CHulmSelectorDlg::Impl::FinishFilling() {
    fillTimer.Stop();
    if (progressText) progressText->Hide();
    // From now on the listed files are followed on disk (see CProjectWatchPolicy).
    if (!watch) {
        policy = std::make_unique<CProjectWatchPolicy>(*this);
        watch = std::make_unique<CProjectFolderWatch>(
            [this](const std::vector<CProjectChange>& changes) {
                // A dialog that ended keeps its watch for its next run, but follows nothing.
                if (dlg.IsShown()) policy->OnChanges(changes);
            });
        // Stamps the policy still waits for are taken up without a new change on disk.
        watch->SetWaiting([this] { return policy->IsWaiting(); });
    }
    const std::vector<CProjectWatchPolicy::Listed> listed = rows.GetListedFiles();
    std::vector<CString> paths;
    paths.reserve(listed.size());
    for (const auto& file : listed) paths.push_back(file.first);
    watch->WatchFoldersOf(paths);
    // The policy compares later changes with what this fill read; the changes that came while
    // it ran are applied now.
    policy->SetListed(listed);
    watch->KeepCalling();
}

void CHulmSelectorDlg::Impl::StopWork() {
    fillTimer.Stop();
    recheckTimer.Stop();
    // The read-aheads go at once; a reader stuck in a status finishes on its own.
    rows.EndFill();
    rechecks.clear();
    recheckOf.clear();
    if (progressText) progressText->Hide();
}

std::vector<CString> CHulmSelectorDlg::Impl::GetHostPaths() {
    CStringArray files;
    std::vector<CString> paths;
    if (!VqGetProjectFileList(files)) return paths;
    const CVqFileFilter filter(dlg.m_strFilter, dlg.m_strDefExt);
    for (int i = 0; i < files.GetSize(); ++i)
        if (filter.Admits(files[i])) paths.push_back(VqMakeAbsolutePath(files[i]));
    return paths;
}

// Listed files written or replaced on disk: their statuses are asked on reader threads, as the
// fill's are, and their rows follow as the statuses come.
void CHulmSelectorDlg::Impl::RecheckFiles(const std::vector<CString>& paths) {
    if (paths.empty()) return;
    Recheck recheck;
    recheck.serial = ++recheckSerial;
    recheck.paths = paths;
    recheck.left = paths.size();
    std::vector<std::string> asked;
    asked.reserve(paths.size());
    for (const CString& path : paths) {
        asked.push_back(path.str());
        recheckOf[path.str()] = recheck.serial;
    }
    CVqReadAhead::Options options;
    options.ask = CVqReadAhead::Ask::Status;
    recheck.statuses = std::make_unique<CVqReadAhead>(std::move(asked), std::move(options));
    rechecks.push_back(std::move(recheck));
    // A disk that answers at once shows the change now; statuses that take longer are looked for
    // by the timer.
    TakeRechecks(Clock::now() + CVqReadAhead::kSlice);
}

void CHulmSelectorDlg::Impl::TakeRechecks(Clock::time_point deadline) {
    bool changed = false;
    for (size_t i = 0; i < rechecks.size();) {
        Recheck& recheck = rechecks[i];
        while (recheck.left > 0) {
            const std::optional<CVqReadAhead::Answer> answer = recheck.statuses->TakeAny(deadline);
            if (!answer) break;
            --recheck.left;
            const CString& path = recheck.paths[answer->index];
            const auto asked = recheckOf.find(path.str());
            if (asked == recheckOf.end() || asked->second != recheck.serial) continue;
            recheckOf.erase(asked);
            if (answer->found && !S_ISDIR(answer->status.st_mode) &&
                rows.UpdateFile(path, answer->status))
                changed = true;
        }
        if (recheck.left == 0)
            rechecks.erase(rechecks.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    if (changed) ShowRechecked();
    if (!rechecks.empty()) recheckTimer.StartOnce(kRecheckPause);
}

void CHulmSelectorDlg::Impl::ShowRechecked() {
    if (sortColumn != VQ_COLUMN_MODIFIED) {
        fileList->RedrawRows();
        return;
    }
    // Sorted by the time that changed: the rows take their places again, the chosen row stays
    // chosen.
    const bool chosen = fileList->GetSelectedRow() >= 0;
    rows.SortFromHostOrder(sortColumn, sortAscending);
    fileList->RefreshRows();
    dlg.m_nCurItem = chosen ? dlg._FindCurItemofFileList() : -1;
    if (dlg.m_nCurItem >= 0) dlg.SelectCurrentRow(false);
}

void CHulmSelectorDlg::Impl::RefillList() {
    // The row the user chose stays chosen (a deleted file's row goes); with none chosen, none is.
    dlg.FillList(fileList->GetSelectedRow() >= 0 ? dlg.m_strPathName : CString());
    dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void CHulmSelectorDlg::TakeRow(int row) {
    m_nCurItem = row;
    m_strPathName = m_p->rows.GetRowPath(row);
    m_strFileName = row >= 0 && row < m_p->rows.GetCount()
                        ? m_p->rows.GetRow(row).texts[VQ_COLUMN_NAME]
                        : CString();
}

void CHulmSelectorDlg::SelectCurrentRow(bool focus) {
    m_p->fileList->SelectRow(m_nCurItem, focus);
}

int CHulmSelectorDlg::_FindCurItemofFileList() const {
    return m_p->rows.FindPath(m_strPathName);
}

void CHulmSelectorDlg::OnSelectionChanged(wxCommandEvent&) {
    // The fill's own changes of the rows choose nothing.
    if (m_p->inFillStep) return;
    // The user chose: a fill no longer chooses the initial file when its row comes. A click
    // beside the rows leaves no row chosen (the folder alone as the path, as a row without name
    // gives it).
    m_p->seeking = false;
    TakeRow(m_p->fileList->GetSelectedRow());
}

void CHulmSelectorDlg::OnItemActivated(wxCommandEvent&) {
    OnOK();
}

void CHulmSelectorDlg::OnOkButton(wxCommandEvent&) {
    OnOK();
}

void CHulmSelectorDlg::OnOK() {
    const int row = m_p->fileList->GetSelectedRow();
    // OK is disabled then; Enter must not return the bare folder, nor a file whose status has
    // not come.
    if (row < 0 || m_p->rows.GetRow(row).reading) return;
    TakeRow(row);
    EndRun(wxID_OK);
}

void CHulmSelectorDlg::OnUpdateOk(wxUpdateUIEvent& event) {
    const int row = m_p->fileList ? m_p->fileList->GetSelectedRow() : -1;
    event.Enable(row >= 0 && !m_p->rows.GetRow(row).reading);
}

void CHulmSelectorDlg::OnColumnClick(wxCommandEvent& event) {
    g_sortDescending = !g_sortDescending;
    const int column = static_cast<wxDataViewEvent&>(event).GetColumn();
    if (column < 0 || column >= VQ_COLUMN_COUNT) return;
    m_p->sortColumn = column;
    m_p->sortAscending = !g_sortDescending;
    m_p->rows.Sort(column, m_p->sortAscending);
    m_p->fileList->ShowSortIndicator(column, m_p->sortAscending);
    m_p->fileList->RefreshRows();
    // The chosen file is looked for by its path; it is gone from view only when the filter
    // hides it.
    m_nCurItem = _FindCurItemofFileList();
    SelectCurrentRow(true);
}

void CHulmSelectorDlg::OnFilterText(wxCommandEvent&) {
    m_p->rows.SetFilterText(
        CString(static_cast<const char*>(m_p->filterBox->GetValue().utf8_str())));
    m_p->fileList->RefreshRows();
    m_nCurItem = _FindCurItemofFileList();
    SelectCurrentRow(false);
}

void CHulmSelectorDlg::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F1 && !event.HasAnyModifiers()) {
        wxCommandEvent help;
        OnHelp(help);
        return;
    }
    // F5: the host's list again, as it is now; the chosen file stays chosen, and a file the fill
    // still looks for is looked for again.
    if (event.GetKeyCode() == WXK_F5 && !event.HasAnyModifiers()) {
        FillList(m_p->seeking && m_p->rows.IsFilling() ? m_p->rows.GetInitialFile()
                 : m_strPathName.IsEmpty()             ? m_strInitialFileName
                                                       : m_strPathName);
        UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return;
    }
    if (VqHandleFilterBoxKey(event, m_p->filterBox, m_p->fileList, [this] {
            m_p->seeking = false;
            TakeRow(0);
            SelectCurrentRow(true);
        }))
        return;
    event.Skip();
}

void CHulmSelectorDlg::OnExternalFile(wxCommandEvent&) {
    CVqComponentResourceScope scope;
    // The dialog stays in view under the file dialog: hiding a modal dialog would end it.
    if (RunFileDialog(this) != wxID_OK) return;
    EndRun(wxID_OK);
    VqOfferToAddToProject(m_owner, IDD, GetTitle(), m_strPathName);
}

int CHulmSelectorDlg::RunFileDialog(wxWindow* parent) {
    // Beside the file chosen in the list (else the one the dialog started with), that file
    // selected; else in the project's folder or the user's home.
    const VqFileDialogStart start =
        VqFileDialogStartFor(m_strPathName.IsEmpty() ? m_strInitialFileName : m_strPathName);
    wxFileDialog dialog(parent, wxFileSelectorPromptStr, start.folder, start.name,
                        VqToWxText(VqFilterWildcard(m_strFilter)),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    const int result = dialog.ShowModal();
    if (result == wxID_OK) {
        // GTK's chooser reports the full path once the user accepted a file in it; a dialog
        // answered without being shown (an automated run) still has its folder and name.
        wxString path = dialog.GetPath();
        if (path.empty()) path = dialog.GetDirectory() + "/" + dialog.GetFilename();
        m_strPathName = FromWxPath(path);
        m_strFileName = FromWxPath(dialog.GetFilename());
    }
    return result;
}

void CHulmSelectorDlg::EndRun(int code) {
    // Nothing waits for a status: the dialog returns at once.
    m_p->StopWork();
    m_p->frame.SaveSize();
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
}

void CHulmSelectorDlg::OnHelp(wxCommandEvent&) {
    CVqComponentResourceScope scope;
    VqShowHelp(this, VQ_HELP_FILE_SELECTION);
}

void CHulmSelectorDlg::OnHelpKey(wxHelpEvent&) {
    CVqComponentResourceScope scope;
    VqShowHelp(this, VQ_HELP_FILE_SELECTION);
}

CProjectFileListCtrl* CHulmSelectorAccess::GetFileList() const {
    return m_dialog.m_p->fileList;
}

wxSearchCtrl* CHulmSelectorAccess::GetFilterBox() const {
    return m_dialog.m_p->filterBox;
}

const CHulmFileList& CHulmSelectorAccess::GetRows() const {
    return m_dialog.m_p->rows;
}

CProjectFolderWatch* CHulmSelectorAccess::GetFolderWatch() const {
    return m_dialog.m_p->watch.get();
}

bool CHulmSelectorAccess::IsFilling() const {
    return m_dialog.m_p->rows.IsFilling();
}
