// CHulmSelectorDlg: template 6758 with a virtual file list over the host's project files.
#include "project/HulmSelectorDlg.h"

#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/ComponentResources.h"
#include "project/FileTypeIcon.h"
#include "project/HelpBook.h"
#include "project/HulmFileListCtrl.h"
#include "project/ProjectHost.h"
#include "ui/SizeGrip.h"
#include "ui/UiResources.h"

wxIMPLEMENT_CLASS(CHulmSelectorDlg, wxDialog);

namespace {

/// One direction flag for every dialog and column of the process: "descending" at start, so the
/// first header click of the process sorts ascending.
bool g_sortDescending = true;

constexpr int kGripSize = 16;

/// A text of this dialog that no control carries, in the component's language.
wxString DialogText(const char* key, const char* english) {
    return VqUiDialogText(CHulmSelectorDlg::IDD, key, english);
}

CString FromWxPath(const wxString& path) {
    return CString(static_cast<const char*>(path.fn_str()));
}

/// The file dialog's wildcard from a filter "description|pattern|…||": the closing empty fields
/// go, and an unpaired last description is dropped; "*" when nothing is left.
wxString Wildcard(const CString& filter) {
    std::vector<wxString> fields;
    const wxString text = VqToWxText(filter);
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        fields.push_back(text.substr(start, bar == wxString::npos ? wxString::npos : bar - start));
        if (bar == wxString::npos) break;
        start = bar + 1;
    }
    while (!fields.empty() && fields.back().empty()) fields.pop_back();
    if (fields.size() % 2) fields.pop_back();
    wxString wildcard;
    for (const wxString& field : fields) wildcard += (wildcard.empty() ? "" : "|") + field;
    return wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wildcard;
}

}  // namespace

CHulmSelectorDlg::CHulmSelectorDlg(const char* defaultExtension, const char* fileName,
                                   const char* filter, wxWindow* parent)
    : m_parent(parent),
      m_strDefExt(defaultExtension),
      m_strInitialFileName(fileName),
      m_strFilter(filter) {}

CHulmSelectorDlg::~CHulmSelectorDlg() {
    // The tracker unbinds itself from the window; it must go while the window is still whole.
    m_gripTracker.reset();
}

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
            m_filterBox->ChangeValue(wxString());
            m_fileList->DeleteAllColumns();
            m_rows = CHulmFileList();
            _StartRun();
        } else if (!Create()) {
            return IDCANCEL;
        }
        return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
    }
    return _RunFileDialog(m_parent) == wxID_OK ? IDOK : IDCANCEL;
}

bool CHulmSelectorDlg::Create() {
    if (GetHandle()) return false;
    CVqComponentResourceScope scope;
    if (!VqUiLoadDialog(this, m_parent, IDD)) return false;
    m_fileList = dynamic_cast<CHulmFileListCtrl*>(FindWindow(IDC_FILE_LIST));
    m_filterBox = dynamic_cast<wxSearchCtrl*>(FindWindow(IDC_FILTER));
    if (!m_fileList || !m_filterBox) return false;

    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnOkButton, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnExternalFile, this, IDC_EXTERNAL_FILE);
    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnHelp, this, IDC_HELP_BUTTON);
    Bind(wxEVT_HELP, &CHulmSelectorDlg::OnHelpKey, this);
    Bind(wxEVT_UPDATE_UI, &CHulmSelectorDlg::OnUpdateOk, this, wxID_OK);
    m_fileList->Bind(wxEVT_LIST_ITEM_SELECTED, &CHulmSelectorDlg::OnItemSelected, this);
    m_fileList->Bind(wxEVT_LIST_ITEM_DESELECTED, &CHulmSelectorDlg::OnItemDeselected, this);
    m_fileList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CHulmSelectorDlg::OnItemActivated, this);
    m_fileList->Bind(wxEVT_LIST_COL_CLICK, &CHulmSelectorDlg::OnColumnClick, this);
    m_filterBox->Bind(wxEVT_TEXT, &CHulmSelectorDlg::OnFilterText, this);
    Bind(wxEVT_CHAR_HOOK, &CHulmSelectorDlg::OnCharHook, this);
    Bind(wxEVT_SIZE, &CHulmSelectorDlg::OnSize, this);
    Bind(wxEVT_PAINT, &CHulmSelectorDlg::OnPaint, this);
    OnInitDialog();
    return true;
}

BOOL CHulmSelectorDlg::OnInitDialog() {
    CVqComponentResourceScope scope;
    const wxSize client = GetClientSize();
    const wxRect list = m_fileList->GetRect();
    m_lastClientSize = client;
    m_nInitialListTop = list.y;
    m_nNonListHeight = client.y - list.height;
    m_filterBox->SetDescriptiveText(DialogText("@FilterHint", "Filter by name or path"));
    m_bInitialized = 1;

    // The controls that follow the right and bottom edges keep their distance to them.
    for (const int id :
         {int(IDC_EXTERNAL_FILE), int(IDC_HELP_BUTTON), int(wxID_OK), int(wxID_CANCEL)})
        if (wxWindow* button = FindWindow(id)) m_anchored.push_back({button, button->GetRect()});
    m_separator = FindWindow("separator");
    if (m_separator) m_separatorRect = m_separator->GetRect();
    m_filterRect = m_filterBox->GetRect();
    m_initialListRect = list;
    m_initialClientSize = client;

    // Smallest size: the bottom buttons side by side and a few rows of the list.
    if (wxWindow* help = FindWindow(IDC_HELP_BUTTON))
        SetMinClientSize(wxSize(client.x - (help->GetPosition().x - list.x),
                                m_nNonListHeight + 5 * GetCharHeight()));
    m_gripTracker = std::make_unique<CSizeGripTracker>(
        this, [this](const wxPoint& point) { return _IsInGrip(point); });

    auto* images = new wxImageList(16, 16, false, 6);
    m_fileList->AssignImageList(images, wxIMAGE_LIST_SMALL);
    m_fileTypeImages = std::make_unique<CFileTypeImages>(*images);
    m_fileList->SetRows(&m_rows);
    _StartRun();
    return FALSE;
}

void CHulmSelectorDlg::_StartRun() {
    if (!m_strFileListLabel.IsEmpty())
        if (wxWindow* label = FindWindow(IDC_FILE_LIST_LABEL))
            label->SetLabel(VqToWxText(m_strFileListLabel));
    m_nCurItem = -1;
    _AddFile();
    UpdateWindowUI(wxUPDATE_UI_RECURSE);  // OK only with a preselected row
}

void CHulmSelectorDlg::_AddFile() {
    const int width = m_fileList->GetSize().x;
    m_fileList->InsertColumn(HULM_COLUMN_NAME, DialogText("@Name", "Name"), wxLIST_FORMAT_LEFT,
                             2 * width / 9 - 1);
    m_fileList->InsertColumn(HULM_COLUMN_PATH, DialogText("@Path", "Path"), wxLIST_FORMAT_LEFT,
                             5 * width / 9 - 2);
    m_fileList->InsertColumn(HULM_COLUMN_MODIFIED, DialogText("@Modified", "Modified"),
                             wxLIST_FORMAT_LEFT, 2 * width / 9 - 1);

    CStringArray files;
    if (!VqGetProjectFileList(files)) return;
    m_rows.SetFilter(m_strFilter, m_strDefExt);
    m_rows.SetCallBack(m_callBack);
    const int preselected = m_rows.Fill(
        files, VqGetProjectFolder(), m_strInitialFileName,
        [this](const CString& name) { return m_fileTypeImages->GetImage(name.GetString(), 0); });
    m_fileList->RefreshRows();
    m_fileList->SetFocus();
    m_nCurItem = preselected;
    _TakeRow(m_nCurItem);
    if (m_nCurItem >= 0) _SelectCurrentRow(false);
}

void CHulmSelectorDlg::_TakeRow(int row) {
    m_nCurItem = row;
    m_strPathName = m_rows.GetRowPath(row);
    m_strFileName = row >= 0 && row < m_rows.GetCount() ? m_rows.GetRow(row).texts[HULM_COLUMN_NAME]
                                                        : CString();
}

void CHulmSelectorDlg::_SelectCurrentRow(bool focus) {
    m_updatingSelection = true;
    m_fileList->SetItemState(-1, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    if (m_nCurItem >= 0 && m_nCurItem < m_rows.GetCount()) {
        const long state = wxLIST_STATE_SELECTED | (focus ? wxLIST_STATE_FOCUSED : 0);
        m_fileList->SetItemState(m_nCurItem, state, state);
        m_fileList->KeepRowVisible(m_nCurItem);
    }
    m_updatingSelection = false;
}

int CHulmSelectorDlg::_FindCurItemofFileList() const {
    return m_rows.FindPath(m_strPathName);
}

void CHulmSelectorDlg::OnItemSelected(wxListEvent& event) {
    if (m_updatingSelection) return;
    _TakeRow(int(event.GetIndex()));
}

void CHulmSelectorDlg::OnItemDeselected(wxListEvent&) {
    // A click beside the rows leaves no row chosen (the folder alone as the path, as a row
    // without name gives it); a move to another row is followed by its selection.
    if (m_updatingSelection || m_fileList->GetSelectedItemCount() > 0) return;
    _TakeRow(-1);
}

void CHulmSelectorDlg::OnItemActivated(wxListEvent&) {
    OnOK();
}

void CHulmSelectorDlg::OnOkButton(wxCommandEvent&) {
    OnOK();
}

void CHulmSelectorDlg::OnOK() {
    const int row = int(m_fileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
    if (row < 0) return;  // OK is disabled then; Enter must not return the bare folder
    _TakeRow(row);
    _EndDialog(wxID_OK);
}

void CHulmSelectorDlg::OnUpdateOk(wxUpdateUIEvent& event) {
    event.Enable(m_fileList && m_fileList->GetSelectedItemCount() > 0);
}

void CHulmSelectorDlg::OnColumnClick(wxListEvent& event) {
    g_sortDescending = !g_sortDescending;
    m_rows.Sort(event.GetColumn(), !g_sortDescending);
    m_fileList->RefreshRows();
    // The chosen file is looked for by its path; it is gone from view only when the filter
    // hides it.
    m_nCurItem = _FindCurItemofFileList();
    _SelectCurrentRow(true);
}

void CHulmSelectorDlg::OnFilterText(wxCommandEvent&) {
    m_rows.SetFilterText(FromWxPath(m_filterBox->GetValue()));
    m_fileList->RefreshRows();
    m_nCurItem = _FindCurItemofFileList();
    _SelectCurrentRow(false);
}

void CHulmSelectorDlg::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F1 && !event.HasAnyModifiers()) {
        wxCommandEvent help;
        OnHelp(help);
        return;
    }
    wxWindow* focus = FindFocus();
    const bool inFilter = focus && (focus == m_filterBox || m_filterBox->IsDescendant(focus));
    if (inFilter && event.GetKeyCode() == WXK_ESCAPE && !m_filterBox->GetValue().empty()) {
        m_filterBox->Clear();  // Escape empties the box first; in an empty box it cancels
        return;
    }
    if (inFilter && event.GetKeyCode() == WXK_DOWN && m_rows.GetCount() > 0) {
        m_fileList->SetFocus();
        if (m_fileList->GetSelectedItemCount() == 0) {
            _TakeRow(0);
            _SelectCurrentRow(true);
        }
        return;
    }
    event.Skip();
}

void CHulmSelectorDlg::OnExternalFile(wxCommandEvent&) {
    CVqComponentResourceScope scope;
    // The dialog stays in view under the file dialog: hiding a modal dialog would end it.
    if (_RunFileDialog(this) != wxID_OK) return;
    _EndDialog(wxID_OK);
    if (VqIsFileIncludedInProject(m_strPathName.GetString())) return;
    const wxString question = wxString::Format(DialogText("@AddToProject",
                                                          "File selected: %s\nThis file is not "
                                                          "included in the project. Do you want to "
                                                          "add it?"),
                                               VqToWxText(m_strPathName));
    if (wxMessageBox(question, GetTitle(), wxYES_NO | wxICON_QUESTION, m_parent) == wxYES)
        AddFileToProject(m_strPathName.GetString());
}

int CHulmSelectorDlg::_RunFileDialog(wxWindow* parent) {
    CString folder, name = m_strInitialFileName;
    const int slash = m_strInitialFileName.ReverseFind('/');
    if (slash >= 0) {
        folder = slash == 0 ? CString("/") : m_strInitialFileName.Left(slash);
        name = m_strInitialFileName.Mid(slash + 1);
    }
    wxFileDialog dialog(parent, wxFileSelectorPromptStr, VqToWxText(folder), VqToWxText(name),
                        Wildcard(m_strFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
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

void CHulmSelectorDlg::_EndDialog(int code) {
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

void CHulmSelectorDlg::OnSize(wxSizeEvent& event) {
    event.Skip();
    if (!m_bInitialized) return;
    const wxSize client = GetClientSize();
    // GTK repeats size events without a change; only a change moves anything, so the column
    // widths of the opening stay until the user resizes.
    if (client == m_lastClientSize) return;
    m_lastClientSize = client;
    const int dx = client.x - m_initialClientSize.x, dy = client.y - m_initialClientSize.y;

    // The list widens and lengthens; below the height of the other controls it collapses.
    const int listWidth = std::max(0, m_initialListRect.width + dx);
    const int listBottom = m_initialListRect.GetBottom() + 1 + dy;
    const int listTop = client.y >= m_nNonListHeight ? m_nInitialListTop : listBottom;
    m_fileList->SetSize(m_initialListRect.x, listTop, listWidth, std::max(0, listBottom - listTop));
    const int third = m_fileList->GetSize().x / 3;
    _SetColumnWidths(third - 1, third - 2, third - 1);

    m_filterBox->SetSize(m_filterRect.x, m_filterRect.y, std::max(0, m_filterRect.width + dx),
                         m_filterRect.height);
    for (const auto& [window, home] : m_anchored) window->Move(home.x + dx, home.y + dy);
    if (m_separator)
        m_separator->SetSize(m_separatorRect.x, m_separatorRect.y + dy,
                             std::max(0, m_separatorRect.width + dx), m_separatorRect.height);
    Refresh();
}

void CHulmSelectorDlg::_SetColumnWidths(int first, int second, int third) {
    m_fileList->SetColumnWidth(HULM_COLUMN_NAME, first);
    m_fileList->SetColumnWidth(HULM_COLUMN_PATH, second);
    m_fileList->SetColumnWidth(HULM_COLUMN_MODIFIED, third);
}

wxRect CHulmSelectorDlg::_GripRect() const {
    const wxSize client = GetClientSize();
    return wxRect(client.x - kGripSize, client.y - kGripSize, kGripSize, kGripSize);
}

bool CHulmSelectorDlg::_IsInGrip(const wxPoint& point) const {
    if (!_GripRect().Contains(point)) return false;
    for (const wxWindow* child : GetChildren())
        if (child->IsShown() && child->GetRect().Contains(point)) return false;
    return true;
}

void CHulmSelectorDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    VqDrawSizeGrip(dc, _GripRect());
}
