// CVilkSelectorDlg, the files: template 6759, the project's files filled, validated and marked,
// sorting, the filter box, the buttons that concern files, and the way out.
#include "ui/VilkSelectorDlg.h"

#include <wx/msgdlg.h>

#include <algorithm>

#include "core/ComponentResources.h"
#include "core/VqRqVilkItem.h"
#include "core/pexa/VilkOpenFile.h"
#include "project/HelpBook.h"
#include "project/ProjectHost.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/UiResources.h"
#include "ui/VilkFileImages.h"
#include "ui/VilkFileListCtrl.h"
#include "ui/VilkFileListFill.h"
#include "ui/VilkSelectorValidationDlg.h"
#include "ui/WxText.h"

wxIMPLEMENT_CLASS(CVilkSelectorDlg, CResizingDialog);

namespace {

/// How long the list fills before the dialog shows its progress, and how long each later step
/// of the fill runs before the dialog answers the user again.
constexpr std::chrono::milliseconds kQuietFill(500);
constexpr std::chrono::milliseconds kFillStep(40);
constexpr int kFillPause = 10;

constexpr UINT kInfoBitmap = 6772;

wxString DialogText(const char* key, const char* english) {
    return VqUiDialogText(CVilkSelectorDlg::IDD, key, english);
}

CString Text(const char* text) {
    return CString(text ? text : "");
}

}  // namespace

CVilkSelectorDlg::CVilkSelectorDlg(const char* defaultExtension, const char* fileName,
                                   const char* filter, wxWindow* parent)
    : CResizingDialog(IDD, parent),
      m_strDefExt(Text(defaultExtension)),
      m_strInitialFile(Text(fileName)),
      m_strFilter(Text(filter)) {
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
}

CVilkSelectorDlg::~CVilkSelectorDlg() {
    m_fillTimer.Stop();
    m_fill.reset();
    if (m_fileList) m_fileList->SetRows(nullptr);
}

BOOL CVilkSelectorDlg::OnInitDialog() {
    m_fileList = dynamic_cast<CVilkFileListCtrl*>(FindWindow(IDC_FILE_LIST));
    m_itemList = dynamic_cast<wxListCtrl*>(FindWindow(IDC_ITEM_LIST));
    m_itemGrid = dynamic_cast<CComboBoxGrid*>(FindWindow(IDC_ITEM_GRID));
    m_filterBox = dynamic_cast<wxSearchCtrl*>(FindWindow(IDC_FILTER));
    m_status = dynamic_cast<wxStaticText*>(FindWindow(IDC_STATUS));
    m_progressText = dynamic_cast<wxStaticText*>(FindWindow(IDC_PROGRESS_TEXT));
    m_progress = dynamic_cast<wxGauge*>(FindWindow(IDC_PROGRESS));
    m_stop = dynamic_cast<wxButton*>(FindWindow(IDC_STOP));
    m_ok = dynamic_cast<wxButton*>(FindWindow(IDC_OK));
    if (!m_fileList || !m_itemList || !m_itemGrid || !m_filterBox || !m_status || !m_progressText ||
        !m_progress || !m_stop || !m_ok) {
        // A template without the controls of this dialog: nothing to fill, only Cancel works.
        CResizingDialog::OnInitDialog();
        SetEscapeId(IDC_CANCEL);
        return FALSE;
    }

    // The item mode decides which of the two item controls follows the frame. It is registered
    // before the remembered size is applied, so that a dialog opening at a larger size gives
    // the item area the room (registered after, it would keep its template size).
    CObList* requests = m_pSelector ? m_pSelector->GetRqVilkItemList() : nullptr;
    if (!requests || requests->IsEmpty())
        m_nItemMode = MODE_PLAIN_LIST;
    else if (static_cast<CVqRqVilkItem*>(requests->GetHead())->IsAnyNoOfItem())
        m_nItemMode = MODE_CHECK_LIST;
    else
        m_nItemMode = MODE_GRID;
    AddControl(m_nItemMode == MODE_GRID ? IDC_ITEM_GRID : IDC_ITEM_LIST,
               RSZ_MOVE_X | RSZ_MOVE_Y | RSZ_SIZE_X | RSZ_SIZE_Y);

    // The controls this dialog places itself, as the template has them.
    m_templateClient = GetClientSize();
    m_statusRect = m_status->GetRect();
    m_progressTextRect = m_progressText->GetRect();
    m_progressRect = m_progress->GetRect();
    m_stopRect = m_stop->GetRect();

    CResizingDialog::OnInitDialog();
    CVqComponentResourceScope scope;

    // The check list starts with the first item ticked when the host preselected none.
    if (m_nItemMode == MODE_CHECK_LIST) {
        CUIntArray* preselected = m_pSelector->GetSelectedItems();
        if (preselected->IsEmpty())
            preselected->Add(1);
        else if (preselected->GetAt(0) == 0)
            preselected->SetAt(0, 1);
    }

    // The file list: columns, images (mark and file icon side by side), the "I..." bitmap.
    const int width = m_fileList->GetSize().x;
    m_fileList->InsertColumn(VILK_COLUMN_NAME, DialogText("@Name", "Name"), wxLIST_FORMAT_LEFT,
                             width / 3 - 1);
    m_fileList->InsertColumn(VILK_COLUMN_PATH, DialogText("@Path", "Path"), wxLIST_FORMAT_LEFT,
                             width / 3 - 2);
    m_fileList->InsertColumn(VILK_COLUMN_MODIFIED, DialogText("@Modified", "Modified"),
                             wxLIST_FORMAT_LEFT, width / 3 - 1);
    auto* images = new wxImageList(CVilkFileImages::kWidth, CVilkFileImages::kMarkSize, false, 6);
    m_fileList->AssignImageList(images, wxIMAGE_LIST_SMALL);
    m_images = std::make_unique<CVilkFileImages>(*images);
    m_fileList->SetRows(&m_rows);
    if (auto* info = dynamic_cast<wxButton*>(FindWindow(IDC_INFO))) {
        info->SetBitmap(VqUiLoadBitmap(kInfoBitmap));
        info->SetToolTip(DialogText("@InfoTip", "Validation messages of the selected file"));
    }
    m_filterBox->SetDescriptiveText(DialogText("@FilterHint", "Filter by name or path"));
    m_status->SetForegroundColour(wxColour(170, 0, 0));

    _SetUpItemArea();

    Bind(wxEVT_BUTTON, &CVilkSelectorDlg::OnBnClickedOk, this, IDC_OK);
    Bind(wxEVT_BUTTON, &CVilkSelectorDlg::OnCancelButton, this, IDC_CANCEL);
    Bind(wxEVT_BUTTON, &CVilkSelectorDlg::OnExternalFile, this, IDC_EXTERNAL_FILE);
    Bind(wxEVT_BUTTON, &CVilkSelectorDlg::OnHelpButton, this, IDC_HELP_BUTTON);
    Bind(wxEVT_BUTTON, &CVilkSelectorDlg::OnInfoButton, this, IDC_INFO);
    Bind(wxEVT_BUTTON, &CVilkSelectorDlg::OnStopButton, this, IDC_STOP);
    Bind(wxEVT_UPDATE_UI, &CVilkSelectorDlg::OnUpdateInfo, this, IDC_INFO);
    Bind(wxEVT_HELP, &CVilkSelectorDlg::OnHelpKey, this);
    Bind(wxEVT_CHAR_HOOK, &CVilkSelectorDlg::OnCharHook, this);
    Bind(wxEVT_SIZE, &CVilkSelectorDlg::OnSize, this);
    m_fillTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &CVilkSelectorDlg::OnFillTimer, this, m_fillTimer.GetId());
    m_fileList->Bind(wxEVT_LIST_ITEM_SELECTED, &CVilkSelectorDlg::OnFileItemSelected, this);
    m_fileList->Bind(wxEVT_LIST_ITEM_DESELECTED, &CVilkSelectorDlg::OnFileItemDeselected, this);
    m_fileList->Bind(wxEVT_LIST_COL_CLICK, &CVilkSelectorDlg::OnColumnClick, this);
    m_filterBox->Bind(wxEVT_TEXT, &CVilkSelectorDlg::OnFilterText, this);
    // Escape and the close box end the dialog like Cancel.
    SetEscapeId(IDC_CANCEL);

    m_bInitialized = 1;
    _LayOut();
    m_ok->Disable();
    _StartFill();
    return FALSE;
}

// ---- filling ----

void CVilkSelectorDlg::_StartFill() {
    m_rows.Clear();
    m_fileList->RefreshRows();
    if (!m_pSelector) return;
    CStringArray results, files;
    VqGetProjectResultFileList(results);
    VqGetProjectFileList(files);
    m_fill = std::make_unique<CVilkFileListFill>(
        m_strFilter, m_strDefExt,
        [this](const CString& path, CVilkFileRow& row) { return _CheckFile(path, row); });
    m_fill->Start(results, files, VqGetProjectFolder());
    m_fillStart = Clock::now();
    // A project of usual size is listed before the dialog appears; a larger one goes on filling
    // in steps while the dialog shows its progress and answers the user.
    _ContinueFill(m_fillStart + kQuietFill);
}

void CVilkSelectorDlg::_ContinueFill(Clock::time_point deadline) {
    if (!m_fill) return;
    // While the outside file's dialog runs, the selector is busy with it; a step that a message
    // box or a nested dialog let in waits for a later tick.
    if (m_inFillStep || m_externalRunning) {
        m_fillTimer.StartOnce(kFillPause);
        return;
    }
    m_inFillStep = true;
    bool done = false;
    {
        CVqComponentResourceScope scope;
        done = m_fill->Run(deadline, [this](CVilkFileRow&& row) { _AddRow(std::move(row)); });
    }
    if (m_sortColumn >= 0) m_rows.Sort(m_sortColumn, m_sortedDescending);
    m_fileList->RefreshRows();
    if (m_sortColumn >= 0 && m_nCurItem >= 0) {
        // Rows sorted in among the present ones move the selected row; it stays selected.
        m_nCurItem = m_rows.FindPath(m_strCurRowPath);
        _SelectRow(m_nCurItem, false);
    }
    m_inFillStep = false;
    if (done) {
        _FinishFill(false);
        return;
    }
    _ShowProgress();
    // The rows so far are drawn now; the list would otherwise wait for the dialog to be idle.
    if (IsShown()) m_fileList->Update();
    // The next step comes from a timer that starts when this step has ended: the window system
    // handles the user's input and repaints the dialog in the pause. (Queued calls would all run
    // before any of it, and a timer that is always due would starve the repainting.)
    m_fillTimer.StartOnce(kFillPause);
}

void CVilkSelectorDlg::OnFillTimer(wxTimerEvent&) {
    _ContinueFill(Clock::now() + kFillStep);
}

bool CVilkSelectorDlg::_CheckFile(const CString& path, CVilkFileRow& row) {
    const CVilkOpenFile opened(path.GetString());
    if (!opened.IsOpen()) return false;
    VilkHeader* header = opened.Header();
    pexaFile* file = opened.File();
    if (m_pSelector->m_bPlugin) vilkEnablePlugin(header, file);
    row.buffer = std::make_unique<CValidationMessageBuffer>();
    row.valid = m_pSelector->IsVilkFileValid(file, header, row.buffer.get()) &&
                m_pSelector->OnValidate(path, header, file, row.buffer.get());
    // What the item area needs is read now, while the file is open: choosing the row later never
    // opens the file again.
    if (row.valid)
        row.items = std::make_shared<const CVilkFileItems>(
            VqReadVilkFileItems(header, m_pSelector->GetRqVilkItemList()));
    return true;
}

void CVilkSelectorDlg::_AddRow(CVilkFileRow&& row) {
    row.image = m_images->GetImage(row.texts[VILK_COLUMN_NAME].GetString(), row.valid, row.result);
    m_rows.Add(std::move(row));
}

void CVilkSelectorDlg::_ShowProgress() {
    if (!m_fill || Clock::now() - m_fillStart < kQuietFill) return;
    const int done = m_fill->GetDone(), total = m_fill->GetTotal();
    m_progressText->SetLabel(
        wxString::Format(DialogText("@Progress", "Checking files: %d of %d"), done, total));
    m_progress->SetRange(std::max(total, 1));
    m_progress->SetValue(std::min(done, total));
    m_progressText->Show();
    m_progress->Show();
    m_stop->Show();
}

void CVilkSelectorDlg::_FinishFill(bool stopped) {
    if (!m_fill) return;
    const int done = m_fill->GetDone(), total = m_fill->GetTotal();
    m_fill.reset();
    m_fillTimer.Stop();
    m_progress->Hide();
    m_stop->Hide();
    if (stopped) {
        m_progressText->SetLabel(
            wxString::Format(DialogText("@Stopped", "Stopped after %d of %d files"), done, total));
        m_progressText->Show();
    } else {
        m_progressText->Hide();
    }
    // The initial file's row, or the first row, is chosen, unless the user chose one meanwhile.
    if (m_userChose || m_rows.GetCount() == 0) return;
    int row = m_rows.FindPath(m_strInitialFile);
    if (row < 0) row = 0;
    m_nCurItem = row;
    m_strCurRowPath = m_rows.GetRow(row).path;
    _SelectRow(row, true);
    _OnFileSelected(row);
    m_fileList->SetFocus();
}

// ---- choosing, sorting, filtering ----

void CVilkSelectorDlg::_SelectRow(int row, bool focus) {
    m_updatingSelection = true;
    if (row < 0 || row >= m_rows.GetCount()) {
        const long selected = m_fileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (selected >= 0) m_fileList->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    } else if (m_fileList->GetItemState(row, wxLIST_STATE_SELECTED) == 0 || focus) {
        const long state = wxLIST_STATE_SELECTED | (focus ? wxLIST_STATE_FOCUSED : 0);
        m_fileList->SetItemState(row, state, state);
        m_fileList->KeepRowVisible(row);
    }
    m_updatingSelection = false;
}

int CVilkSelectorDlg::_FindCurrentRow() const {
    // The chosen file first; after a click on an invalid file, that file's own row.
    int row = m_strCurPath.IsEmpty() ? -1 : m_rows.FindPath(m_strCurPath);
    if (row < 0 && !m_strCurRowPath.IsEmpty()) row = m_rows.FindPath(m_strCurRowPath);
    return row;
}

void CVilkSelectorDlg::OnFileItemSelected(wxListEvent& event) {
    if (m_updatingSelection) return;
    // A click and a move of the selection with the keyboard both choose the file, so the item
    // area always shows the items of the selected file, which OK confirms.
    const int row = int(event.GetIndex());
    if (row < 0 || row >= m_rows.GetCount()) return;
    m_userChose = true;
    m_nCurItem = row;
    m_strCurRowPath = m_rows.GetRow(row).path;
    _OnFileSelected(row);
}

void CVilkSelectorDlg::OnFileItemDeselected(wxListEvent&) {
    // A click beside the rows leaves no row selected: OK is disabled, the chosen file and the
    // item area stay. (A move to another row is followed by that row's selection.)
    if (m_updatingSelection || m_fileList->GetSelectedItemCount() > 0) return;
    m_ok->Disable();
}

void CVilkSelectorDlg::OnColumnClick(wxListEvent& event) {
    _SortFileList(event.GetColumn());
}

void CVilkSelectorDlg::_SortFileList(int column) {
    if (column < 0 || column >= VILK_COLUMN_COUNT) return;
    m_rows.Sort(column, m_bSortDescending);
    m_sortColumn = column;
    m_sortedDescending = m_bSortDescending;
    // One direction flag for all columns: every click reverses it.
    m_bSortDescending = !m_bSortDescending;
    m_fileList->RefreshRows();
    const int row = _FindCurrentRow();
    if (row >= 0) m_nCurItem = row;
    if (m_nCurItem < 0 || m_nCurItem >= m_rows.GetCount()) return;
    m_strCurRowPath = m_rows.GetRow(m_nCurItem).path;
    _SelectRow(m_nCurItem, true);
    // The selected row is the chosen file again; the item area follows it when it showed another
    // file (or none, after a click on an invalid file).
    if (m_rows.GetRow(m_nCurItem).path != m_strShownPath) _OnFileSelected(m_nCurItem);
}

void CVilkSelectorDlg::OnFilterText(wxCommandEvent&) {
    m_rows.SetFilterText(m_filterBox->GetValue());
    m_fileList->RefreshRows();
    // The selected row stays selected while the filter lets it through; the chosen file and the
    // item area stay when it does not.
    const int row = m_strCurRowPath.IsEmpty() ? -1 : m_rows.FindPath(m_strCurRowPath);
    m_nCurItem = row;
    _SelectRow(row, false);
}

// ---- buttons and keys ----

void CVilkSelectorDlg::OnInfoButton(wxCommandEvent&) {
    const long row = m_fileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0 || row >= m_rows.GetCount()) return;
    CVilkSelectorValidationDlg messages(this);
    messages.SetValidationBuffer(m_rows.GetRow(int(row)).buffer.get());
    messages.DoModal();
}

void CVilkSelectorDlg::OnUpdateInfo(wxUpdateUIEvent& event) {
    event.Enable(m_fileList && m_fileList->GetSelectedItemCount() > 0);
}

void CVilkSelectorDlg::OnExternalFile(wxCommandEvent&) {
    if (!m_pSelector) return;
    CVqComponentResourceScope scope;
    m_externalRunning = true;
    const INT_PTR result = m_pSelector->DoOriginalModal();
    m_externalRunning = false;
    if (result != IDOK) return;
    // The classic dialog validated the file; it is the dialog's result as it is.
    m_strCurPath = m_pSelector->GetPathName();
    _EndDialog(wxID_OK);
    if (VqIsFileIncludedInProject(m_strCurPath.GetString())) return;
    const wxString question =
        wxString::Format(DialogText("@AddToProject",
                                    "File selected: %s\nThis file is not included in the "
                                    "project. Do you want to add it?"),
                         VqToWxText(m_strCurPath));
    if (wxMessageBox(question, GetTitle(), wxYES_NO | wxICON_QUESTION, GetParent()) == wxYES)
        VqAddFileToProject(m_strCurPath.GetString());
}

void CVilkSelectorDlg::ShowHelp() {
    CVqComponentResourceScope scope;
    VqShowHelp(this, VQ_HELP_VILK_SELECTION);
}

void CVilkSelectorDlg::OnHelpButton(wxCommandEvent&) {
    ShowHelp();
}

void CVilkSelectorDlg::OnHelpKey(wxHelpEvent&) {
    ShowHelp();
}

void CVilkSelectorDlg::OnCancelButton(wxCommandEvent&) {
    _EndDialog(wxID_CANCEL);
}

void CVilkSelectorDlg::OnStopButton(wxCommandEvent&) {
    _FinishFill(true);
}

void CVilkSelectorDlg::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_F1 && !event.HasAnyModifiers()) {
        ShowHelp();
        return;
    }
    wxWindow* focus = FindFocus();
    auto within = [focus](wxWindow* window) {
        return window && focus && (focus == window || window->IsDescendant(focus));
    };
    if (within(m_filterBox)) {
        if (key == WXK_ESCAPE && !m_filterBox->GetValue().empty()) {
            m_filterBox->Clear();  // Escape empties the box first; in an empty box it cancels
            return;
        }
        if (key == WXK_DOWN && m_rows.GetCount() > 0) {
            m_fileList->SetFocus();
            if (m_fileList->GetSelectedItemCount() == 0)
                m_fileList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            return;
        }
    }
    // Escape while an entry of the item grid is being chosen ends the choosing, not the dialog.
    if (key == WXK_ESCAPE && m_itemGrid && m_itemGrid->IsCellEditControlEnabled()) {
        const wxGridCellEditorPtr editor(m_itemGrid->GetCellEditor(m_itemGrid->GetGridCursorRow(),
                                                                   m_itemGrid->GetGridCursorCol()));
        if (editor) editor->Reset();
        m_itemGrid->DisableCellEditControl();
        return;
    }
    // Enter in the file list confirms like the default button (the list would take it as a
    // double click, which only chooses the file).
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && within(m_fileList)) {
        if (m_ok->IsEnabled()) {
            wxCommandEvent click(wxEVT_BUTTON, IDC_OK);
            click.SetEventObject(m_ok);
            OnBnClickedOk(click);
        }
        return;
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
    _LayOut();
}

void CVilkSelectorDlg::_LayOut() {
    if (!m_bInitialized) return;
    const wxSize client = GetClientSize();
    const int dx = client.x - m_templateClient.x, dy = client.y - m_templateClient.y;
    m_status->SetSize(m_statusRect.x, m_statusRect.y, std::max(0, m_statusRect.width + dx),
                      m_statusRect.height);
    m_progressText->Move(m_progressTextRect.x, m_progressTextRect.y + dy);
    m_progress->Move(m_progressRect.x, m_progressRect.y + dy);
    m_stop->Move(m_stopRect.x, m_stopRect.y + dy);
    _SetColumnWidths();
    _SetItemColumnWidths();
}

void CVilkSelectorDlg::_SetColumnWidths() {
    const int third = m_fileList->GetSize().x / 3;
    m_fileList->SetColumnWidth(VILK_COLUMN_NAME, third - 1);
    m_fileList->SetColumnWidth(VILK_COLUMN_PATH, third - 2);
    m_fileList->SetColumnWidth(VILK_COLUMN_MODIFIED, third - 1);
}

void CVilkSelectorDlg::_EndDialog(int code) {
    m_fill.reset();
    m_fillTimer.Stop();
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
    // Every way out deletes the rows and their messages.
    m_rows.Clear();
    if (m_fileList) m_fileList->RefreshRows();
    _ClearItemArea();
}
