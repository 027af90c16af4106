// Component texts to wxString.
#include "ui/WxText.h"

#include <wx/strconv.h>

wxString VqToWxText(const CString& text) {
    wxString converted = wxString::FromUTF8(text.GetString());
    if (converted.empty() && !text.IsEmpty())
        converted =
            wxString(text.GetString(), wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_OCTAL));
    return converted;
}
