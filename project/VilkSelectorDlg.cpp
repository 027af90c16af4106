// CVilkSelectorDlg: template 6759 over its model: the file list filled in steps, sorting, the
// filter box, the item area, the buttons and keys, and the way out.
#include "project/VilkSelectorDlg.h"

#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstring>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/VqRqVilkPeriod.h"
#include "desktop/HelpBook.h"
#include "libs/quarb/QuarbRegistry.h"
#include "project/ProjectDialogParts.h"
#include "project/VilkFileImages.h"
#include "project/VilkSelectorPreview.h"
#include "project/VilkTimelinePane.h"
#include "project/VilkUnreadableDlg.h"
#include "projecthost/FileFilter.h"
#include "projecthost/ProjectHost.h"
#include "projecthost/ProjectPaths.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/ItemPreviewPanel.h"
#include "ui/ThemeColours.h"
#include "ui/UiResources.h"
#include "ui/VilkSelectorValidationDlg.h"
#include "ui/WxText.h"

wxIMPLEMENT_CLASS(CVilkSelectorDlg, CResizingDialog);

namespace {

/// How long the list fills before the dialog shows its progress, and how long each step of the
/// fill runs before the dialog answers the user again.
constexpr std::chrono::milliseconds kQuietFill(500);
constexpr auto kFillStep = CVqReadAhead::kSlice;
constexpr int kFillPause = 2;
/// How often the files waited for are looked at, in milliseconds.
constexpr int kFilePoll = 15;

constexpr UINT kInfoBitmap = 6772;

/// Where the dialog remembers whether it lists only usable files (beside its size).
const char kSettingsSection[] = "VqVilkSelection";
const char kOnlyUsableEntry[] = "OnlyUsableFiles";
/// ... and whether it shows the timeline.
const char kShowTimelineEntry[] = "ShowTimeline";

/// A switch the dialog remembers in the settings store (off when it was never written).
bool ReadSwitch(const char* entry) {
    DWORD on = 0;
    CQuarbRegistry::ReadProfile(QUARB_AREA_VQ, kSettingsSection, entry, on);
    return on != 0;
}

void WriteSwitch(const char* entry, bool on) {
    CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, kSettingsSection, entry, DWORD(on));
}

wxString DialogText(const char* key, const char* english) {
    return VqUiDialogText(CVilkSelectorDlg::IDD, key, english);
}

/// The mark and tip of a row whose file has not answered yet.
wxString ReadingText() {
    return DialogText("@Reading", "still reading\u2026");
}

/// The image of a row: its verdict's mark beside its type's icon; no mark while still reading.
int ImageOf(CVilkFileImages& images, const CVilkFileRow& row) {
    const char* name = row.texts[VQ_COLUMN_NAME].GetString();
    return row.reading ? images.GetReadingImage(name, row.result)
                       : images.GetImage(name, row.valid, row.result);
}

CString Text(const char* text) {
    return CString(text ? text : "");
}

}  // namespace

CVilkSelectorDlg::CVilkSelectorDlg(const char* defaultExtension, const char* fileName,
                                   const char* filter, wxWindow* parent)
    : CResizingDialog(IDD, parent),
      m_defaultExtension(Text(defaultExtension)),
      m_initialFile(Text(fileName)),
      m_filter(Text(filter)),
      m_imageList(CVilkFileImages::kWidth, CVilkFileImages::kMarkSize, false, 6) {
    AddControl(IDC_SEPARATOR, RSZ_MOVE_X | RSZ_MOVE_Y | RSZ_SIZE_X);
    AddControl(IDC_CANCEL, RSZ_MOVE_X | RSZ_MOVE_Y);
    AddControl(IDC_OK, RSZ_MOVE_X | RSZ_MOVE_Y);
    AddControl(IDC_HELP_BUTTON, RSZ_MOVE_X | RSZ_MOVE_Y);
    AddControl(IDC_EXTERNAL_FILE, RSZ_MOVE_X | RSZ_MOVE_Y);
    AddControl(IDC_FILE_LIST, RSZ_SIZE_X);
    AddControl(IDC_INFO, RSZ_MOVE_X);
    AddControl(IDC_FILE_LIST_LABEL, 0);
    AddControl(IDC_ITEMS_LABEL, 0);
    AddControl(IDC_FILTER, RSZ_SIZE_X);
    AddControl(IDC_USABLE, RSZ_MOVE_X);
    AddControl(IDC_USABLE_COUNT, RSZ_MOVE_X);
    AddControl(IDC_TIMELINE, RSZ_MOVE_X);
}

CVilkSelectorDlg::~CVilkSelectorDlg() {
    m_fillTimer.Stop();
    m_fileTimer.Stop();
    // The controls outlive this part of the dialog (the window base destroys them later): they
    // stop reading the model and stop calling back now.
    if (m_fileList) {
        m_fileList->Unbind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CVilkSelectorDlg::OnSelectionChanged,
                           this);
        m_fileList->Detach();
    }
    if (m_itemView) {
        m_itemView->Unbind(wxEVT_KILL_FOCUS, &CVilkSelectorDlg::OnItemAreaKillFocus, this);
        m_itemView->Detach();
    }
    if (m_filterBox) m_filterBox->Unbind(wxEVT_TEXT, &CVilkSelectorDlg::OnFilterText, this);
    if (m_usable) m_usable->Unbind(wxEVT_CHECKBOX, &CVilkSelectorDlg::OnUsableToggle, this);
    if (m_timelineToggle)
        m_timelineToggle->Unbind(wxEVT_CHECKBOX, &CVilkSelectorDlg::OnTimelineToggle, this);
    // The pane chooses rows through this dialog, which is going.
    if (m_timeline) m_timeline->Destroy();
    m_timeline = nullptr;
}

void CVilkSelectorDlg::SetFileSelector(CVqFileSelectorDlg* selector) {
    m_selector = selector;
}

const CVilkFileRows& CVilkSelectorDlg::GetRows() const {
    static const CVilkFileRows none;
    return m_model ? m_model->GetRows() : none;
}

VqItemMode CVilkSelectorDlg::GetItemMode() const {
    return m_model ? m_model->GetItemMode() : VqItemMode::PlainList;
}

BOOL CVilkSelectorDlg::OnInitDialog() {
    m_fileList = wxStaticCast(FindWindow(IDC_FILE_LIST), CProjectFileListCtrl);
    m_filterBox = wxStaticCast(FindWindow(IDC_FILTER), wxSearchCtrl);
    m_usable = wxStaticCast(FindWindow(IDC_USABLE), wxCheckBox);
    m_usableCount = wxStaticCast(FindWindow(IDC_USABLE_COUNT), wxStaticText);
    m_status = wxStaticCast(FindWindow(IDC_STATUS), wxStaticText);
    m_progressText = wxStaticCast(FindWindow(IDC_PROGRESS_TEXT), wxStaticText);
    m_progress = wxStaticCast(FindWindow(IDC_PROGRESS), wxGauge);
    m_stop = wxStaticCast(FindWindow(IDC_STOP), wxButton);
    m_ok = wxStaticCast(FindWindow(IDC_OK), wxButton);
    CVilkItemView* itemList = wxStaticCast(FindWindow(IDC_ITEM_LIST), CVilkItemView);
    CVilkItemView* itemGrid = wxStaticCast(FindWindow(IDC_ITEM_GRID), CVilkItemView);
    if (!m_fileList || !itemList || !itemGrid || !m_filterBox || !m_usable || !m_usableCount ||
        !m_status || !m_progressText || !m_progress || !m_stop || !m_ok) {
        // A template without the controls of this dialog: nothing to fill, only Cancel works.
        CResizingDialog::OnInitDialog();
        SetEscapeId(IDC_CANCEL);
        return FALSE;
    }
    m_model = std::make_unique<CVilkSelectorModel>(m_selector, m_defaultExtension, m_initialFile,
                                                   m_filter);

    // The item mode decides which of the two item controls shows; the preview pane's splitter
    // holds it and follows the frame (see CVilkSelectorPreview::LayOut).
    const bool grid = m_model->GetItemMode() == VqItemMode::Grid;
    m_itemView = grid ? itemGrid : itemList;
    (grid ? itemList : itemGrid)->Hide();
    m_itemView->Show();

    // "Timeline" and "Only usable files" take the widths their labels need (longer in German)
    // between the filter box and "I...", with the template's gaps; the filter box gives them up.
    m_timelineToggle = new wxCheckBox(this, IDC_TIMELINE, DialogText("@Timeline", "Timeline"),
                                      m_usable->GetPosition());
    m_timelineToggle->MoveAfterInTabOrder(m_filterBox);
    if (wxWindow* info = FindWindow(IDC_INFO)) {
        wxRect toggle = m_usable->GetRect(), filter = m_filterBox->GetRect();
        const int gap = info->GetRect().x - toggle.GetRight() - 1;
        const int filterGap = toggle.x - filter.GetRight() - 1;
        toggle.width = m_usable->GetBestSize().x;
        toggle.x = info->GetRect().x - gap - toggle.width;
        wxRect timeline = toggle;
        timeline.width = m_timelineToggle->GetBestSize().x;
        timeline.x = toggle.x - gap - timeline.width;
        filter.width = std::max(0, timeline.x - filterGap - filter.x);
        m_usable->SetSize(toggle);
        m_timelineToggle->SetSize(timeline);
        m_filterBox->SetSize(filter);
    }
    // The timeline pane, hidden until "Timeline" is ticked; reached with Tab after the list.
    m_timeline =
        new CVilkTimelinePane(this, IDC_TIMELINE_PANE, [this](int row) { OnTimelineRow(row); });
    m_timeline->SetTexts(wxStripMenuCodes(m_timelineToggle->GetLabel()),
                         DialogText("@TimelineWithoutAxis", "without a calendar axis"),
                         DialogText("@TimelineUnreadable", "unreadable"),
                         DialogText("@TimelineShowRequested", "Show the Requested Period"),
                         DialogText("@TimelineShowAll", "Show All Periods"));
    m_timeline->Hide();
    m_timeline->MoveAfterInTabOrder(m_fileList);
    m_fileListHeight = m_fileList->GetSize().y;
    if (m_selector) {
        const CVqRqVilkPeriod& period = *m_selector->GetRequestPeriod();
        if (period.IsStartDateDefined() &&
            period.GetStartDate().GetStatus() == COleDateTime::valid) {
            m_hasRequestStart = true;
            m_requestStart = VqSecondsOf(period.GetStartDate());
        }
        if (period.IsEndDateDefined() && period.GetEndDate().GetStatus() == COleDateTime::valid) {
            m_hasRequestEnd = true;
            m_requestEnd = VqSecondsOf(period.GetEndDate());
        }
    }

    // The controls this dialog places itself, as the template has them.
    m_templateClient = GetClientSize();
    m_statusRect = m_status->GetRect();
    m_progressTextRect = m_progressText->GetRect();
    m_progressRect = m_progress->GetRect();
    m_stopRect = m_stop->GetRect();
    m_preview = std::make_unique<CVilkSelectorPreview>(this, m_itemView, m_model.get());

    CResizingDialog::OnInitDialog();
    CVqComponentResourceScope scope;
    m_model->AdjustPreselection();

    // The file list: columns, images (mark and file icon side by side), the "I..." bitmap.
    wxString titles[VQ_COLUMN_COUNT];
    VqFileListTitles(IDD, titles);
    const int third = m_fileList->GetSize().x / 3;
    m_images = std::make_unique<CVilkFileImages>(m_imageList);
    // The words of the marks are looked up once: the list asks for them whenever it draws a row.
    m_markWords[0] = DialogText("@Invalid", "invalid");
    m_markWords[1] = DialogText("@Valid", "valid");
    m_resultWord = DialogText("@ResultFile", "Result file");
    m_fileList->Init(titles, {third - 1, third - 2, third - 1}, this, &m_imageList);
    // The rows show the images drawn for the screen's scale, sharp at 200 %.
    m_fileList->SetImageBundles([this](int image) { return m_images->GetBundle(image); });
    if (wxWindow* label = FindWindow(IDC_FILE_LIST_LABEL))
        m_fileList->SetAccessibleName(wxStripMenuCodes(label->GetLabel()));
    if (auto* info = wxStaticCast(FindWindow(IDC_INFO), wxButton)) {
        info->SetBitmap(VqUiLoadBitmap(kInfoBitmap));
        info->SetToolTip(DialogText("@InfoTip", "Validation messages of the selected file"));
    }
    m_filterBox->SetDescriptiveText(DialogText("@FilterHint", "Filter by name or path"));
    m_usable->SetToolTip(
        DialogText("@UsableTip", "List only the files that can be chosen for the requests"));
    const bool onlyUsable = ReadSwitch(kOnlyUsableEntry);
    m_usable->SetValue(onlyUsable);
    m_model->SetOnlyUsable(onlyUsable);
    m_timelineToggle->SetToolTip(
        DialogText("@TimelineTip", "Show the data period of every listed file on one time axis"));
    const bool showTimeline = ReadSwitch(kShowTimelineEntry);
    m_timelineToggle->SetValue(showTimeline);
    m_timeline->Show(showTimeline);
    m_usableCount->SetLabel(wxString());
    // The reason is red, as light or dark as the theme's background needs for it to read well.
    m_status->SetForegroundColour(VqErrorTextColour(VqTextBackgroundOf(m_status)));
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        event.Skip();
        m_status->SetForegroundColour(VqErrorTextColour(VqTextBackgroundOf(m_status)));
    });

    CVilkItemView::Texts texts;
    texts.use = DialogText("@Use", "Use");
    texts.name = DialogText("@Name", "Name");
    texts.type = DialogText("@Type", "Type");
    texts.minimum = DialogText("@Minimum", "Minimum");
    texts.maximum = DialogText("@Maximum", "Maximum");
    texts.request = texts.name;
    texts.item = VqUiLoadString(IDS_ITEM);
    texts.dontUse = VqUiLoadString(IDS_DON_T_USE);
    texts.noValidItems = VqUiLoadString(IDS_NO_VALID_ITEMS);
    m_itemView->Init(m_model.get(), texts,
                     [this](int request, int entry) { OnEntryChosen(request, entry); });
    if (wxWindow* label = FindWindow(IDC_ITEMS_LABEL))
        m_itemView->SetAccessibleName(wxStripMenuCodes(label->GetLabel()));
    // The ticks are validated when the check list loses the focus.
    m_itemView->Bind(wxEVT_KILL_FOCUS, &CVilkSelectorDlg::OnItemAreaKillFocus, this);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ConfirmChoice(); }, IDC_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { CloseWith(wxID_CANCEL); }, IDC_CANCEL);
    Bind(wxEVT_BUTTON, &CVilkSelectorDlg::OnExternalFile, this, IDC_EXTERNAL_FILE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ShowHelp(); }, IDC_HELP_BUTTON);
    Bind(wxEVT_BUTTON, &CVilkSelectorDlg::OnInfoButton, this, IDC_INFO);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // Stop gives up on every file still waited for, the list's and the user's; a reason
            // given up on is asked for again when the user points at its row or chooses it.
            m_model->DropWaiting();
            FinishFilling(true);
            if (m_status->GetLabel() == ReadingText()) {
                m_status->SetLabel(wxString());
                m_status->SetToolTip(wxString());
            }
        },
        IDC_STOP);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) { event.Enable(m_fileList->GetSelectedRow() >= 0); },
        IDC_INFO);
    Bind(wxEVT_HELP, [this](wxHelpEvent&) { ShowHelp(); });
    Bind(wxEVT_CHAR_HOOK, &CVilkSelectorDlg::OnCharHook, this);
    Bind(wxEVT_SIZE, &CVilkSelectorDlg::OnSize, this);
    m_fillTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &CVilkSelectorDlg::OnFillTimer, this, m_fillTimer.GetId());
    m_fileTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &CVilkSelectorDlg::OnFileTimer, this, m_fileTimer.GetId());
    m_fileList->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CVilkSelectorDlg::OnSelectionChanged, this);
    m_fileList->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, &CVilkSelectorDlg::OnColumnClick, this);
    m_filterBox->Bind(wxEVT_TEXT, &CVilkSelectorDlg::OnFilterText, this);
    VqSendTypingToFilterBox(m_fileList, m_filterBox);
    m_usable->Bind(wxEVT_CHECKBOX, &CVilkSelectorDlg::OnUsableToggle, this);
    m_timelineToggle->Bind(wxEVT_CHECKBOX, &CVilkSelectorDlg::OnTimelineToggle, this);
    // Escape and the close box end the dialog like Cancel.
    SetEscapeId(IDC_CANCEL);

    m_initialized = true;
    LayOut();
    m_ok->Disable();
    m_model->StartFill();
    m_fillStart = Clock::now();
    // A project of usual size is listed in the first step, before the dialog appears; a larger
    // one goes on filling in steps while the dialog answers the user, and shows its progress
    // once the fill has taken longer than kQuietFill.
    ContinueFilling(m_fillStart + kFillStep);
    return FALSE;
}

// ---- the rows, as the list asks for them ----

int CVilkSelectorDlg::GetFileRowCount() const {
    return m_model ? m_model->GetRows().GetCount() : 0;
}

const CProjectFileRow& CVilkSelectorDlg::GetFileRow(int row) const {
    return m_model->GetRows().GetRow(row);
}

wxString CVilkSelectorDlg::GetFileRowTip(int row) const {
    const CVilkFileRow& file = m_model->GetRows().GetRow(row);
    const wxString tip = file.valid ? VqToWxText(file.path) : GetRefusalReason(row);
    // A result file says so first: its icon alone is easily taken for a data file's.
    return file.result ? m_resultWord + "\n" + tip : tip;
}

wxString CVilkSelectorDlg::GetFileRowMark(int row) const {
    const CVilkFileRow& file = m_model->GetRows().GetRow(row);
    if (file.reading) return ReadingText();
    return file.valid ? m_markWords[1] : m_markWords[0];
}

wxString CVilkSelectorDlg::GetRefusalReason(int row) const {
    if (!m_model || row < 0 || row >= m_model->GetRows().GetCount()) return wxString();
    if (m_model->GetRows().GetRow(row).valid) return wxString();
    if (m_model->GetRows().GetRow(row).reading) return ReadingText();
    if (m_model->GetRows().GetRow(row).gone)
        return DialogText("@Gone", "This file has been deleted or can no longer be read.");
    // The full reason: the request or section, the condition and what the file has. A message
    // of the host's own check is worded as a section's condition, under the host's header.
    const CVilkRefusal& refusal = m_model->GetRefusal(row);
    if (refusal.reading) {
        PollFilesLater();
        return ReadingText();
    }
    if (refusal.IsEmpty())
        return DialogText("@Refused", "The application does not accept this file.");
    wxString text;
    if (refusal.request > 0)
        text =
            wxString::Format(DialogText("@RefusedRequest", "Request %d (%s): %s"), refusal.request,
                             VqToWxText(refusal.label), VqToWxText(refusal.condition));
    else if (!refusal.section.IsEmpty())
        text = wxString::Format(DialogText("@RefusedSection", "%s: %s"),
                                VqToWxText(refusal.section), VqToWxText(refusal.condition));
    else
        text = VqToWxText(refusal.condition);
    if (!refusal.found.IsEmpty())
        text += wxString::Format(DialogText("@FoundTail", " \u2014 in the file: %s"),
                                 VqToWxText(refusal.found));
    return text;
}

// ---- filling ----

void CVilkSelectorDlg::ContinueFilling(Clock::time_point deadline) {
    if (!m_model->IsFilling()) {
        FinishFilling(false);
        return;
    }
    // While the outside file's dialog runs, the selector is busy with it; a step that a message
    // box or a nested dialog let in waits for a later tick.
    if (m_inFillStep || m_externalRunning) {
        m_fillTimer.StartOnce(kFillPause);
        return;
    }
    m_inFillStep = true;
    const bool done = m_model->ContinueFill(
        deadline, [this](CVilkFileRow& row) { row.image = ImageOf(*m_images, row); });
    // Without a sort, new rows only join the end: the list adds them instead of being rebuilt,
    // which would cost a step the time of every row listed so far.
    if (m_model->FillAppends())
        m_fileList->AppendRows();
    else
        m_fileList->RefreshRows();
    ShowUsableCount();
    ShowChosenRow(false);
    ShowTimelineRows();
    // The row chosen while its file was still being read shows its items now, unless the
    // user has chosen another meanwhile.
    if (m_model->TakeCurrentAnswered()) {
        const int row = m_model->GetCurrentRow();
        if (row >= 0 && row == m_fileList->GetSelectedRow() &&
            m_model->GetRows().GetRow(row).path != m_model->GetShownPath()) {
            ChooseFileRow(row, false);
            m_model->SetCanConfirm(m_okWhenRead && m_model->CanConfirm());
            m_ok->Enable(m_model->CanConfirm());
        }
    }
    m_inFillStep = false;
    if (done) {
        FinishFilling(false);
        return;
    }
    ShowProgress();
    // The rows so far are drawn now; the list would otherwise wait for the dialog to be idle.
    if (IsShown()) m_fileList->Update();
    // The next step comes from a timer that starts when this step has ended: the window system
    // handles the user's input and repaints the dialog in the pause.
    m_fillTimer.StartOnce(kFillPause);
}

void CVilkSelectorDlg::OnFillTimer(wxTimerEvent&) {
    ContinueFilling(Clock::now() + kFillStep);
}

void CVilkSelectorDlg::ShowProgress() {
    if (!m_model->IsFilling() || Clock::now() - m_fillStart < kQuietFill) return;
    const int done = m_model->GetFillDone(), total = m_model->GetFillTotal();
    const int waiting = m_model->GetFillWaiting();
    const wxString text =
        waiting > 0
            ? wxString::Format(
                  DialogText("@ProgressWaiting", "Checking files: %s of %s, %s still reading"),
                  VqCountLabel(done), VqCountLabel(total), VqCountLabel(waiting))
            : wxString::Format(DialogText("@Progress", "Checking files: %s of %s"),
                               VqCountLabel(done), VqCountLabel(total));
    m_progressText->SetLabel(text);
    m_progressText->SetToolTip(text);
    // While files are still being read the longer text takes the bar's place, which the walk
    // over the list has filled by then or nearly; otherwise the text ends before the bar.
    const wxRect bar = m_progress->GetRect();
    wxRect label = m_progressText->GetRect();
    label.width = (waiting > 0 ? bar.GetRight() + 1 : bar.x - FromDIP(6)) - label.x;
    if (label.width > 0) m_progressText->SetSize(label);
    m_progress->SetRange(std::max(total, 1));
    m_progress->SetValue(std::min(done, total));
    m_progressText->Show();
    m_progress->Show(waiting == 0);
    m_stop->Show();
}

void CVilkSelectorDlg::FinishFilling(bool stopped) {
    const bool wasFilling = m_model->IsFilling();
    const int done = m_model->GetFillDone(), total = m_model->GetFillTotal();
    m_fillTimer.Stop();
    const int row = m_model->FinishFill();
    const bool watchRefill = m_watchRefill;
    m_watchRefill = false;
    m_fillStopped = stopped && wasFilling;
    m_progress->Hide();
    m_stop->Hide();
    ShowUsableCount();
    if (stopped && wasFilling) {
        m_progressText->SetLabel(
            wxString::Format(total == 1 ? DialogText("@StoppedOne", "Stopped after %s of %s file")
                                        : DialogText("@Stopped", "Stopped after %s of %s files"),
                             VqCountLabel(done), VqCountLabel(total)));
        m_progressText->Show();
    } else {
        m_progressText->Hide();
    }
    // The line that counts the files that could not be read and the watch of the listed files'
    // folders come in the next turn of the event loop: the rows are drawn first.
    CallAfter([this] {
        ShowUnreadableLine();
        // From now on a listed file that changes on disk is followed (CProjectWatchPolicy).
        if (!m_watch)
            m_watch = std::make_unique<CProjectFolderWatch>(
                [this](const std::vector<CProjectChange>& changes) {
                    if (m_model && m_policy && IsShown()) m_policy->OnChanges(changes);
                });
        // Stamps the policy still waits for are taken up without a new change on disk.
        m_watch->SetWaiting([this] { return m_policy && m_policy->IsWaiting(); });
        m_watch->WatchFoldersOf(m_model->GetListedPaths());
        m_watch->KeepCalling();
    });
    // An empty list says so, and where else a file can come from.
    if (m_model->GetRows().GetTotalCount() == 0)
        m_status->SetLabel(DialogText(
            "@NoFiles",
            "The project has no file to list here. Choose one with \"External File...\"."));
    if (watchRefill) {
        EndWatchRefill();
    } else if (row >= 0) {
        ChooseFileRow(row, false);
        ShowChosenRow(true);
        m_fileList->SetFocus();
    }
    // The policy compares later changes with what this fill read; the changes that came while
    // it ran are applied now.
    if (!m_policy)
        m_policy = std::make_unique<CProjectWatchPolicy>(static_cast<CProjectWatchHost&>(*this));
    m_policy->SetListed(m_model->GetListedFiles());
    if (m_watch) m_watch->KeepCalling();
}

// The end of a fill a change on disk started: the row selected before is selected again, without
// the focus; a file that went, or is no longer valid, leaves the item area empty and OK off.
void CVilkSelectorDlg::EndWatchRefill() {
    const int row = m_watchSelected.IsEmpty() ? -1 : m_model->GetRows().FindPath(m_watchSelected);
    m_watchSelected.Empty();
    if (row >= 0) {
        m_fileList->SelectRow(row, false);
        ShowStatus();
    } else if (m_model->GetRows().GetTotalCount() > 0) {
        m_status->SetLabel(wxString());
        m_status->SetToolTip(wxString());
    }
    if (m_model->GetShownPath().IsEmpty()) m_itemView->RefreshItems();
    m_ok->Enable(m_model->CanConfirm() && row >= 0);
    m_model->SetCanConfirm(m_ok->IsEnabled());
}

// ---- choosing, sorting, filtering ----

void CVilkSelectorDlg::ChooseFileRow(int row, bool byUser) {
    m_model->ChooseRow(row, byUser);
    if (byUser) m_okWhenRead = true;
    // The line may shorten a long reason; its tip gives it whole.
    const wxString reason =
        m_model->GetWaitingFullCheck().IsEmpty() ? GetRefusalReason(row) : ReadingText();
    m_status->SetLabel(reason);
    m_status->SetToolTip(reason);
    if (m_timeline) m_timeline->SetMarkedRow(m_fileList->GetSelectedRow());
    ShowItems();
}

void CVilkSelectorDlg::ShowStatus() {
    const int row = m_fileList->GetSelectedRow();
    if (row < 0) return;
    const bool waiting = m_model->GetWaitingChoice() != CVilkSelectorModel::ChoiceAction::None ||
                         !m_model->GetWaitingFullCheck().IsEmpty();
    const wxString text = waiting ? ReadingText() : GetRefusalReason(row);
    m_status->SetLabel(text);
    m_status->SetToolTip(text);
}

void CVilkSelectorDlg::ShowItems() {
    m_itemView->RefreshItems();
    if (m_model->TakePreselectionMismatch())
        wxMessageBox(VqUiLoadString(IDS_THE_NUMBER_OF_PRESELECTED_ITEMS_IS_6685),
                     VqUiLoadString(IDS_COMPONENT_NAME), wxOK | wxICON_INFORMATION, this);
    m_ok->Enable(m_model->CanConfirm());
}

void CVilkSelectorDlg::ShowChosenRow(bool focus) {
    const int row = m_model->GetCurrentRow();
    if (row >= 0 || m_fileList->GetSelectedRow() >= 0) m_fileList->SelectRow(row, focus);
}

void CVilkSelectorDlg::OnSelectionChanged(wxDataViewEvent&) {
    // A click and a move of the selection with the keyboard both choose the file, so the item
    // area always shows the items of the selected file, which OK confirms.
    const int row = m_fileList->GetSelectedRow();
    // A fill started by a change on disk selects at its end the row the user selected last.
    if (m_watchRefill) m_watchSelected = row >= 0 ? m_model->GetRows().GetRow(row).path : CString();
    if (row < 0) {
        // A click beside the rows leaves no row selected: OK is disabled, the chosen file and
        // the item area stay.
        m_model->SetCanConfirm(false);
        m_ok->Disable();
        return;
    }
    ChooseFileRow(row, true);
}

void CVilkSelectorDlg::OnColumnClick(wxDataViewEvent& event) {
    const int column = event.GetColumn();
    if (column < 0 || column >= VQ_COLUMN_COUNT) return;
    const int row = m_model->Sort(column);
    m_fileList->ShowSortIndicator(column, !m_model->IsSortedDescending());
    m_fileList->RefreshRows();
    // The bars follow the new order once the chosen file's row is selected again, so that its
    // bar stays outlined.
    if (row >= 0) m_fileList->SelectRow(row, true);
    ShowTimelineRows();
    if (row < 0) return;
    // The selected row is the chosen file again; the item area follows it when it showed another
    // file (or none, after a click on an invalid file).
    if (m_model->GetRows().GetRow(row).path != m_model->GetShownPath()) ChooseFileRow(row, true);
    m_ok->Enable(m_model->CanConfirm() && !m_model->GetShownPath().IsEmpty());
}

void CVilkSelectorDlg::OnFilterText(wxCommandEvent&) {
    m_model->SetFilterText(CString(static_cast<const char*>(m_filterBox->GetValue().utf8_str())));
    m_fileList->RefreshRows();
    // The selected row stays selected while the filter lets it through; the chosen file and the
    // item area stay when it does not.
    m_fileList->SelectRow(m_model->GetCurrentRow(), false);
    ShowTimelineRows();
}

// Narrows the rows like the filter text, and is remembered for the next dialog.
void CVilkSelectorDlg::OnUsableToggle(wxCommandEvent&) {
    const bool only = m_usable->GetValue();
    m_model->SetOnlyUsable(only);
    WriteSwitch(kOnlyUsableEntry, only);
    m_fileList->RefreshRows();
    m_fileList->SelectRow(m_model->GetCurrentRow(), false);
    ShowTimelineRows();
}

// Shows or hides the timeline under the file list, and is remembered for the next dialog.
void CVilkSelectorDlg::OnTimelineToggle(wxCommandEvent&) {
    const bool show = m_timelineToggle->GetValue();
    WriteSwitch(kShowTimelineEntry, show);
    m_timeline->Show(show);
    LayOut();
    ShowTimelineRows();
}

void CVilkSelectorDlg::ShowTimelineRows() {
    if (!m_timeline || !m_timeline->IsShown() || !m_model) return;
    const CVilkFileRows& rows = m_model->GetRows();
    std::vector<VqTimelineRow> bars;
    bars.reserve(size_t(rows.GetCount()));
    for (int i = 0; i < rows.GetCount(); ++i) {
        const CVilkFileRow& file = rows.GetRow(i);
        VqTimelineRow bar;
        bar.name = file.texts[VQ_COLUMN_NAME].GetString();
        bar.verdict = file.gone         ? VqTimelineVerdict::kUnreadable
                      : file.IsUsable() ? VqTimelineVerdict::kValid
                                        : VqTimelineVerdict::kInvalid;
        bar.hasPeriod = file.hasPeriod;
        bar.start = file.periodStart;
        bar.end = file.periodEnd;
        bars.push_back(std::move(bar));
    }
    VqTimelinePeriod requested;
    requested.hasStart = m_hasRequestStart;
    requested.hasEnd = m_hasRequestEnd;
    requested.start = m_requestStart;
    requested.end = m_requestEnd;
    m_timeline->SetRows(std::move(bars), requested);
    m_timeline->SetMarkedRow(m_fileList->GetSelectedRow());
}

void CVilkSelectorDlg::OnTimelineRow(int row) {
    if (!m_model || row < 0 || row >= m_model->GetRows().GetCount()) return;
    // The focus stays in the timeline, where Up and Down go on moving the choice.
    m_fileList->SelectRow(row, false);
    if (m_watchRefill) m_watchSelected = m_model->GetRows().GetRow(row).path;
    ChooseFileRow(row, true);
}

void CVilkSelectorDlg::ShowUsableCount() {
    const int total = m_model->GetRows().GetTotalCount();
    wxString text;
    if (total > 0)
        text = wxString::Format(total == 1 ? DialogText("@UsableOne", "%s of %s file usable")
                                           : DialogText("@UsableMany", "%s of %s files usable"),
                                VqCountLabel(m_model->GetUsableCount()), VqCountLabel(total));
    if (text != m_usableCount->GetLabel()) m_usableCount->SetLabel(text);
}

// ---- the item choice ----

void CVilkSelectorDlg::OnEntryChosen(int request, int entry) {
    CVqComponentResourceScope scope;
    CString message;
    const auto verdict = m_model->ChooseEntry(request, entry, message);
    if (verdict == CVilkSelectorModel::Verdict::Invalid) ShowMessage(message);
    m_ok->Enable(m_model->CanConfirm());
    if (verdict != CVilkSelectorModel::Verdict::Waiting) return;
    ShowStatus();
    PollFilesLater();
}

void CVilkSelectorDlg::OnItemAreaKillFocus(wxFocusEvent& event) {
    event.Skip();
    if (!m_model || m_model->GetItemMode() != VqItemMode::CheckList) return;
    // The focus going to OK (which validates the same choice) or to Cancel (which drops it)
    // needs no verdict of its own; a message box there would stand in the way of the click.
    // A click moves the focus without telling where to (GTK names no window then): where it
    // went is asked again once the change is over.
    auto needsCheck = [this](wxWindow* next) {
        if (next && (next->GetId() == IDC_OK || next->GetId() == IDC_CANCEL)) return false;
        return !(next && (next == m_itemView || m_itemView->IsDescendant(next)));
    };
    if (!needsCheck(event.GetWindow())) return;
    if (m_focusCheckPending) return;
    m_focusCheckPending = true;
    // The verdict may show a message box, which must not open inside the change of focus.
    CallAfter([this, needsCheck] {
        m_focusCheckPending = false;
        if (!IsModal() && !IsShown()) return;
        if (!needsCheck(FindFocus())) return;
        CString message;
        const auto verdict = m_model->CheckListLeft(message);
        if (verdict == CVilkSelectorModel::Verdict::Invalid) ShowMessage(message);
        if (verdict != CVilkSelectorModel::Verdict::Waiting) return;
        ShowStatus();
        PollFilesLater();
    });
}

void CVilkSelectorDlg::ConfirmChoice() {
    CVqComponentResourceScope scope;
    if (!m_ok->IsEnabled()) return;
    CString message;
    switch (m_model->Confirm(message)) {
        case CVilkSelectorModel::Confirmation::Close:
            CloseWith(wxID_OK);
            return;
        case CVilkSelectorModel::Confirmation::ShowMessage:
            ShowMessage(message);
            return;
        case CVilkSelectorModel::Confirmation::Stay:
            return;
        case CVilkSelectorModel::Confirmation::Waiting:
            // The dialog stays, OK off, until the file answers.
            m_ok->Disable();
            ShowStatus();
            PollFilesLater();
            return;
    }
}

void CVilkSelectorDlg::EndWaitingChoice(const CVilkSelectorModel::Answered& answered) {
    using Action = CVilkSelectorModel::ChoiceAction;
    ShowStatus();
    if (answered.choice == Action::Confirm) {
        if (answered.confirmation == CVilkSelectorModel::Confirmation::Close) {
            CloseWith(wxID_OK);
            return;
        }
        m_ok->Enable(m_model->CanConfirm());
        if (answered.confirmation == CVilkSelectorModel::Confirmation::ShowMessage)
            ShowMessage(answered.message);
        return;
    }
    m_ok->Enable(m_model->CanConfirm());
    if (answered.verdict == CVilkSelectorModel::Verdict::Invalid) ShowMessage(answered.message);
}

// ---- files that have not answered yet ----

void CVilkSelectorDlg::PollFilesLater() const {
    if (m_model && m_model->HasWaitingFiles() && !m_fileTimer.IsRunning())
        m_fileTimer.Start(kFilePoll);
}

void CVilkSelectorDlg::OnFileTimer(wxTimerEvent&) {
    // A message box or dialog shown for an answer runs its own loop, in which this timer goes on:
    // what answers meanwhile waits for it to close. While the outside file's dialog runs the
    // selector is busy with it.
    if (m_inFilePoll || m_externalRunning || m_inFillStep || !m_model) return;
    if (!m_model->HasWaitingFiles()) {
        m_fileTimer.Stop();
        return;
    }
    m_inFilePoll = true;
    CVqComponentResourceScope scope;
    const CVilkSelectorModel::Answered answered = m_model->PollFiles();
    if (!answered.rechecked.empty()) ShowRechecked(answered.rechecked);
    if (answered.refusals) ShowStatus();
    const CString fullCheck = m_model->GetWaitingFullCheck();
    if (answered.choice != CVilkSelectorModel::ChoiceAction::None) EndWaitingChoice(answered);
    if (answered.fullCheck && IsShown() && m_model->GetWaitingFullCheck() == fullCheck)
        ShowFullCheck(fullCheck);
    if (!m_model->HasWaitingFiles()) m_fileTimer.Stop();
    m_inFilePoll = false;
}

void CVilkSelectorDlg::ShowMessage(const CString& message) {
    // A check list refused for want of a tick says what to do, in one line; other refusals show
    // the messages of the check.
    const wxString text =
        m_model && m_model->IsNothingTicked()
            ? wxString::Format(DialogText("@TickOne", "Tick at least one item for '%s'."),
                               VqToWxText(m_model->GetFirstRequestLabel()))
            : VqToWxText(message);
    // A verdict that comes while a box says the same (it runs its own loop) would only say it
    // again on top of it.
    if (text == m_messageShown) return;
    m_messageShown = text;
    wxMessageBox(text, GetTitle(), wxOK | wxICON_WARNING, this);
    m_messageShown.clear();
}

// ---- buttons and keys ----

// The full check of the selected file: every request with every condition and what the file
// has, then the host's own messages, as the classic dialog's constraints page shows them.
void CVilkSelectorDlg::OnInfoButton(wxCommandEvent&) {
    const int row = m_fileList->GetSelectedRow();
    if (row < 0 || !m_selector) return;
    ShowFullCheck(m_model->GetRows().GetRow(row).path);
}

// The file is opened again for the check; when it has not answered within the wait, the status
// line says so and the check shows when it answers, unless another row is chosen first.
void CVilkSelectorDlg::ShowFullCheck(const CString& path) {
    CValidationMessageBuffer buffer;
    const bool made = m_model->FullCheck(path, buffer);
    ShowStatus();
    if (!made) {
        PollFilesLater();
        return;
    }
    const char* slash = std::strrchr(path.GetString(), '/');
    CVilkSelectorValidationDlg messages(this);
    messages.SetValidationBuffer(&buffer);
    messages.SetFileName(VqToWxText(CString(slash ? slash + 1 : path.GetString())));
    messages.SetWrapTexts(true);
    messages.DoModal();
}

// ---- F5 ----

// The host's lists again, as they are now; the row chosen last is chosen again at the end.
void CVilkSelectorDlg::RefreshList() {
    if (m_externalRunning || m_inFillStep) return;
    m_fillTimer.Stop();
    m_fileTimer.Stop();
    m_watchRefill = false;
    m_fillStopped = false;
    m_model->Refill();
    m_fileList->RefreshRows();
    ShowTimelineRows();
    ShowUsableCount();
    ShowItems();
    m_status->SetLabel(wxString());
    m_fillStart = Clock::now();
    ContinueFilling(m_fillStart + kFillStep);
}

// ---- changes on disk ----

bool CVilkSelectorDlg::IsBusy() const {
    return !m_model || m_model->IsFilling() || m_externalRunning || m_inFillStep;
}

std::vector<CString> CVilkSelectorDlg::GetHostPaths() {
    std::vector<CString> paths;
    // A list the user stopped lists no more files until F5.
    if (!m_selector || m_fillStopped) return paths;
    CStringArray results, files;
    VqGetProjectResultFileList(results);
    VqGetProjectFileList(files);
    const CVqFileFilter filter(m_filter, m_defaultExtension);
    for (const CStringArray* list : {&results, &files})
        for (int i = 0; i < list->GetSize(); ++i)
            if (filter.Admits((*list)[i])) paths.push_back(VqMakeAbsolutePath((*list)[i]));
    return paths;
}

// Listed files written or replaced on disk: their rows are checked again and follow (a file
// that does not answer at once makes its row a row still being read until it does); the
// selected row stays selected, and OK is never enabled by it.
void CVilkSelectorDlg::RecheckFiles(const std::vector<CString>& paths) {
    const int selected = m_fileList->GetSelectedRow();
    // What OK was before is kept while the selected row waits for its file.
    if (selected < 0 || !m_model->GetRows().GetRow(selected).reading)
        m_okWhenRead = m_model->CanConfirm();
    std::vector<CString> rechecked;
    for (const CString& path : paths)
        if (m_model->RecheckFile(path)) rechecked.push_back(path);
    if (rechecked.empty()) return;
    ShowRechecked(rechecked);
    PollFilesLater();
}

void CVilkSelectorDlg::ShowRechecked(const std::vector<CString>& paths) {
    const int selected = m_fileList->GetSelectedRow();
    const CString selectedPath =
        selected >= 0 ? m_model->GetRows().GetRow(selected).path : CString();
    bool selectedChanged = false;
    for (const CString& path : paths)
        selectedChanged = selectedChanged || path.Compare(selectedPath) == 0;
    for (CVilkFileRow& row : m_model->GetRows().GetAllRows()) row.image = ImageOf(*m_images, row);
    // Under a sort a new time may have moved rows.
    const int row = selectedPath.IsEmpty() ? -1 : m_model->GetRows().FindPath(selectedPath);
    ShowUsableCount();
    // Listing only usable files, a row checked again may have come or gone.
    if (m_model->FillAppends() && !m_model->IsOnlyUsable()) {
        m_fileList->RedrawRows();
    } else {
        m_fileList->RefreshRows();
        m_fileList->SelectRow(row, false);
    }
    ShowTimelineRows();
    if (!selectedChanged || row < 0) return;
    ChooseFileRow(row, false);
    m_model->SetCanConfirm(m_okWhenRead && m_model->CanConfirm());
    m_ok->Enable(m_model->CanConfirm());
}

// Files came or went on disk that the host lists: the host's lists again, the filter text, sort,
// focus and chosen row as the user left them (see EndWatchRefill).
void CVilkSelectorDlg::RefillList() {
    if (IsBusy()) return;
    const int selected = m_fileList->GetSelectedRow();
    m_watchSelected = selected >= 0 ? m_model->GetRows().GetRow(selected).path : CString();
    m_fillTimer.Stop();
    m_watchRefill = true;
    m_model->Refill(true);
    m_fileList->RefreshRows();
    ShowTimelineRows();
    m_fillStart = Clock::now();
    ContinueFilling(m_fillStart + kFillStep);
}

// ---- files that cannot be read ----

namespace {

std::vector<CVilkUnreadableDlg::Entry> UnreadableEntries(const CVilkSelectorModel& model) {
    CVqComponentResourceScope scope;
    std::vector<CVilkUnreadableDlg::Entry> entries;
    for (const CVilkSelectorModel::Unreadable& file : model.GetUnreadableFiles())
        entries.push_back({VqToWxText(file.path), VqToWxText(VqUnreadableText(file.why))});
    return entries;
}

}  // namespace

wxString CVilkSelectorDlg::GetUnreadableList() const {
    return m_model ? CVilkUnreadableDlg::TextOf(UnreadableEntries(*m_model)) : wxString();
}

void CVilkSelectorDlg::ShowUnreadableFiles() {
    if (!m_model || !m_unreadable) return;
    CVilkUnreadableDlg window(this, m_unreadable->GetLabel(), UnreadableEntries(*m_model));
    window.ShowModal();
}

void CVilkSelectorDlg::ShowUnreadableLine() {
    const int count = static_cast<int>(m_model->GetUnreadableFiles().size());
    if (count == 0) {
        if (m_unreadable) m_unreadable->Hide();
        return;
    }
    const wxString label =
        count == 1 ? DialogText("@UnreadableOne", "1 file could not be read")
                   : wxString::Format(DialogText("@UnreadableMany", "%s files could not be read"),
                                      VqCountLabel(count));
    if (!m_unreadable) {
        m_unreadable = new wxHyperlinkCtrl(this, IDC_UNREADABLE, label, wxString(),
                                           m_progressTextRect.GetPosition());
        m_unreadable->SetToolTip(
            DialogText("@UnreadableTip", "Which files, and why they cannot be read"));
        m_unreadable->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) { ShowUnreadableFiles(); });
        // Reached with Tab after the item area and its preview, where the eye finds it too.
        wxWindow* before = m_itemView;
        if (m_preview && m_preview->GetSplitter()) before = m_preview->GetSplitter();
        m_unreadable->MoveAfterInTabOrder(before);
    } else {
        m_unreadable->SetLabel(label);
    }
    m_unreadable->SetSize(m_unreadable->GetBestSize());
    m_unreadable->Show();
    LayOut();
}

void CVilkSelectorDlg::OnExternalFile(wxCommandEvent&) {
    if (!m_selector) return;
    CVqComponentResourceScope scope;
    m_externalRunning = true;
    const INT_PTR result = m_selector->DoOriginalModal();
    m_externalRunning = false;
    if (result != IDOK) {
        // Changes on disk kept meanwhile are applied now.
        if (m_policy) m_policy->ApplyKept();
        if (m_watch) m_watch->KeepCalling();
        return;
    }
    // The classic dialog validated the file; it is the dialog's result as it is.
    const CString path = m_selector->GetPathName();
    m_model->TakeExternalFile(path);
    CloseWith(wxID_OK);
    VqOfferToAddToProject(GetParent(), IDD, GetTitle(), path);
}

void CVilkSelectorDlg::ShowHelp() {
    CVqComponentResourceScope scope;
    VqShowHelp(this, VQ_HELP_VILK_SELECTION);
}

void CVilkSelectorDlg::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_F1 && !event.HasAnyModifiers()) {
        ShowHelp();
        return;
    }
    if (key == WXK_F5 && !event.HasAnyModifiers()) {
        RefreshList();
        return;
    }
    if (VqHandleFilterBoxKey(event, m_filterBox, m_fileList, [this] {
            m_fileList->SelectRow(0, true);
            ChooseFileRow(0, true);
        }))
        return;
    // Enter in the file list or the item area confirms like the default button.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) &&
        (VqHasFocusWithin(m_fileList) || VqHasFocusWithin(m_itemView))) {
        ConfirmChoice();
        return;
    }
    // In the item area: Space ticks the item (check list); Space, F2 and Alt+Down open the
    // request's entries (grid).
    if (VqHasFocusWithin(m_itemView)) {
        const int row = m_itemView->GetCurrentRow();
        const bool open = key == WXK_F2 || (key == WXK_DOWN && event.AltDown());
        if (key == WXK_SPACE && m_model->GetItemMode() == VqItemMode::CheckList && row >= 0) {
            m_itemView->ToggleItem(row);
            return;
        }
        if ((open || key == WXK_SPACE) && m_model->GetItemMode() == VqItemMode::Grid && row >= 0) {
            m_itemView->ChooseEntryOf(row);
            return;
        }
    }
    event.Skip();
}

// ---- size and the way out ----

void CVilkSelectorDlg::OnSize(wxSizeEvent& event) {
    event.Skip();
    // The anchored controls move first (the base class's handling, which does nothing when it
    // has seen this size already), then the column widths follow the lists.
    const wxSize client = GetClientSize();
    ApplyClientSize(client.x, client.y);
    LayOut();
}

void CVilkSelectorDlg::LayOut() {
    if (!m_initialized) return;
    const wxSize client = GetClientSize();
    const int dx = client.x - m_templateClient.x, dy = client.y - m_templateClient.y;
    m_status->SetSize(m_statusRect.x, m_statusRect.y, std::max(0, m_statusRect.width + dx),
                      m_statusRect.height);
    m_progressText->Move(m_progressTextRect.x, m_progressTextRect.y + dy);
    m_progress->Move(m_progressRect.x, m_progressRect.y + dy);
    m_stop->Move(m_stopRect.x, m_stopRect.y + dy);
    if (m_unreadable) {
        // Beside "Stopped after …" when that shows, else in its place.
        const int x = m_progressText->IsShown()
                          ? m_progressTextRect.x + m_progressText->GetBestSize().x + 12
                          : m_progressTextRect.x;
        m_unreadable->Move(x, m_progressTextRect.y + dy);
    }
    // The shown timeline takes the lower part of the list's height, at least what it draws in.
    wxRect list = m_fileList->GetRect();
    list.height = m_fileListHeight;
    if (m_timeline && m_timeline->IsShown()) {
        const int gap = FromDIP(4);
        const int pane = std::max(FromDIP(80), list.height / 2);
        list.height = std::max(FromDIP(40), list.height - pane - gap);
        m_timeline->SetSize(list.x, list.y + list.height + gap, std::max(1, list.width), pane);
    }
    m_fileList->SetSize(list);
    const int third = m_fileList->GetSize().x / 3;
    m_fileList->SetColumnWidths({third - 1, third - 2, third - 1});
    if (m_preview) m_preview->LayOut();
    m_itemView->FitColumns();
}

void CVilkSelectorDlg::CloseWith(int code) {
    m_fillTimer.Stop();
    m_fileTimer.Stop();
    // The pane's width goes with the dialog's size, which the window saves when it goes.
    if (m_preview) m_preview->SaveWidth();
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
    // Every way out deletes the rows and their messages.
    if (m_fileList) m_fileList->Detach();
    if (m_itemView) m_itemView->Detach();
    if (m_model) m_model->EndRun();
}
