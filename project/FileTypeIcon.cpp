// File-type icons: the content type from GIO's guess on the name (the shared MIME database that
// file managers use), the icon names from GIO, the pixels from the icon theme through
// wxArtProvider, which looks theme icon names up on GTK.
#include "project/FileTypeIcon.h"

#include <gio/gio.h>
#include <wx/artprov.h>
#include <wx/image.h>

wxString VqGetFileContentType(const wxString& fileName) {
    gchar* type = g_content_type_guess(fileName.utf8_str(), nullptr, 0, nullptr);
    const wxString result = wxString::FromUTF8(type ? type : "application/octet-stream");
    g_free(type);
    return result;
}

wxBitmap VqGetFileTypeIcon(const wxString& fileName, int size) {
    const wxSize wanted(size, size);
    gchar* type = g_content_type_guess(fileName.utf8_str(), nullptr, 0, nullptr);
    GIcon* icon = type ? g_content_type_get_icon(type) : nullptr;
    g_free(type);
    wxBitmap bitmap;
    if (icon && G_IS_THEMED_ICON(icon)) {
        for (const gchar* const* name = g_themed_icon_get_names(G_THEMED_ICON(icon));
             *name && !bitmap.IsOk(); ++name)
            bitmap = wxArtProvider::GetBitmap(wxString::FromUTF8(*name), wxART_LIST, wanted);
    }
    if (icon) g_object_unref(icon);
    if (!bitmap.IsOk()) bitmap = wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_LIST, wanted);
    // A theme without this size gives its nearest one; image lists need the exact size.
    if (bitmap.IsOk() && bitmap.GetSize() != wanted)
        bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(size, size, wxIMAGE_QUALITY_HIGH));
    return bitmap;
}

int CFileTypeImages::GetImage(const wxString& fileName, int fallback) {
    const wxString type = VqGetFileContentType(fileName);
    const auto found = m_byType.find(type);
    if (found != m_byType.end()) return found->second;
    const wxBitmap icon = VqGetFileTypeIcon(fileName, m_images.GetSize().x);
    const int index = icon.IsOk() ? m_images.Add(icon) : fallback;
    m_byType[type] = index;
    return index;
}
