// The start folder of the component's file dialogs.
#include "ui/FileDialogStart.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include "projecthost/ProjectHost.h"

VqFileDialogStart VqFileDialogStartFor(const CString& file) {
    const wxString path = wxString::FromUTF8(file.GetString());
    if (!path.empty()) {
        // A relative path names no folder the user can see; it is not taken against the
        // working directory.
        if (wxDirExists(path) && wxIsAbsolutePath(path)) return {path, wxString()};
        const wxFileName name(path);
        if (name.IsAbsolute() && wxDirExists(name.GetPath()))
            return {name.GetPath(), name.GetFullName()};
    }
    const wxString project = wxString::FromUTF8(VqGetProjectFolder().GetString());
    if (!project.empty() && wxDirExists(project)) return {project, wxString()};
    return {wxGetHomeDir(), wxString()};
}
