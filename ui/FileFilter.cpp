// Filter text to wildcard, in the toolkit's text type.
#include "ui/FileFilter.h"

#include "projecthost/FileFilter.h"

wxString VqFilterToWildcard(const CString& filter) {
    return wxString::FromUTF8(VqFilterWildcard(filter).GetString());
}
