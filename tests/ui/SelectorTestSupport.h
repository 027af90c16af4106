// Window test helpers for the selector: sample files, a host's requests, driving the chooser.
#pragma once

#include <wx/grid.h>
#include <wx/wx.h>

#include <functional>
#include <string>
#include <vector>

#include "selector/VqFileSelectorDlg.h"
#include "tests/support/SampleRequests.h"
#include "tests/support/SelectorHosts.h"

class CClassicSelectorDlg;

namespace vqtest {

/// Full path of a file of the bundled sample project (built into the build tree).
std::string SamplePath(const std::string& name);

/// The sample that satisfies the boundary requests below, and one that does not.
std::string ValidSample();
std::string InvalidSample();

/// Shows the dialog and waits until the chooser has read its folder and reported its file.
void ShowAndSettle(CClassicSelectorDlg& dialog);
/// Lets `user` work the next classic dialog from inside its modal loop, once it has settled
/// (call it before the code that runs the dialog).
void WhenClassicDialogOpens(std::function<void(CClassicSelectorDlg&)> user);
/// Selects `path` in the chooser, as a click on the file does.
void SelectFile(CClassicSelectorDlg& dialog, const std::string& path);
/// Double-clicks `path` in the chooser.
void ActivateFile(CClassicSelectorDlg& dialog, const std::string& path);
/// Clicks a button of the dialog.
void ClickButton(wxButton* button);
/// Chooses entry `index` of the drop-down cell (row, col) through its editor, as the user does.
void ChooseEntry(wxGrid* grid, int row, int col, int index);
/// Clicks the middle of cell (row, col) with the mouse.
void ClickCell(wxGrid* grid, int row, int col);
/// Shows page `index` of the dialog's sheet.
void ShowPage(CClassicSelectorDlg& dialog, int index);

}  // namespace vqtest
