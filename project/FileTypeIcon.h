// File-type icons from the desktop's icon theme: the icon a file manager shows for a file of
// that name.
#pragma once

#include <wx/bitmap.h>
#include <wx/imaglist.h>
#include <wx/string.h>

#include <map>

/// The content type the desktop gives a file of this name, judged by the name alone (the file is
/// not touched): "text/plain", "image/png"; "application/octet-stream" when the name says nothing.
wxString VqGetFileContentType(const wxString& fileName);

/// The icon theme's icon for files named like `fileName`, `size` pixels square: the first icon
/// the theme has of the names the desktop gives the content type (its own, then the generic one
/// of its kind), else the theme's generic document icon. Invalid only when the theme has neither.
wxBitmap VqGetFileTypeIcon(const wxString& fileName, int size = 16);

/// The file-type icons of one image list: each content type's icon is added once, on first use,
/// and shared by every file of that type.
class CFileTypeImages {
public:
    /// Adds to `images` (not owned; it must outlive this object).
    explicit CFileTypeImages(wxImageList& images) : m_images(images) {}

    /// Index in the image list of the icon for `fileName`; `fallback` when there is no icon.
    int GetImage(const wxString& fileName, int fallback = 0);

private:
    wxImageList& m_images;
    std::map<wxString, int> m_byType;
};
