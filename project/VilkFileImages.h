// The images of the project-aware selector dialog's file list: a file's mark (valid or invalid)
// beside the icon the desktop's icon theme has for its type, or the result file's own icon. Drawn
// at scale 1 for the image list and at scale 2 for screens of 200 %.
#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/imaglist.h>

#include <map>
#include <string>
#include <tuple>

/// The row images of one file list. An image is the invalid mark (icon 6769) or the valid mark
/// (icon 6770, both drawn from SVG), a small gap, then the file-type icon, or for a result file
/// of any type the result file's icon (6771, drawn from SVG). Each combination of mark, type and
/// result enters the image list once; names that end alike from their first "." on are taken to
/// be of one type, so the desktop is asked once per ending.
class CVilkFileImages {
public:
    static constexpr int kMarkSize = 16;
    static constexpr int kGap = 4;
    static constexpr int kIconSize = 16;
    static constexpr int kWidth = kMarkSize + kGap + kIconSize;

    /// Adds to `images` (not owned; kWidth x kMarkSize pixels; it must outlive this object).
    explicit CVilkFileImages(wxImageList& images) : m_images(images) {}

    /// Index of the image of a file named `utf8Name` (UTF-8), valid or not, a result file or not.
    int GetImage(const char* utf8Name, bool valid, bool result);
    /// The same without a mark, for a file that has not been judged yet (still being read).
    int GetReadingImage(const char* utf8Name, bool result);

    /// Image `index` of GetImage for every scale: the image list's bitmap at scale 1, one drawn
    /// twice as large at scale 2. Empty for an index GetImage did not give.
    wxBitmapBundle GetBundle(int index) const;

private:
    /// The marks an image may carry.
    enum { kMarkInvalid = 0, kMarkValid = 1, kMarkNone = 2 };
    int Image(const char* utf8Name, int valid, bool result);
    wxBitmap Compose(const std::string& ending, const char* utf8Name, int valid, bool result,
                     int scale);
    wxBitmap TypeIcon(const std::string& ending, const char* utf8Name, int scale);

    wxImageList& m_images;
    std::map<std::tuple<std::string, int, bool>, int> m_byKind;
    /// The kind asked for last and its image (-1: none yet).
    int Remember(const std::string& ending, int valid, bool result, int index);
    std::string m_lastEnding;
    int m_lastValid = kMarkInvalid;
    bool m_lastResult = false;
    int m_last = -1;
    std::map<std::pair<std::string, int>, wxBitmap> m_icons;
    std::map<int, wxBitmapBundle> m_bundles;
};
