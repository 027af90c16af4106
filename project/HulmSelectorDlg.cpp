// CHulmSelectorDlg: template 6758 with a virtual file list over the host's project files.
#include "project/HulmSelectorDlg.h"

#include <sys/stat.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/imaglist.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/srchctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/ComponentResources.h"
#include "desktop/FileTypeIcon.h"
#include "desktop/HelpBook.h"
#include "libs/quarb/QuarbRegistry.h"
#include "project/HulmFileList.h"
#include "project/HulmSelectorAccess.h"
#include "project/ProjectDialogParts.h"
#include "project/ProjectFileListCtrl.h"
#include "project/ProjectFileListSource.h"
#include "project/ProjectFolderWatch.h"
#include "projecthost/FileFilter.h"
#include "projecthost/ProjectHost.h"
#include "projecthost/ProjectPaths.h"
#include "ui/SizeGrip.h"
#include "ui/UiResources.h"
#include "ui/WxText.h"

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

/// Where the dialog keeps its size, apart from the selector's.
constexpr char kSizeSection[] = "VqVilkSelection File Selection";

}  // namespace

struct CHulmSelectorDlg::Impl : CProjectFileListSource, CProjectWatchHost {
    explicit Impl(CHulmSelectorDlg& dialog) : dlg(dialog) {}

    // CProjectFileListSource: the list shows the rows; a row's tip is its full path.
    int GetFileRowCount() const override { return rows.GetCount(); }
    const CProjectFileRow& GetFileRow(int row) const override { return rows.GetRow(row); }
    wxString GetFileRowTip(int row) const override { return VqToWxText(rows.GetRowPath(row)); }

    // CProjectWatchHost: the list fills at once, so changes never wait for it.
    bool IsBusy() const override { return false; }
    std::vector<CString> GetHostPaths() override;
    void RecheckFiles(const std::vector<CString>& paths) override;
    void RefillList() override;

    CHulmSelectorDlg& dlg;

    wxImageList imageList{16, 16, false, 6};
    std::unique_ptr<CFileTypeImages> fileTypeImages;
    std::unique_ptr<CSizeGripTracker> gripTracker;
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
    int nonListHeight = 0;
    int initialListTop = 0;
    wxSize lastClientSize;
    bool resized = false;  ///< the size changed since the dialog opened

    // Places at opening of the controls that follow the frame.
    wxSize initialClientSize;
    wxRect initialListRect;
    wxRect filterRect;
    wxWindow* separator = nullptr;
    wxRect separatorRect;
    std::vector<std::pair<wxWindow*, wxRect>> anchored;
};

CHulmSelectorDlg::CHulmSelectorDlg(const char* defaultExtension, const char* fileName,
                                   const char* filter, wxWindow* parent)
    : m_owner(parent),
      m_strDefExt(defaultExtension),
      m_strInitialFileName(fileName),
      m_strFilter(filter),
      m_p(std::make_unique<Impl>(*this)) {}

CHulmSelectorDlg::~CHulmSelectorDlg() {
    // The tracker unbinds itself from the window; it must go while the window is still whole.
    m_p->gripTracker.reset();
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
            m_p->filterBox->ChangeValue(wxString());
            m_p->rows = CHulmFileList();
            m_p->sortColumn = -1;
            m_p->focused = false;
            _StartRun();
        } else if (!Create()) {
            return IDCANCEL;
        }
        return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
    }
    return _RunFileDialog(m_owner) == wxID_OK ? IDOK : IDCANCEL;
}

bool CHulmSelectorDlg::Create() {
    if (GetHandle()) return false;
    CVqComponentResourceScope scope;
    if (!VqUiLoadDialog(this, m_owner, IDD)) return false;
    m_p->fileList = XRCCTRL(*this, "1024", CProjectFileListCtrl);
    m_p->filterBox = XRCCTRL(*this, "1026", wxSearchCtrl);
    if (!m_p->fileList || !m_p->filterBox) return false;

    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnOkButton, this, wxID_OK);
    // Cancel, Escape and the close box come as wxID_CANCEL: every way out keeps the size.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { _EndDialog(wxID_CANCEL); }, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnExternalFile, this, IDC_EXTERNAL_FILE);
    Bind(wxEVT_BUTTON, &CHulmSelectorDlg::OnHelp, this, IDC_HELP_BUTTON);
    Bind(wxEVT_HELP, &CHulmSelectorDlg::OnHelpKey, this);
    Bind(wxEVT_UPDATE_UI, &CHulmSelectorDlg::OnUpdateOk, this, wxID_OK);
    m_p->fileList->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CHulmSelectorDlg::OnSelectionChanged,
                        this);
    m_p->fileList->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CHulmSelectorDlg::OnItemActivated, this);
    m_p->fileList->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, &CHulmSelectorDlg::OnColumnClick, this);
    m_p->filterBox->Bind(wxEVT_TEXT, &CHulmSelectorDlg::OnFilterText, this);
    Bind(wxEVT_CHAR_HOOK, &CHulmSelectorDlg::OnCharHook, this);
    Bind(wxEVT_SIZE, &CHulmSelectorDlg::OnSize, this);
    Bind(wxEVT_PAINT, &CHulmSelectorDlg::OnPaint, this);
    OnInitDialog();
    return true;
}

BOOL CHulmSelectorDlg::OnInitDialog() {
    CVqComponentResourceScope scope;
    const wxSize client = GetClientSize();
    const wxRect list = m_p->fileList->GetRect();
    m_p->lastClientSize = client;
    m_p->initialListTop = list.y;
    m_p->nonListHeight = client.y - list.height;
    m_p->filterBox->SetDescriptiveText(DialogText("@FilterHint", "Filter by name or path"));
    m_bInitialized = 1;

    // The controls that follow the right and bottom edges keep their distance to them.
    for (const int id :
         {int(IDC_EXTERNAL_FILE), int(IDC_HELP_BUTTON), int(wxID_OK), int(wxID_CANCEL)})
        if (wxWindow* button = FindWindow(id)) m_p->anchored.push_back({button, button->GetRect()});
    m_p->separator = XRCCTRL(*this, "separator", wxWindow);
    if (m_p->separator) m_p->separatorRect = m_p->separator->GetRect();
    m_p->filterRect = m_p->filterBox->GetRect();
    m_p->initialListRect = list;
    m_p->initialClientSize = client;

    // Smallest size: the bottom buttons side by side and a few rows of the list.
    if (wxWindow* help = FindWindow(IDC_HELP_BUTTON))
        SetMinClientSize(wxSize(client.x - (help->GetPosition().x - list.x),
                                m_p->nonListHeight + 5 * GetCharHeight()));
    m_p->gripTracker = std::make_unique<CSizeGripTracker>(
        this, [this](const wxPoint& point) { return _IsInGrip(point); });

    m_p->fileTypeImages = std::make_unique<CFileTypeImages>(m_p->imageList);
    // The size the user gave the dialog last time, before the columns take their widths from it.
    RestoreSize();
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
    const int width = m_p->fileList->GetSize().x;
    wxString titles[VQ_COLUMN_COUNT];
    VqFileListTitles(IDD, titles);
    m_p->fileList->Init(titles, {2 * width / 9 - 1, 5 * width / 9 - 2, 2 * width / 9 - 1},
                        m_p.get(), &m_p->imageList);
    // The rows show the icons drawn for the screen's scale, sharp at 200 %.
    m_p->fileList->SetImageBundles(
        [this](int image) { return m_p->fileTypeImages->GetBundle(image); });
    if (wxWindow* label = FindWindow(IDC_FILE_LIST_LABEL))
        m_p->fileList->SetAccessibleName(wxStripMenuCodes(label->GetLabel()));

    m_p->rows.SetFilter(m_strFilter, m_strDefExt);
    m_p->rows.SetCallBack(m_callBack);
    _FillList(m_strInitialFileName);
}

// The host's list as it is now; the row of `chosen` is chosen. The user's sort and filter text
// stay; the list takes the focus only when the dialog starts.
void CHulmSelectorDlg::_FillList(const CString& chosen) {
    CStringArray files;
    if (!VqGetProjectFileList(files)) return;
    int row = m_p->rows.Fill(files, VqGetProjectFolder(), chosen, [this](const CString& name) {
        return m_p->fileTypeImages->GetImage(name.GetString(), 0);
    });
    const CString filterText(static_cast<const char*>(m_p->filterBox->GetValue().utf8_str()));
    if (m_p->sortColumn >= 0) m_p->rows.SortFromHostOrder(m_p->sortColumn, m_p->sortAscending);
    m_p->rows.SetFilterText(filterText);
    // Fill found the host's path in the host's order; a sorted or narrowed list, or a path as
    // the rows give it (the chosen row's), is found by the rows' paths.
    if (row < 0 || m_p->sortColumn >= 0 || !filterText.IsEmpty())
        row = chosen.IsEmpty() ? -1 : m_p->rows.FindPath(chosen);
    m_p->fileList->RefreshRows();
    if (!m_p->focused) {
        m_p->fileList->SetFocus();
        m_p->focused = true;
    }
    m_nCurItem = row;
    _TakeRow(m_nCurItem);
    if (m_nCurItem >= 0) _SelectCurrentRow(false);
    // From now on the listed files are followed on disk (see CProjectWatchPolicy).
    if (!m_p->watch) {
        m_p->policy = std::make_unique<CProjectWatchPolicy>(*m_p);
        m_p->watch = std::make_unique<CProjectFolderWatch>(
            [this](const std::vector<CProjectChange>& changes) {
                // A dialog that ended keeps its watch for its next run, but follows nothing.
                if (IsShown()) m_p->policy->OnChanges(changes);
            });
    }
    const std::vector<CProjectWatchPolicy::Listed> listed = m_p->rows.GetListedFiles();
    std::vector<CString> paths;
    paths.reserve(listed.size());
    for (const auto& file : listed) paths.push_back(file.first);
    m_p->policy->SetListed(listed);
    m_p->watch->WatchFoldersOf(paths);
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

void CHulmSelectorDlg::Impl::RecheckFiles(const std::vector<CString>& paths) {
    bool changed = false;
    for (const CString& path : paths) {
        struct stat status;
        if (stat(path.GetString(), &status) == 0 && rows.UpdateFile(path, status)) changed = true;
    }
    if (!changed) return;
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
    if (dlg.m_nCurItem >= 0) dlg._SelectCurrentRow(false);
}

void CHulmSelectorDlg::Impl::RefillList() {
    // The row the user chose stays chosen (a deleted file's row goes); with none chosen, none is.
    dlg._FillList(fileList->GetSelectedRow() >= 0 ? dlg.m_strPathName : CString());
    dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void CHulmSelectorDlg::_TakeRow(int row) {
    m_nCurItem = row;
    m_strPathName = m_p->rows.GetRowPath(row);
    m_strFileName = row >= 0 && row < m_p->rows.GetCount()
                        ? m_p->rows.GetRow(row).texts[VQ_COLUMN_NAME]
                        : CString();
}

void CHulmSelectorDlg::_SelectCurrentRow(bool focus) {
    m_p->fileList->SelectRow(m_nCurItem, focus);
}

int CHulmSelectorDlg::_FindCurItemofFileList() const {
    return m_p->rows.FindPath(m_strPathName);
}

void CHulmSelectorDlg::OnSelectionChanged(wxCommandEvent&) {
    // A click beside the rows leaves no row chosen (the folder alone as the path, as a row
    // without name gives it).
    _TakeRow(m_p->fileList->GetSelectedRow());
}

void CHulmSelectorDlg::OnItemActivated(wxCommandEvent&) {
    OnOK();
}

void CHulmSelectorDlg::OnOkButton(wxCommandEvent&) {
    OnOK();
}

void CHulmSelectorDlg::OnOK() {
    const int row = m_p->fileList->GetSelectedRow();
    if (row < 0) return;  // OK is disabled then; Enter must not return the bare folder
    _TakeRow(row);
    _EndDialog(wxID_OK);
}

void CHulmSelectorDlg::OnUpdateOk(wxUpdateUIEvent& event) {
    event.Enable(m_p->fileList && m_p->fileList->GetSelectedRow() >= 0);
}

void CHulmSelectorDlg::OnColumnClick(wxCommandEvent& event) {
    g_sortDescending = !g_sortDescending;
    const int column = static_cast<wxDataViewEvent&>(event).GetColumn();
    if (column < 0 || column >= VQ_COLUMN_COUNT) return;
    m_p->sortColumn = column;
    m_p->sortAscending = !g_sortDescending;
    m_p->rows.Sort(column, m_p->sortAscending);
    m_p->fileList->RefreshRows();
    // The chosen file is looked for by its path; it is gone from view only when the filter
    // hides it.
    m_nCurItem = _FindCurItemofFileList();
    _SelectCurrentRow(true);
}

void CHulmSelectorDlg::OnFilterText(wxCommandEvent&) {
    m_p->rows.SetFilterText(
        CString(static_cast<const char*>(m_p->filterBox->GetValue().utf8_str())));
    m_p->fileList->RefreshRows();
    m_nCurItem = _FindCurItemofFileList();
    _SelectCurrentRow(false);
}

void CHulmSelectorDlg::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F1 && !event.HasAnyModifiers()) {
        wxCommandEvent help;
        OnHelp(help);
        return;
    }
    // F5: the host's list again, as it is now; the chosen file stays chosen.
    if (event.GetKeyCode() == WXK_F5 && !event.HasAnyModifiers()) {
        _FillList(m_strPathName.IsEmpty() ? m_strInitialFileName : m_strPathName);
        UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return;
    }
    if (VqHandleFilterBoxKey(event, m_p->filterBox, m_p->fileList, [this] {
            _TakeRow(0);
            _SelectCurrentRow(true);
        }))
        return;
    event.Skip();
}

void CHulmSelectorDlg::OnExternalFile(wxCommandEvent&) {
    CVqComponentResourceScope scope;
    // The dialog stays in view under the file dialog: hiding a modal dialog would end it.
    if (_RunFileDialog(this) != wxID_OK) return;
    _EndDialog(wxID_OK);
    VqOfferToAddToProject(m_owner, IDD, GetTitle(), m_strPathName);
}

int CHulmSelectorDlg::_RunFileDialog(wxWindow* parent) {
    CString folder, name = m_strInitialFileName;
    const int slash = m_strInitialFileName.ReverseFind('/');
    if (slash >= 0) {
        folder = slash == 0 ? CString("/") : m_strInitialFileName.Left(slash);
        name = m_strInitialFileName.Mid(slash + 1);
    }
    wxFileDialog dialog(parent, wxFileSelectorPromptStr, VqToWxText(folder), VqToWxText(name),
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

void CHulmSelectorDlg::_EndDialog(int code) {
    SaveSize();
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
    if (client == m_p->lastClientSize) return;
    m_p->lastClientSize = client;
    m_p->resized = true;
    const int dx = client.x - m_p->initialClientSize.x, dy = client.y - m_p->initialClientSize.y;

    // The list widens and lengthens; below the height of the other controls it collapses.
    const int listWidth = std::max(0, m_p->initialListRect.width + dx);
    const int listBottom = m_p->initialListRect.GetBottom() + 1 + dy;
    const int listTop = client.y >= m_p->nonListHeight ? m_p->initialListTop : listBottom;
    m_p->fileList->SetSize(m_p->initialListRect.x, listTop, listWidth,
                           std::max(0, listBottom - listTop));
    const int third = m_p->fileList->GetSize().x / 3;
    m_p->fileList->SetColumnWidths({third - 1, third - 2, third - 1});

    m_p->filterBox->SetSize(m_p->filterRect.x, m_p->filterRect.y,
                            std::max(0, m_p->filterRect.width + dx), m_p->filterRect.height);
    for (const auto& [window, home] : m_p->anchored) window->Move(home.x + dx, home.y + dy);
    if (m_p->separator)
        m_p->separator->SetSize(m_p->separatorRect.x, m_p->separatorRect.y + dy,
                                std::max(0, m_p->separatorRect.width + dx),
                                m_p->separatorRect.height);
    Refresh();
}

void CHulmSelectorDlg::RestoreSize() {
    DWORD cx = 0, cy = 0;
    CQuarbRegistry::ReadProfile(QUARB_AREA_VQ, kSizeSection, "CX", cx);
    CQuarbRegistry::ReadProfile(QUARB_AREA_VQ, kSizeSection, "CY", cy);
    if (cx && cy) SetSize(int(cx), int(cy));
}

void CHulmSelectorDlg::SaveSize() {
    // Like the selector's dialog: only a dialog whose size changed writes it, so a size kept in
    // the settings stays until a dialog of this kind is resized again.
    if (!m_p->resized || !GetHandle()) return;
    const wxSize size = GetSize();
    CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, kSizeSection, "CX", DWORD(size.x));
    CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, kSizeSection, "CY", DWORD(size.y));
    m_p->resized = false;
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
