// Window test helpers for the project-aware selector dialog: a temporary project whose files are
// copies of the bundled samples, served by a test host window, and driving the dialog.
#pragma once

#include <wx/wx.h>

#include <string>
#include <vector>

#include "project/VilkSelectorDlg.h"
#include "tests/project/TestProject.h"

namespace vqtest {

/// Copies sample `sample` to `relative` below the project folder, modified at `when` (0: now),
/// and lists it among the project's files (or, with `result`, its result files); returns the
/// copy's path.
std::string AddSample(TestProject& project, const std::string& sample, const std::string& relative,
                      bool result = false, std::time_t when = 0);

/// The texts of column `column` of the dialog's file list, top to bottom.
std::vector<std::string> FileColumn(CVilkSelectorDlg& dlg, int column = 0);
/// The texts of column `column` of the item area (a tick: "1" or "0").
std::vector<std::string> ItemColumn(CVilkSelectorDlg& dlg, int column);
/// Moves the mouse onto row `row` of the file list and clicks it (`clicks` 0: moves only).
void ClickFileRow(CVilkSelectorDlg& dlg, int row, int clicks = 1);
/// Ticks "Timeline" as the user does and waits until the pane shows a bar per listed dated
/// file (`bars`; 0: at least one).
void ShowTimeline(CVilkSelectorDlg& dlg, std::size_t bars);
/// Creates and shows the dialog for `selector` and waits until its list is filled.
void OpenAndFill(CVilkSelectorDlg& dlg, CVqFileSelectorDlg& selector);

}  // namespace vqtest
