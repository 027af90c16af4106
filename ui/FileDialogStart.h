// Where the component's file dialogs open: beside the file the user has now, else in the
// project's folder, else in the user's home, never in the process's working directory.
#pragma once

#include <wx/string.h>

#include "platform/CString.h"

/// The folder and file name a file dialog starts with.
struct VqFileDialogStart {
    wxString folder;
    wxString name;  ///< empty when the dialog starts in a folder without a file
};

/// The start of a file dialog for `file` (a path, a folder ending in "/", or empty): the folder
/// of `file` with its name when that folder exists; otherwise the project's folder (VQPROJECT)
/// when there is one, else the user's home, both without a name.
VqFileDialogStart VqFileDialogStartFor(const CString& file);
