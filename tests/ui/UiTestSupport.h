// Window test harness: waiting for what a test expects, resizing, and PNG screenshots of dialogs.
#pragma once

#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/wx.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "project/ProjectFileListCtrl.h"

namespace vqtest {

/// How long a wait for a condition may take before the test fails: far more than any condition
/// needs on a loaded machine, so that only a fault reaches it.
constexpr int kWaitSeconds = 30;
/// Runs the event loop (the window system's events, queued calls, idle handlers) until `done`
/// holds. When it still does not hold after `seconds`, the test fails with a message that names
/// `what` it waited for, and false is returned.
bool WaitUntil(const std::function<bool()>& done, const std::string& what,
               int seconds = kWaitSeconds);
/// Handles what is due now, without waiting: the window system's events, queued calls and idle
/// handlers, once.
void RunPending();
/// Waits until the window system has answered every request so far (simulated input delivered,
/// windows mapped, sized and drawn) and neither it nor the queue has had anything to handle for
/// a frame of the display, at most a few frames. Work done in idle steps may go on.
void Settle();
/// Waits until a window that was closed or destroyed has been deleted (a top-level window goes in
/// a later idle turn).
void WaitUntilDeleted(wxWindow* window);
/// Destroys a window and waits until it has been deleted, so that what it refers to may go out
/// of scope.
void DestroyNow(wxWindow* window);
/// Runs the event loop for `ms` milliseconds whatever happens. Only for proving that something
/// does not happen; a test waiting for a result waits with WaitUntil.
void Pump(int ms);
/// Sets the window's size, lets the toolkit deliver its size events and delivers one more, so the
/// size handling has run for the new size when this returns.
void ResizeTo(wxWindow* window, int width, int height);
/// Writes a PNG picture of the window as shown on the screen into the build tree's screenshot
/// folder; returns the path (empty on failure).
std::string Screenshot(wxWindow* window, const std::string& name);
/// Takes the screenshot `name` of the top-level window `top` and returns the picture; an invalid
/// image (and a test failure) when it could not be taken.
wxImage ScreenshotImage(wxWindow* top, const std::string& name);
/// The part of `shot`, a screenshot of `top`, that shows `window` (inside `top`, or `top` itself),
/// or only `area` of it (in the window's client coordinates); an invalid image (and a test
/// failure) when that does not lie wholly inside the picture.
wxImage PartOf(const wxImage& shot, wxWindow* top, wxWindow* window, wxRect area = wxRect());
/// The colours of a picture as 0xRRGGBB: one for a blank area, many for text, lines and maps.
std::set<unsigned> Colours(const wxImage& image);
/// Takes the screenshot `name` of `top` and checks that each of `parts` shows in it whole and
/// drawn: more than `colours` colours where it lies (a blank or undrawn area has one).
void ExpectDrawn(wxWindow* top, const std::string& name, const std::vector<wxWindow*>& parts,
                 std::size_t colours = 2);
/// Sends a button click to control `id` of the window.
void ClickId(wxWindow* window, int id);
/// Moves the pointer to `point` (screen coordinates) and waits until it is there and the
/// windows under it have seen it.
void MouseTo(const wxPoint& point);
/// Clicks where the pointer is (`clicks` 0: not at all, 2: twice) and waits until the window
/// system has handled the clicks.
void Click(int clicks = 1);
/// Moves the mouse onto row `row` of a list and clicks it (`clicks` 0: moves only, 2: twice).
void ClickListRow(wxListCtrl* list, long row, int clicks = 1);
/// The same for the file list of the project dialogs; the texts of its column `column`, top to
/// bottom; a click on the header of column `column`.
void ClickListRow(CProjectFileListCtrl* list, int row, int clicks = 1);
std::vector<std::string> ListColumn(CProjectFileListCtrl* list, int column = 0);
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
