// Window test helpers for the selector.
#include "tests/ui/SelectorTestSupport.h"

#include <gtest/gtest.h>
#include <wx/filectrl.h>
#include <wx/filename.h>

#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/SelectorSheet.h"

namespace vqtest {

namespace {

// Builds a file-control event from the path's folder and file name and sends it to the chooser's
// handler, as if the control had raised it itself.
void SendFileEvent(CClassicSelectorDlg& dialog, wxEventType type, const std::string& path) {
    wxFileCtrl* chooser = dialog.GetFileCtrl();
    const wxFileName name(wxString::FromUTF8(path));
    wxFileCtrlEvent event(type, chooser, chooser->GetId());
    event.SetDirectory(name.GetPath());
    event.SetFiles(wxArrayString(1, name.GetFullName()));
    chooser->GetEventHandler()->ProcessEvent(event);
}

}  // namespace

// Joins VQ_SAMPLE_DIR and the name with '/', so the name must not begin with a slash.
std::string SamplePath(const std::string& name) {
    return std::string(VQ_SAMPLE_DIR) + "/" + name;
}

std::string ValidSample() {
    return SamplePath("tavlor_ready.vilk");
}

std::string InvalidSample() {
    return SamplePath("flood_map.vilk");
}

void ShowAndSettle(CClassicSelectorDlg& dialog) {
    dialog.Show();
    // A non-empty chooser path is the sign that the dialog has handed its file to the chooser;
    // only then are the pending events settled.
    WaitUntil([&dialog] { return !dialog.GetFileCtrl()->GetPath().empty(); },
              "the file chooser of the classic dialog to show its file");
    Settle();
}

void WhenClassicDialogOpens(std::function<void(CClassicSelectorDlg&)> user) {
    // The user callback is copied into the lambda, because the caller's copy is gone by the time
    // the queued call runs. Only the first classic dialog found is worked, and a missing dialog is
    // recorded as a test failure.
    wxTheApp->CallAfter([user] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dlg = dynamic_cast<CClassicSelectorDlg*>(window)) {
                ShowAndSettle(*dlg);
                user(*dlg);
                return;
            }
        ADD_FAILURE() << "no classic selector dialog is open";
    });
}

void SelectFile(CClassicSelectorDlg& dialog, const std::string& path) {
    // The chooser reports the selection itself; the event follows in case it has not yet read
    // the folder (the dialog takes a file once however often it is reported).
    dialog.GetFileCtrl()->SetPath(wxString::FromUTF8(path));
    SendFileEvent(dialog, wxEVT_FILECTRL_SELECTIONCHANGED, path);
}

void ActivateFile(CClassicSelectorDlg& dialog, const std::string& path) {
    // Selecting first gives the dialog the file before the activation event arrives.
    SelectFile(dialog, path);
    SendFileEvent(dialog, wxEVT_FILECTRL_FILEACTIVATED, path);
}

void ClickButton(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void ChooseEntry(wxGrid* grid, int row, int col, int index) {
    grid->SetGridCursor(row, col);
    // The editor must be open for its combo box to exist. Disabling it afterwards commits the
    // selection to the cell, and if the control is not a wxComboBox nothing changes.
    // wxGridCellEditorPtr releases the reference taken by GetCellEditor.
    grid->EnableCellEditControl();
    const wxGridCellEditorPtr editor(grid->GetCellEditor(row, col));
    auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
    if (combo) combo->SetSelection(index);
    grid->DisableCellEditControl();
}

void ClickCell(wxGrid* grid, int row, int col) {
    grid->MakeCellVisible(row, col);
    Settle();
    const wxRect rect = grid->CellToRect(row, col);
    // CellToRect gives unscrolled coordinates, so CalcScrolledPosition maps the cell's middle into
    // the grid window before it is converted to screen coordinates for the real mouse.
    const wxPoint middle =
        grid->CalcScrolledPosition(rect.GetPosition()) + wxPoint(rect.width / 2, rect.height / 2);
    MouseTo(grid->GetGridWindow()->ClientToScreen(middle));
    Click();
}

void ShowPage(CClassicSelectorDlg& dialog, int index) {
    dialog.GetSheet()->SetSelection(size_t(index));
    // Settling lets the page-change handlers run before the caller looks at the new page.
    Settle();
}

}  // namespace vqtest
