// File-type icons from the desktop's icon theme: the icon a file manager shows for a file of
// that name.
#pragma once

#include <wx/bitmap.h>
#include <wx/imaglist.h>
#include <wx/string.h>

#include <map>
#include <string>

/// The content type the desktop gives a file of this name, judged by the name alone (the file is
/// not touched): "text/plain", "image/png"; "application/octet-stream" when the name says nothing.
wxString VqGetFileContentType(const wxString& fileName);

/// The name of the icon theme's icon for files named like `fileName`: the first the theme has of
/// the names the desktop gives the content type (its own, then the generic one of its kind, as
/// "text-x-generic"); empty when the theme has none of them.
wxString VqGetFileTypeIconName(const wxString& fileName);

/// The icon for files named like `fileName`, `size` pixels square: the theme's icon named by
/// VqGetFileTypeIconName, else the theme's generic document icon. Invalid only when the theme
/// has neither.
wxBitmap VqGetFileTypeIcon(const wxString& fileName, int size = 16);

/// The file-type icons of one image list: each icon is added once, on first use, and shared by
/// every file that shows it. Names that end alike from their first "." on ("x.vilk",
/// "y.vilk"; "a.tar.gz", "b.tar.gz") are taken to be of one type, so the desktop is asked once
/// per ending, not once per file.
class CFileTypeImages {
public:
    /// Adds to `images` (not owned; it must outlive this object).
    explicit CFileTypeImages(wxImageList& images) : m_images(images) {}

    /// Index in the image list of the icon for a file named `utf8Name`; `fallback` when there is
    /// no icon.
    int GetImage(const char* utf8Name, int fallback = 0);

private:
    wxImageList& m_images;
    std::map<std::string, int> m_byEnding;
    std::map<wxString, int> m_byIcon;
};
