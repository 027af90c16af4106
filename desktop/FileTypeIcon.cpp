// File-type icons: the content type from GIO's guess on the name (the shared MIME database that
// file managers use), the icon names from GIO, the pixels from the icon theme through
// wxArtProvider, which looks theme icon names up on GTK. An art provider of our own, asked after
// the theme's, answers the Vilk format's icon name with the bundled SVG.
#include "desktop/FileTypeIcon.h"

#include <gio/gio.h>
#include <wx/artprov.h>
#include <wx/image.h>

#include <cstring>
#include <vector>

#include "desktop/DesktopIconData.h"

wxString VqGetFileContentType(const wxString& fileName) {
    gchar* type = g_content_type_guess(fileName.utf8_str(), nullptr, 0, nullptr);
    const wxString result = wxString::FromUTF8(type ? type : "application/octet-stream");
    g_free(type);
    return result;
}

namespace {

/// Serves the bundled icons to wxArtProvider lookups the icon theme cannot answer.
class CBundledIconProvider : public wxArtProvider {
protected:
    wxBitmapBundle CreateBitmapBundle(const wxArtID& id, const wxArtClient&,
                                      const wxSize&) override {
        return id == kVqVilkIconName ? VqGetVilkFormatIcon() : wxBitmapBundle();
    }
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize& size) override {
        if (id != kVqVilkIconName) return wxBitmap();
        return VqGetVilkFormatIcon().GetBitmap(size.IsFullySpecified() ? size : wxSize(16, 16));
    }
};

/// Puts the bundled icons behind the theme's, once (the art providers need a running wxApp).
void RegisterBundledIcons() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    wxArtProvider::PushBack(new CBundledIconProvider);
}

wxBitmap ThemeIcon(const wxString& name, int size) {
    const wxSize wanted(size, size);
    wxBitmap bitmap = wxArtProvider::GetBitmap(name, wxART_LIST, wanted);
    // A theme without this size gives its nearest one; image lists need the exact size.
    if (bitmap.IsOk() && bitmap.GetSize() != wanted)
        bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(size, size, wxIMAGE_QUALITY_HIGH));
    return bitmap;
}

}  // namespace

wxBitmapBundle VqGetVilkFormatIcon() {
    static wxBitmapBundle icon;
    if (!icon.IsOk()) {
        size_t count = 0;
        const VqEmbeddedFile* files = VqDesktopIconBlobs(&count);
        for (size_t i = 0; i < count && !icon.IsOk(); ++i)
            if (std::strcmp(files[i].name, "application-x-vilk.svg") == 0)
                icon = wxBitmapBundle::FromSVG(files[i].data, files[i].size, wxSize(16, 16));
    }
    return icon;
}

wxString VqGetFileTypeIconName(const wxString& fileName) {
    RegisterBundledIcons();
    std::vector<wxString> candidates;
    // The component's own format has its icon even where the desktop does not know the format.
    if (fileName.Lower().EndsWith(".vilk")) candidates.push_back(kVqVilkIconName);
    gchar* type = g_content_type_guess(fileName.utf8_str(), nullptr, 0, nullptr);
    GIcon* icon = type ? g_content_type_get_icon(type) : nullptr;
    g_free(type);
    if (icon && G_IS_THEMED_ICON(icon))
        for (const gchar* const* name = g_themed_icon_get_names(G_THEMED_ICON(icon)); *name; ++name)
            candidates.push_back(wxString::FromUTF8(*name));
    if (icon) g_object_unref(icon);
    for (const wxString& candidate : candidates)
        if (wxArtProvider::GetBitmap(candidate, wxART_LIST, wxSize(16, 16)).IsOk())
            return candidate;
    return wxString();
}

wxBitmap VqGetFileTypeIcon(const wxString& fileName, int size) {
    const wxString name = VqGetFileTypeIconName(fileName);
    wxBitmap bitmap = name.empty() ? wxBitmap() : ThemeIcon(name, size);
    return bitmap.IsOk() ? bitmap : ThemeIcon(wxART_NORMAL_FILE, size);
}

int CFileTypeImages::GetImage(const char* utf8Name, int fallback) {
    const char* dot = utf8Name ? std::strchr(utf8Name, '.') : nullptr;
    const std::string ending = dot ? dot : "";
    const auto known = m_byEnding.find(ending);
    if (known != m_byEnding.end()) return known->second;
    const wxString name = wxString::FromUTF8(utf8Name ? utf8Name : "");
    const wxString iconName = VqGetFileTypeIconName(name);
    auto found = m_byIcon.find(iconName);
    if (found == m_byIcon.end()) {
        const int size = m_images.GetSize().x;
        const wxBitmap icon = VqGetFileTypeIcon(name, size);
        const int index = icon.IsOk() ? m_images.Add(icon) : fallback;
        if (icon.IsOk())
            m_bundles[index] = wxBitmapBundle::FromBitmaps(icon, VqGetFileTypeIcon(name, 2 * size));
        found = m_byIcon.emplace(iconName, index).first;
    }
    m_byEnding[ending] = found->second;
    return found->second;
}

wxBitmapBundle CFileTypeImages::GetBundle(int index) const {
    const auto found = m_bundles.find(index);
    return found != m_bundles.end() ? found->second : wxBitmapBundle();
}
