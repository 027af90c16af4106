// Keyboard use of the toolkit's file chooser: a path typed or pasted into its location entry.
#pragma once

#include <wx/filectrl.h>

#include <functional>

/// Makes the location entry of `chooser` (where GTK's chooser takes a typed or pasted path; the
/// chooser builds it on demand, when the user starts typing a path, pastes one or presses Ctrl+L)
/// usable from the keyboard:
///  - Enter calls `onEnter` with the full path that the entry names (a relative name is taken
///    in the chooser's current folder, "~" is the home folder, a "file:" address its path); the
///    chooser's own handling of Enter (pressing the dialog's default button, which a chooser in
///    another folder than the typed path does not even do) is left out;
///  - Tab and Shift+Tab move the focus on to the next or previous control, as everywhere else
///    in a dialog; only a completion that the entry offers (its selected rest of a name) is still
///    accepted with Tab.
/// `onEnter` is kept as long as the chooser's window exists.
void VqWatchChooserLocation(wxFileCtrl* chooser, std::function<void(const wxString& path)> onEnter);

/// Tab from a dialog's last control wraps to its first, the chooser's area. While the chooser is
/// busy (reading its folder) GTK's wrap may find no control to take the focus and leave the
/// dialog with none, so that the user would need a second Tab; the wrap is then tried once more.
void VqRetryFocusWrap(wxWindow* dialog);
