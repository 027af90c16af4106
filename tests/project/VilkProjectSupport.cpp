// Window test helpers for the project-aware selector dialog.
#include "tests/project/VilkProjectSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "project/VilkTimelinePane.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace vqtest {

std::string AddSample(TestProject& project, const std::string& sample, const std::string& relative,
                      bool result, std::time_t when) {
    // The path is joined as text and then normalised, so a relative such as "../Q/out.vilk" puts
    // the copy beside the project folder, not inside it.
    const std::filesystem::path path =
        std::filesystem::path(project.Folder() + "/" + relative).lexically_normal();
    std::filesystem::create_directories(path.parent_path());
    // overwrite_existing lets a test copy a sample over a file it added before, instead of
    // failing.
    std::filesystem::copy_file(SamplePath(sample), path,
                               std::filesystem::copy_options::overwrite_existing);
    // A zero `when` leaves the copy with the time the copy itself gave it.
    if (when) {
        // The first entry is the access time, the second the modification time; both get `when`,
        // in whole seconds.
        const struct timespec times[2] = {{when, 0}, {when, 0}};
        utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    (result ? project.results : project.files).Add(path.string().c_str());
    return path.string();
}

std::vector<std::string> FileColumn(CVilkSelectorDlg& dlg, int column) {
    return ListColumn(dlg.GetFileList(), column);
}

std::vector<std::string> ItemColumn(CVilkSelectorDlg& dlg, int column) {
    std::vector<std::string> texts;
    CVilkItemView* view = dlg.GetItemView();
    for (int row = 0; row < view->GetRowCount(); ++row)
        texts.push_back(view->GetCellText(row, column).utf8_string());
    return texts;
}

void ClickFileRow(CVilkSelectorDlg& dlg, int row, int clicks) {
    ClickListRow(dlg.GetFileList(), row, clicks);
}

void ShowTimeline(CVilkSelectorDlg& dlg, std::size_t bars) {
    wxCheckBox* toggle = dlg.GetTimelineToggle();
    toggle->SetValue(true);
    // SetValue alone sends no event, so the checkbox event is built and sent by hand for the
    // dialog's handler to run as for a user tick; SetInt(1) carries the ticked state.
    wxCommandEvent tick(wxEVT_CHECKBOX, CVilkSelectorDlg::IDC_TIMELINE);
    tick.SetEventObject(toggle);
    tick.SetInt(1);
    toggle->ProcessWindowEvent(tick);
    CVilkTimelinePane* pane = dlg.GetTimeline();
    WaitUntil(
        [pane, bars] {
            const std::size_t drawn = pane->GetLayout().bars.size();
            // With `bars` 0, any drawn bar ends the wait.
            return pane->IsShown() && (bars ? drawn == bars : drawn > 0);
        },
        "the timeline to draw a bar per row");
    Settle();
}

void OpenAndFill(CVilkSelectorDlg& dlg, CVqFileSelectorDlg& selector) {
    // Create already starts the fill, so the selector it asks must be set first.
    dlg.SetFileSelector(&selector);
    ASSERT_TRUE(dlg.Create());
    // The files are local: what the user does with one waits for it as long as it takes, so
    // that each step of a test has ended when the next begins.
    dlg.GetModel()->SetFileWait(std::chrono::seconds(kWaitSeconds));
    dlg.Show();
    // Settle after the wait lets pending layout and paint events finish before the test looks.
    WaitUntil([&dlg] { return !dlg.IsFilling(); }, "the project dialog to fill its list");
    Settle();
}

}  // namespace vqtest
