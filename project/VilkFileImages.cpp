// Row images: marks and file-type icons (or the result file's icon) put side by side, at scale
// 1 and 2.
#include "project/VilkFileImages.h"

#include <wx/image.h>

#include <cstring>

#include "desktop/FileTypeIcon.h"
#include "ui/UiResources.h"

namespace {

constexpr unsigned kInvalidMark = 6769;
constexpr unsigned kValidMark = 6770;
constexpr unsigned kResultIcon = 6771;

/// `image` with an alpha channel (opaque where it had none).
wxImage WithAlpha(wxImage image) {
    if (!image.HasAlpha()) image.InitAlpha();
    return image;
}

// Copies `bitmap` into `target` pixel by pixel, colour and alpha, starting at column `x` and
// clipped at the target's right and bottom edges. An invalid bitmap leaves the target as it was. A
// source without alpha becomes opaque through WithAlpha, so it covers what lay beneath.
void Put(wxImage& target, const wxBitmap& bitmap, int x) {
    if (!bitmap.IsOk()) return;
    const wxImage source = WithAlpha(bitmap.ConvertToImage());
    for (int y = 0; y < source.GetHeight() && y < target.GetHeight(); ++y)
        for (int dx = 0; dx < source.GetWidth() && x + dx < target.GetWidth(); ++dx) {
            target.SetRGB(x + dx, y, source.GetRed(dx, y), source.GetGreen(dx, y),
                          source.GetBlue(dx, y));
            target.SetAlpha(x + dx, y, source.GetAlpha(dx, y));
        }
}

}  // namespace

// The caller's bool picks the valid or invalid mark. GetReadingImage passes kMarkNone instead, so
// a file still being read gets its own image.
int CVilkFileImages::GetImage(const char* utf8Name, bool valid, bool result) {
    return Image(utf8Name, valid ? kMarkValid : kMarkInvalid, result);
}

int CVilkFileImages::GetReadingImage(const char* utf8Name, bool result) {
    return Image(utf8Name, kMarkNone, result);
}

// There are three levels: the kind asked last, then m_byKind keyed by ending, mark and result,
// then composing anew. The ending runs from the first ".": "a.tar.gz" gives ".tar.gz". Every name
// without a dot shares the ending "".
int CVilkFileImages::Image(const char* utf8Name, int valid, bool result) {
    const char* dot = utf8Name ? std::strchr(utf8Name, '.') : nullptr;
    // Most rows of a list share a kind with the row before.
    if (m_last >= 0 && m_lastValid == valid && m_lastResult == result &&
        m_lastEnding == (dot ? dot : ""))
        return m_last;
    const std::string ending = dot ? dot : "";
    const auto key = std::make_tuple(ending, valid, result);
    const auto known = m_byKind.find(key);
    if (known != m_byKind.end()) return Remember(ending, valid, result, known->second);

    // Only the scale-1 bitmap enters the image list. Its index also keys the bundle that pairs it
    // with the scale-2 drawing.
    const wxBitmap single = Compose(ending, utf8Name, valid, result, 1);
    const int index = m_images.Add(single);
    m_byKind[key] = index;
    m_bundles[index] =
        wxBitmapBundle::FromBitmaps(single, Compose(ending, utf8Name, valid, result, 2));
    return Remember(ending, valid, result, index);
}

int CVilkFileImages::Remember(const std::string& ending, int valid, bool result, int index) {
    m_lastEnding = ending;
    m_lastValid = valid;
    m_lastResult = result;
    m_last = index;
    return index;
}

// An index that was not returned by Image gives an empty bundle rather than failing.
wxBitmapBundle CVilkFileImages::GetBundle(int index) const {
    const auto found = m_bundles.find(index);
    return found != m_bundles.end() ? found->second : wxBitmapBundle();
}

// At scale 2 the image is 72 x 32. The mark fills 32 x 32 at column 0, and the icon is 32 px at
// column (16 + 4) * 2 = 40.
wxBitmap CVilkFileImages::Compose(const std::string& ending, const char* utf8Name, int valid,
                                  bool result, int scale) {
    const int width = kWidth * scale;
    const int height = kMarkSize * scale;
    wxImage image(width, height);
    image.InitAlpha();
    // InitAlpha leaves the image opaque. Zeroing the alpha makes the gap, and any place Put leaves
    // untouched, transparent.
    std::memset(image.GetAlpha(), 0, size_t(width) * size_t(height));
    // A file not judged yet (still being read) has no mark: its place stays empty, so that its
    // name stays in line with the others'.
    if (valid != kMarkNone) {
        const wxBitmapBundle mark = VqUiLoadBitmapBundle(
            valid == kMarkValid ? kValidMark : kInvalidMark, wxSize(kMarkSize, kMarkSize));
        Put(image, mark.GetBitmap(wxSize(height, height)), 0);
    }
    const int icon = kIconSize * scale;
    Put(image,
        result ? VqUiLoadBitmapBundle(kResultIcon, wxSize(kIconSize, kIconSize))
                     .GetBitmap(wxSize(icon, icon))
               : TypeIcon(ending, utf8Name, scale),
        (kMarkSize + kGap) * scale);
    return wxBitmap(image);
}

// Icons are cached per ending and scale, so the desktop is asked with the first name seen for each
// ending. Later names with that ending reuse that icon.
wxBitmap CVilkFileImages::TypeIcon(const std::string& ending, const char* utf8Name, int scale) {
    const auto key = std::make_pair(ending, scale);
    const auto known = m_icons.find(key);
    if (known != m_icons.end()) return known->second;
    return m_icons[key] =
               VqGetFileTypeIcon(wxString::FromUTF8(utf8Name ? utf8Name : ""), kIconSize * scale);
}
