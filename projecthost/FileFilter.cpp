// The file filter of the project dialogs: the filter text is cut into path endings once; a path
// is then matched on its end.
#include "projecthost/FileFilter.h"

#include <cctype>
#include <cstring>

namespace {

// Compares the last end.size() bytes of the path. An empty ending matches every path. With
// ignoreCase each byte goes through tolower as an unsigned char, so bytes above 127 are never
// folded in the usual C locale. Example: "a.VILK" against "vilk" starts the tail at 6 - 4 = 2.
bool EndsWith(const CString& path, const std::string& end, bool ignoreCase) {
    const size_t length = size_t(path.GetLength());
    if (end.size() > length) return false;
    const char* tail = path.GetString() + (length - end.size());
    if (!ignoreCase) return std::memcmp(tail, end.data(), end.size()) == 0;
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) !=
            std::tolower(static_cast<unsigned char>(end[i])))
            return false;
    return true;
}

}  // namespace

std::vector<VqFilterEntry> VqParseFilter(const CString& filter) {
    std::vector<VqFilterEntry> entries;
    int position = 0;
    for (;;) {
        // Tokenize skips empty tokens, so "A|*.a||" gives one entry. A negative position means
        // nothing was left, and a description without a pattern field is dropped.
        CString description = filter.Tokenize("|", position);
        if (position < 0) break;
        CString patterns = filter.Tokenize("|", position);
        if (position < 0) break;
        entries.push_back({std::move(description), std::move(patterns)});
    }
    return entries;
}

CString VqFilterWildcard(const CString& filter) {
    CString wildcard;
    for (const VqFilterEntry& entry : VqParseFilter(filter)) {
        CString patterns;
        int position = 0;
        for (;;) {
            CString pattern = entry.patterns.Tokenize(";", position);
            if (position < 0) break;
            pattern.Trim();
            if (pattern.IsEmpty()) continue;
            // "*.*" becomes "*" here, but CVqFileFilter keeps it as the ending "*".
            if (pattern == "*.*") pattern = "*";
            if (!patterns.IsEmpty()) patterns += ";";
            patterns += pattern;
        }
        if (patterns.IsEmpty()) continue;
        CString description = entry.description;
        description.Trim();
        if (description.IsEmpty()) description = patterns;
        if (!wildcard.IsEmpty()) wildcard += "|";
        wildcard += description + "|" + patterns;
    }
    return wildcard.IsEmpty() ? CString("*") : wildcard;
}

CVqFileFilter::CVqFileFilter(const CString& filter, const CString& defaultExtension,
                             VqFilterPatterns patterns)
    : m_useExtension(filter.IsEmpty()), m_extension(defaultExtension.str()) {
    for (const VqFilterEntry& entry : VqParseFilter(filter)) {
        CString field = entry.patterns;
        field.Trim();
        if (patterns == VqFilterPatterns::WholeField) {
            // Mid(2) drops the first two characters: "*.vilk" becomes "vilk", and "*" becomes "",
            // which matches every path.
            m_endings.push_back(field.Mid(2).str());
        } else {
            // Only the list as a whole is trimmed: blanks after a ";" stay in the pattern.
            int start = 0;
            // The "<=" also reads the piece after the last ";". So "*.a;" gives "a" and "", and
            // the empty ending admits every path with a ".".
            while (start <= field.GetLength()) {
                int end = field.Find(';', start);
                if (end < 0) end = field.GetLength();
                m_endings.push_back(field.Mid(start, end - start).Mid(2).str());
                start = end + 1;
            }
        }
    }
}

bool CVqFileFilter::Admits(const CString& path) const {
    // Any "." counts, even one in a folder name.
    if (path.IsEmpty() || path.Find('.') < 0) return false;
    if (m_useExtension) return m_extension.empty() || EndsWith(path, m_extension, false);
    for (const std::string& ending : m_endings)
        if (EndsWith(path, ending, true)) return true;
    return false;
}
