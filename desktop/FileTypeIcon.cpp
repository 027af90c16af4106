// File-type icons: the content type from GIO's guess on the name (the shared MIME database that
// file managers use), the icon names from GIO, the pixels from the icon theme through
// wxArtProvider, which looks theme icon names up on GTK.
#include "desktop/FileTypeIcon.h"

#include <gio/gio.h>
#include <wx/artprov.h>
#include <wx/image.h>

#include <cstring>

wxString VqGetFileContentType(const wxString& fileName) {
    gchar* type = g_content_type_guess(fileName.utf8_str(), nullptr, 0, nullptr);
    const wxString result = wxString::FromUTF8(type ? type : "application/octet-stream");
    g_free(type);
    return result;
}

namespace {

wxBitmap ThemeIcon(const wxString& name, int size) {
    const wxSize wanted(size, size);
    wxBitmap bitmap = wxArtProvider::GetBitmap(name, wxART_LIST, wanted);
    // A theme without this size gives its nearest one; image lists need the exact size.
    if (bitmap.IsOk() && bitmap.GetSize() != wanted)
        bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(size, size, wxIMAGE_QUALITY_HIGH));
    return bitmap;
}

}  // namespace

wxString VqGetFileTypeIconName(const wxString& fileName) {
    gchar* type = g_content_type_guess(fileName.utf8_str(), nullptr, 0, nullptr);
    GIcon* icon = type ? g_content_type_get_icon(type) : nullptr;
    g_free(type);
    wxString found;
    if (icon && G_IS_THEMED_ICON(icon)) {
        for (const gchar* const* name = g_themed_icon_get_names(G_THEMED_ICON(icon));
             *name && found.empty(); ++name) {
            const wxString candidate = wxString::FromUTF8(*name);
            if (wxArtProvider::GetBitmap(candidate, wxART_LIST, wxSize(16, 16)).IsOk())
                found = candidate;
        }
    }
    if (icon) g_object_unref(icon);
    return found;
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
        const wxBitmap icon = VqGetFileTypeIcon(name, m_images.GetSize().x);
        found = m_byIcon.emplace(iconName, icon.IsOk() ? m_images.Add(icon) : fallback).first;
    }
    m_byEnding[ending] = found->second;
    return found->second;
}
