// The demo's main window.
#include "DemoFrame.h"

#include <wx/aboutdlg.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <filesystem>

#include "BrowseDemoDlg.h"
#include "DemoHost.h"
#include "DemoLook.h"
#include "DemoTexts.h"
#include "ValidationReportFrame.h"

namespace {

// Column indices in the order the constructor appends the columns: name, folder, role.
enum Column { COL_NAME, COL_FOLDER, COL_ROLE };

wxString Utf8(const std::string& text) {
    return wxString::FromUTF8(text);
}

/// A menu text as a button label: without mnemonics and accelerator.
wxString Label(DemoText text) {
    // Removes the mnemonic and accelerator codes, so one text serves as both a menu item and a
    // button label.
    return wxStripMenuCodes(DemoT(text));
}

}  // namespace

CDemoFrame::CDemoFrame(CDemoHost& host)
    : wxFrame(nullptr, wxID_ANY, DemoT(DemoText::AppTitle), wxDefaultPosition, wxSize(900, 620)),
      m_host(host) {
    CDemoProject* project = m_host.GetProject();
    if (project)
        SetTitle(DemoT(DemoText::AppTitle) + " \u2013 " +
                 Utf8(std::filesystem::path(project->GetFolder()).filename().string()));
    BuildMenus();
    CreateStatusBar();

    auto* panel = new wxPanel(this);
    auto* heading = new wxStaticText(
        panel, wxID_ANY,
        project ? wxString::Format(DemoT(DemoText::ProjectFolder), Utf8(project->GetFolder()))
                : DemoT(DemoText::NoProject));
    heading->SetFont(heading->GetFont().Bold());
    m_list = new wxListCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    m_list->AppendColumn(DemoT(DemoText::ColumnName), wxLIST_FORMAT_LEFT, 320);
    m_list->AppendColumn(DemoT(DemoText::ColumnFolder), wxLIST_FORMAT_LEFT, 300);
    m_list->AppendColumn(DemoT(DemoText::ColumnRole), wxLIST_FORMAT_LEFT, 160);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The buttons use the menu item ids, so the bindings below serve both; Add files has no
    // button.
    const std::pair<int, DemoText> kButtons[] = {
        {ID_SELECTOR, DemoText::MenuSelector},        {ID_CLASSIC, DemoText::MenuClassic},
        {ID_PROJECT_FILE, DemoText::MenuProjectFile}, {ID_BROWSE, DemoText::MenuBrowse},
        {ID_VALIDATE, DemoText::MenuValidate},
    };
    for (const auto& [id, text] : kButtons)
        buttons->Add(new wxButton(panel, id, Label(text)), 0, wxRIGHT, 6);

    auto* choiceRow = new wxBoxSizer(wxHORIZONTAL);
    choiceRow->Add(new wxStaticText(panel, wxID_ANY, DemoT(DemoText::LastChoice)), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_choice = new wxStaticText(panel, wxID_ANY, DemoT(DemoText::NoChoiceYet), wxDefaultPosition,
                                wxDefaultSize, wxST_ELLIPSIZE_MIDDLE);
    choiceRow->Add(m_choice, 1, wxALIGN_CENTER_VERTICAL);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(heading, 0, wxALL, 10);
    sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(buttons, 0, wxALL, 10);
    sizer->Add(choiceRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    panel->SetSizer(sizer);

    Bind(wxEVT_MENU, &CDemoFrame::OnAddFiles, this, ID_ADD_FILES);
    // The range binding covers ID_CLASSIC as well, because the enum values are consecutive;
    // OnDialog tells the three apart by id.
    Bind(wxEVT_MENU, &CDemoFrame::OnDialog, this, ID_SELECTOR, ID_PROJECT_FILE);
    Bind(wxEVT_BUTTON, &CDemoFrame::OnDialog, this, ID_SELECTOR, ID_PROJECT_FILE);
    Bind(wxEVT_MENU, &CDemoFrame::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_BUTTON, &CDemoFrame::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_MENU, &CDemoFrame::OnResultFile, this, ID_RESULT_FILE);
    Bind(wxEVT_MENU, &CDemoFrame::OnValidate, this, ID_VALIDATE);
    Bind(wxEVT_BUTTON, &CDemoFrame::OnValidate, this, ID_VALIDATE);
    Bind(wxEVT_MENU, &CDemoFrame::OnAbout, this, wxID_ABOUT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    // Add files and Validate are disabled while there is no project.
    for (int id : {int(ID_ADD_FILES), int(ID_VALIDATE)})
        Bind(wxEVT_UPDATE_UI, &CDemoFrame::OnUpdateNeedsProject, this, id);
    Bind(wxEVT_UPDATE_UI, &CDemoFrame::OnUpdateResultFile, this, ID_RESULT_FILE);

    // The component may add a file while one of its dialogs runs; the list follows afterwards.
    if (project) project->onChanged = [this] { CallAfter(&CDemoFrame::Refill); };
    Refill();
    // Put off until the frame is on screen, since ShowStartFile may ask a question in a message
    // box.
    if (!m_host.GetOptions().initialFile.empty()) CallAfter(&CDemoFrame::ShowStartFile);
}

void CDemoFrame::ShowStartFile() {
    const std::string& file = m_host.GetOptions().initialFile;
    // Returns at once on later calls and when there is no start file.
    if (file.empty() || m_startFileShown) return;
    m_startFileShown = true;
    const CString path(file);
    CDemoProject* project = m_host.GetProject();
    // The project's files are compared with the full path by exact string comparison, one by one.
    const auto inProject = [project, &path] {
        for (int i = 0; project && i < project->GetFiles().GetSize(); ++i)
            if (project->GetFiles()[i].Compare(path) == 0) return true;
        return false;
    };
    // The user is asked only when a project exists, the file is not yet in it and it exists on
    // disk.
    if (project && !inProject() && wxFileExists(Utf8(file)) &&
        wxMessageBox(wxString::Format(DemoT(DemoText::AskAddFile), Utf8(file)),
                     DemoT(DemoText::AppTitle), wxYES_NO | wxICON_QUESTION, this) == wxYES)
        project->AddFile(path);
    // inProject is checked again here, so a file the user just added is not also listed as
    // outside; a declined file, or one with no project, becomes the outside row.
    m_outsideFile = inProject() ? wxString() : Utf8(file);
    Refill();
    const long row = m_list->FindItem(-1, Utf8(std::filesystem::path(file).filename().string()));
    // Several rows can share a file name from different folders, so each match by name is checked
    // against the full path through RowPath. When no row has the name, row is -1 and the loop does
    // not run.
    for (long i = row; i >= 0; i = m_list->FindItem(i + 1, m_list->GetItemText(row))) {
        if (RowPath(i) != file) continue;
        m_list->SetItemState(i, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_list->EnsureVisible(i);
        break;
    }
}

// Refill lists the project's files in project order and then the outside file. With three project
// files and an outside file, rows 0 to 2 give project paths, row 3 gives the outside file, and row
// 4 gives an empty string.
std::string CDemoFrame::RowPath(long row) const {
    CDemoProject* project = m_host.GetProject();
    const int files = project ? project->GetFiles().GetSize() : 0;
    if (row >= 0 && row < files) return project->GetFiles()[int(row)].str();
    return row == files && !m_outsideFile.empty() ? m_outsideFile.utf8_string() : std::string();
}

CDemoFrame::~CDemoFrame() {
    // The callback captures this frame, so it is cleared before the frame goes away.
    if (CDemoProject* project = m_host.GetProject()) project->onChanged = nullptr;
}

void CDemoFrame::BuildMenus() {
    auto* file = new wxMenu;
    file->Append(ID_ADD_FILES, DemoT(DemoText::MenuAddFiles));
    file->AppendSeparator();
    file->Append(wxID_EXIT, DemoT(DemoText::MenuQuit));
    auto* dialogs = new wxMenu;
    dialogs->Append(ID_SELECTOR, DemoT(DemoText::MenuSelector));
    dialogs->Append(ID_CLASSIC, DemoT(DemoText::MenuClassic));
    dialogs->Append(ID_PROJECT_FILE, DemoT(DemoText::MenuProjectFile));
    dialogs->AppendSeparator();
    dialogs->Append(ID_BROWSE, DemoT(DemoText::MenuBrowse));
    auto* project = new wxMenu;
    // A check item; OnUpdateResultFile sets its state from the selected file.
    project->AppendCheckItem(ID_RESULT_FILE, DemoT(DemoText::MenuResultFile));
    project->Append(ID_VALIDATE, DemoT(DemoText::MenuValidate));
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, DemoT(DemoText::MenuAbout));
    auto* bar = new wxMenuBar;
    bar->Append(file, DemoT(DemoText::MenuFile));
    bar->Append(dialogs, DemoT(DemoText::MenuDialogs));
    bar->Append(project, DemoT(DemoText::MenuProject));
    bar->Append(help, DemoT(DemoText::MenuHelp));
    SetMenuBar(bar);
}

// The list is rebuilt from scratch: project files first, then the outside row. The selection is
// restored by row index, not by path.
void CDemoFrame::Refill() {
    CDemoProject* project = m_host.GetProject();
    const long selected = SelectedRow();
    m_list->DeleteAllItems();
    // The file the demo was opened with, outside the project: the last row.
    const auto outsideRow = [this] {
        // Adds nothing when there is no outside file; it is shown with no project as well.
        if (m_outsideFile.empty()) return;
        const std::filesystem::path path(m_outsideFile.utf8_string());
        const long row = m_list->InsertItem(m_list->GetItemCount(), Utf8(path.filename().string()));
        m_list->SetItem(row, COL_FOLDER, Utf8(path.parent_path().string()));
        m_list->SetItem(row, COL_ROLE, DemoT(DemoText::RoleOutside));
    };
    if (!project) {
        outsideRow();
        SetStatusText(DemoT(DemoText::NoProject));
        return;
    }
    const CStringArray& files = project->GetFiles();
    for (int i = 0; i < files.GetSize(); ++i) {
        const std::filesystem::path path(files[i].str());
        const long row = m_list->InsertItem(i, Utf8(path.filename().string()));
        m_list->SetItem(row, COL_FOLDER, Utf8(project->GetFolderText(files[i])));
        DemoText role = DemoText::RoleProject;
        // A result file shows as a result even when it was also added.
        if (project->IsResultFile(files[i]))
            role = DemoText::RoleResult;
        else if (project->IsAddedFile(files[i]))
            role = DemoText::RoleAdded;
        m_list->SetItem(row, COL_ROLE, DemoT(role));
        if (role == DemoText::RoleResult)
            m_list->SetItemTextColour(
                row, DemoTextColour(DemoTone::Muted, m_list->GetBackgroundColour()));
    }
    outsideRow();
    // The selected row is restored only while that index still exists; if the list got shorter,
    // the selection is lost.
    if (selected >= 0 && selected < m_list->GetItemCount())
        m_list->SetItemState(selected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const int results = project->GetResultFiles().GetSize();
    // Exactly 1 takes the singular text; 0 and larger counts take the formatted plural text, and
    // the same holds for result files.
    SetStatusText((files.GetSize() == 1
                       ? DemoT(DemoText::StatusOneFile)
                       : wxString::Format(DemoT(DemoText::StatusFiles), files.GetSize())) +
                  ", " +
                  (results == 1 ? DemoT(DemoText::StatusOneResultFile)
                                : wxString::Format(DemoT(DemoText::StatusResultFiles), results)));
}

long CDemoFrame::SelectedRow() const {
    // Returns the first selected row, or -1 when none is selected.
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CDemoFrame::RunDialog(DemoDialog dialog) {
    // The host runs the dialog modally over this frame and keeps a confirmed choice as the start
    // of the next one.
    const DemoChoice choice = m_host.Run(dialog, this);
    m_choice->SetLabel(choice.confirmed ? Utf8(FormatDemoChoice(choice))
                                        : DemoT(DemoText::Cancelled));
    // Laying out again lets the ellipsized label take its new text's size.
    m_choice->GetParent()->Layout();
}

void CDemoFrame::OnDialog(wxCommandEvent& event) {
    switch (event.GetId()) {
        case ID_SELECTOR:
            RunDialog(DemoDialog::Selector);
            break;
        case ID_CLASSIC:
            RunDialog(DemoDialog::Classic);
            break;
        // In the bound range, only ID_PROJECT_FILE reaches this branch.
        default:
            RunDialog(DemoDialog::ProjectFile);
            break;
    }
}

CBrowseDemoDlg* CDemoFrame::OpenBrowseDialog() {
    auto* dialog = new CBrowseDemoDlg(this, m_host);
    // Both handlers destroy the modeless dialog, so closing it or pressing Close frees it rather
    // than just hiding it.
    dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent&) { dialog->Destroy(); });
    dialog->Bind(
        wxEVT_BUTTON, [dialog](wxCommandEvent&) { dialog->Destroy(); }, wxID_CANCEL);
    dialog->Show();
    return dialog;
}

void CDemoFrame::OnBrowse(wxCommandEvent&) {
    OpenBrowseDialog();
}

CValidationReportFrame* CDemoFrame::OpenValidationReport() {
    // The report is a child of this frame and is shown without blocking it.
    auto* report = new CValidationReportFrame(this, m_host);
    report->Show();
    return report;
}

void CDemoFrame::OnValidate(wxCommandEvent&) {
    OpenValidationReport();
}

void CDemoFrame::OnAddFiles(wxCommandEvent&) {
    CDemoProject* project = m_host.GetProject();
    if (!project) return;
    wxFileDialog dialog(this, DemoT(DemoText::AddFilesTitle), wxString(), wxString(),
                        "Vilk files (*.vilk)|*.vilk|All files|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    // Returns when the user cancels; there is nothing to add then.
    if (dialog.ShowModal() != wxID_OK) return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    // Each path is passed to the project as UTF-8; the list is refilled through the project's
    // onChanged callback, not here.
    for (const wxString& path : paths) project->AddFile(CString(path.utf8_str().data()));
}

void CDemoFrame::OnResultFile(wxCommandEvent& event) {
    CDemoProject* project = m_host.GetProject();
    const long row = SelectedRow();
    // The outside row and a missing selection are ignored, because only indices below the project
    // file count name project files.
    if (!project || row < 0 || row >= project->GetFiles().GetSize()) return;
    project->SetResultFile(project->GetFiles()[static_cast<int>(row)], event.IsChecked());
}

void CDemoFrame::OnAbout(wxCommandEvent&) {
    wxAboutDialogInfo info;
    info.SetName(DemoT(DemoText::AppTitle));
    // The component's version, as the build knows it.
    info.SetVersion(VQ_DEMO_VERSION,
                    wxString::Format(DemoT(DemoText::AboutVersion), VQ_DEMO_VERSION));
    info.SetDescription(DemoT(DemoText::AboutText));
    wxAboutBox(info, this);
}

void CDemoFrame::OnUpdateNeedsProject(wxUpdateUIEvent& event) {
    // Enabled only when the demo has a project.
    event.Enable(m_host.GetProject() != nullptr);
}

void CDemoFrame::OnUpdateResultFile(wxUpdateUIEvent& event) {
    CDemoProject* project = m_host.GetProject();
    const long row = SelectedRow();
    const bool file = project && row >= 0 && row < project->GetFiles().GetSize();
    event.Enable(file);
    // The check mark follows the selected file's result status, so the next toggle sends the
    // opposite state.
    if (file) event.Check(project->IsResultFile(project->GetFiles()[static_cast<int>(row)]));
}
