// Window test harness: event pumping, resizing, and PNG screenshots of dialogs.
#pragma once

#include <wx/listctrl.h>
#include <wx/wx.h>

#include <string>
#include <vector>

#include "project/ProjectFileListCtrl.h"

namespace vqtest {

/// Runs pending events (the window system's and queued ones) and idle handlers for about `ms`
/// milliseconds.
void Pump(int ms = 50);
/// Sets the window's size, lets the toolkit deliver its size events and delivers one more, so the
/// size handling has run for the new size when this returns.
void ResizeTo(wxWindow* window, int width, int height);
/// Writes a PNG picture of the window as shown on the screen into the build tree's screenshot
/// folder; returns the path (empty on failure).
std::string Screenshot(wxWindow* window, const std::string& name);
/// Sends a button click to control `id` of the window.
void ClickId(wxWindow* window, int id);
/// The texts of column `column` of a list, top to bottom.
std::vector<std::string> ListColumn(wxListCtrl* list, int column = 0);
/// Moves the mouse onto row `row` of a list and clicks it (`clicks` 0: moves only, 2: twice).
void ClickListRow(wxListCtrl* list, long row, int clicks = 1);
/// Clicks the header of column `column` of a list.
void ClickListHeader(wxListCtrl* list, int column);
/// The tip a list shows for the row under the mouse.
wxString ListTip(wxListCtrl* list);
/// The same for the file list of the project dialogs.
std::vector<std::string> ListColumn(CProjectFileListCtrl* list, int column = 0);
void ClickListRow(CProjectFileListCtrl* list, int row, int clicks = 1);
void ClickListHeader(CProjectFileListCtrl* list, int column);
/// The tip the file list shows for the row under the mouse pointer; empty beside the rows.
wxString ListTip(CProjectFileListCtrl* list);
/// True when row `row` of the file list is wholly inside the list's visible rows.
bool IsRowInView(CProjectFileListCtrl* list, int row);
/// Moves the pointer into `top`: there is no window manager, so keys go to the window under it.
void PointInto(wxWindow* top);
/// True when the keyboard focus of the top-level window `top` lies in `window` or inside it
/// (parts of a native control are no windows of the toolkit).
bool HasFocusIn(wxWindow* top, wxWindow* window);
/// Presses Tab (Shift+Tab with `back`) once and waits until the focus has settled in `top`.
void PressTab(wxWindow* top, bool back = false);
/// The id of the control of `dialog` that holds the keyboard focus (the dialog's child that is
/// or contains the focused window); wxID_NONE when the focus is elsewhere.
int FocusedControlId(wxWindow* dialog);
/// Presses Tab (Shift+Tab with `back`) `count` times from where the focus is, and returns the
/// id of the focused control after each press.
std::vector<int> TabWalk(wxWindow* dialog, int count, bool back = false);
/// Checks what a user would see of a dialog: every shown control lies wholly inside the dialog's
/// client area, and every column of the file list `list` (may be null) is wide enough for its
/// title.
void ExpectNothingClipped(wxWindow* dialog, CProjectFileListCtrl* list = nullptr);
/// The language of the component's resource module: "en", "de".
std::string Language();
/// A fresh, empty settings folder as XDG_CONFIG_HOME, removed at the end of the test program.
std::string UseTempConfigHome();

}  // namespace vqtest
