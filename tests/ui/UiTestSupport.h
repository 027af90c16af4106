// Window test harness: event pumping, resizing, and PNG screenshots of dialogs.
#pragma once

#include <wx/wx.h>

#include <string>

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
/// A fresh, empty settings folder as XDG_CONFIG_HOME, removed at the end of the test program.
std::string UseTempConfigHome();

}  // namespace vqtest
