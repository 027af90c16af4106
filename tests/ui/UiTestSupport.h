// Window test harness: event pumping, resizing, and PNG screenshots of dialogs.
#pragma once

#include <wx/listctrl.h>
#include <wx/wx.h>

#include <string>
#include <vector>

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
/// A fresh, empty settings folder as XDG_CONFIG_HOME, removed at the end of the test program.
std::string UseTempConfigHome();

}  // namespace vqtest
