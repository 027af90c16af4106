// The file filter of the project dialogs, matched on the end of the path.
#include "project/FileFilter.h"

namespace {

bool EndsWith(const CString& path, const CString& end, bool ignoreCase) {
    if (end.GetLength() > path.GetLength()) return false;
    const CString tail = path.Right(end.GetLength());
    return ignoreCase ? tail.CompareNoCase(end.GetString()) == 0 : tail == end;
}

bool PatternAdmits(CString pattern, const CString& path) {
    pattern.Trim();
    return EndsWith(path, pattern.Mid(2), true);
}

bool FieldAdmits(const CString& field, const CString& path, VqFilterPatterns patterns) {
    if (patterns == VqFilterPatterns::WholeField) return PatternAdmits(field, path);
    CString list = field;
    list.Trim();
    int start = 0;
    while (start <= list.GetLength()) {
        int end = list.Find(';', start);
        if (end < 0) end = list.GetLength();
        // Only the list as a whole is trimmed: blanks after a ";" stay part of the pattern.
        if (EndsWith(path, list.Mid(start, end - start).Mid(2), true)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

int VqFilterFile(const CString& filter, const CString& defaultExtension, const CString& path,
                 VqFilterPatterns patterns) {
    if (path.IsEmpty() || path.Find('.') < 0) return 0;
    if (filter.IsEmpty())
        return defaultExtension.IsEmpty() || EndsWith(path, defaultExtension, false);
    int position = 0;
    filter.Tokenize("|", position);  // the first description
    while (position >= 0) {
        const CString field = filter.Tokenize("|", position);
        if (position < 0) break;
        if (FieldAdmits(field, path, patterns)) return 1;
        filter.Tokenize("|", position);  // the next description
    }
    return 0;
}
