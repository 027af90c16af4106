// Component texts to wxString.
#include "ui/WxText.h"

#include <wx/strconv.h>

#include "core/CountText.h"

wxString VqToWxText(const CString& text) {
    wxString converted = wxString::FromUTF8(text.GetString());
    // FromUTF8 returns an empty string for invalid UTF-8, so a non-empty text is decoded again
    // with its invalid bytes shown as octal escapes.
    if (converted.empty() && !text.IsEmpty())
        converted =
            wxString(text.GetString(), wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_OCTAL));
    return converted;
}

wxString VqCountLabel(long long count) {
    return VqToWxText(VqCountText(count));
}
