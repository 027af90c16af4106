// File-type icons from the desktop's icon theme: the icon a file manager shows for a file of
// that name. The Vilk format's icon comes from the theme where the format is installed, else
// from the copy the component bundles.
#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/imaglist.h>
#include <wx/string.h>

#include <map>
#include <string>

/// The content type the desktop gives a file of this name, judged by the name alone (the file is
/// not touched): "text/plain", "image/png"; "application/octet-stream" when the name says nothing.
wxString VqGetFileContentType(const wxString& fileName);

/// The content type of Vilk data files and the name of its icon (freedesktop conventions).
constexpr char kVqVilkContentType[] = "application/x-vilk";
constexpr char kVqVilkIconName[] = "application-x-vilk";

/// The Vilk format's icon as the component bundles it: drawn from SVG at any size, 16 pixels
/// at scale 1.
wxBitmapBundle VqGetVilkFormatIcon();

/// The name of the icon theme's icon for files named like `fileName`: the first the theme has of
/// the names the desktop gives the content type (its own, then the generic one of its kind, as
/// "text-x-generic"); empty when the theme has none of them. A name ending in ".vilk" (in any
/// case) has "application-x-vilk" first, which is always found: from the theme where the format
/// is installed, else the bundled icon.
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

    /// Image `index` of GetImage for every scale: the image list's icon at scale 1, the theme's
    /// icon twice as large at scale 2. Empty for an index GetImage did not add.
    wxBitmapBundle GetBundle(int index) const;

private:
    wxImageList& m_images;
    std::map<std::string, int> m_byEnding;
    std::map<wxString, int> m_byIcon;
    std::map<int, wxBitmapBundle> m_bundles;
};
