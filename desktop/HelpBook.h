// The component's help book: HTML pages per language, compiled into the component and shown in
// the wxWidgets help viewer at a topic number (one topic per dialog, numbered like the dialog).
#pragma once

#include <wx/string.h>
#include <wx/window.h>

/// Topic of the project file selection dialog.
constexpr int VQ_HELP_FILE_SELECTION = 6758;
/// Topic of the project-aware VILK file and item selection dialog.
constexpr int VQ_HELP_VILK_SELECTION = 6759;

/// The language whose book the help shows: the language of the component's resource module when
/// the book exists in it, else "en".
wxString VqHelpBookLanguage();

/// The address of topic `topic`'s page in the book of VqHelpBookLanguage()
/// ("memory:vqvilkselection-help/en/6758.html"); empty when the book has no such topic.
wxString VqHelpTopicPage(int topic);

/// Shows the help at `topic` in a help window that is modal over `parent` (a modal dialog lets
/// no other window of the program take input, so a help window beside it could not be used).
/// Returns when the user closes the help; false, showing nothing, when the topic is missing.
bool VqShowHelp(wxWindow* parent, int topic);
