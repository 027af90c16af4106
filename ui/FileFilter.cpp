// Filter text to wildcard.
#include "ui/FileFilter.h"

#include <wx/tokenzr.h>

wxString VqFilterToWildcard(const CString& filter) {
    const wxArrayString fields = wxSplit(wxString::FromUTF8(filter.GetString()), '|', '\0');
    wxString wildcard;
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        wxString patterns;
        for (wxString pattern : wxSplit(fields[i + 1], ';', '\0')) {
            pattern.Trim(true).Trim(false);
            if (pattern.empty()) continue;
            if (pattern == "*.*") pattern = "*";
            if (!patterns.empty()) patterns += ';';
            patterns += pattern;
        }
        if (patterns.empty()) continue;
        wxString description = fields[i];
        if (description.Trim(true).Trim(false).empty()) description = patterns;
        if (!wildcard.empty()) wildcard += '|';
        wildcard += description + '|' + patterns;
    }
    return wildcard.empty() ? wxString("*") : wildcard;
}
