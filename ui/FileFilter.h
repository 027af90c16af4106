// The file dialog's filter text turned into the wildcard of wxWidgets' file controls.
#pragma once

#include <wx/string.h>

#include "platform/CString.h"

/// Converts a filter of the framework's file dialog ("Vilk files (*.vilk)|*.vilk|All files
/// (*.*)|*.*||": pairs of description and ";"-separated patterns, ending in "||") into a
/// wildcard of wxFileCtrl and wxFileDialog. Patterns lose surrounding blanks; "*.*", which means
/// every file on the framework's platform, becomes "*"; a description without patterns and the
/// empty fields at the end are dropped; a blank description shows the patterns. An empty filter
/// gives "*" (every file).
wxString VqFilterToWildcard(const CString& filter);
