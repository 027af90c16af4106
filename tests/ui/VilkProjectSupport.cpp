// Window test helpers for the project-aware selector dialog.
#include "tests/ui/VilkProjectSupport.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>

#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/VilkFileListCtrl.h"

namespace vqtest {

// Copies a sample into the project folder under `relative` and registers the copy, as a result
// file when `result` is set and as an ordinary file otherwise; it returns the copy's full path,
// which callers can use to find the file again or build expectations on it.
std::string AddSample(TestProject& project, const std::string& sample, const std::string& relative,
                      bool result, std::time_t when) {
    // lexically_normal folds "." and ".." away, so a relative path like "../Shared/wind
    // field.vilk" ends up beside the project folder rather than inside it.
    const std::filesystem::path path =
        std::filesystem::path(project.Folder() + "/" + relative).lexically_normal();
    std::filesystem::create_directories(path.parent_path());
    // overwrite_existing lets the same target be written again without the copy failing.
    std::filesystem::copy_file(SamplePath(sample), path,
                               std::filesystem::copy_options::overwrite_existing);
    // A zero `when` leaves the copy's times as the copy made them; otherwise both the access time
    // (times[0]) and the modification time (times[1]) become `when` seconds, with zero
    // nanoseconds.
    if (when) {
        const struct timespec times[2] = {{when, 0}, {when, 0}};
        utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    (result ? project.results : project.files).Add(path.string().c_str());
    return path.string();
}

std::vector<std::string> FileColumn(CVilkSelectorDlg& dlg, int column) {
    std::vector<std::string> texts;
    for (long row = 0; row < dlg.GetFileList()->GetItemCount(); ++row)
        texts.push_back(dlg.GetFileList()->GetItemText(row, column).utf8_string());
    return texts;
}

std::vector<std::string> ItemColumn(CVilkSelectorDlg& dlg, int column) {
    std::vector<std::string> texts;
    for (long row = 0; row < dlg.GetItemList()->GetItemCount(); ++row)
        texts.push_back(dlg.GetItemList()->GetItemText(row, column).utf8_string());
    return texts;
}

// Moves the real pointer 60 pixels into the row, at half its height, and pumps so the list sees
// the hover before the click; `clicks` of 1 clicks, 2 double-clicks, and any other value only
// moves the pointer.
void ClickFileRow(CVilkSelectorDlg& dlg, long row, int clicks) {
    wxRect rect;
    ASSERT_TRUE(dlg.GetFileList()->GetItemRect(row, rect));
    wxUIActionSimulator mouse;
    mouse.MouseMove(
        dlg.GetFileList()->ClientToScreen(rect.GetPosition() + wxPoint(60, rect.height / 2)));
    Pump(60);
    if (clicks == 1) mouse.MouseClick();
    if (clicks == 2) mouse.MouseDblClick();
    Pump(100);
}

// Sends the button event straight to the control's own handler instead of through the window
// system.
void ClickId(wxWindow* dialog, int id) {
    wxWindow* control = dialog->FindWindow(id);
    ASSERT_NE(control, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(click);
}

// The selector must be attached before Create; the dialog is then pumped while it is still
// filling, for at most 20 seconds, with 100 ms more afterwards.
void OpenAndFill(CVilkSelectorDlg& dlg, CVqFileSelectorDlg& selector) {
    dlg.SetFileSelector(&selector);
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (dlg.IsFilling() && std::chrono::steady_clock::now() < end) Pump(20);
    Pump(100);
}

}  // namespace vqtest
