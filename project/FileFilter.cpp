// The file filter of the project dialogs: the filter text is cut into path endings once; a path
// is then matched on its end.
#include "project/FileFilter.h"

#include <cctype>
#include <cstring>

namespace {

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

CVqFileFilter::CVqFileFilter(const CString& filter, const CString& defaultExtension,
                             VqFilterPatterns patterns)
    : m_useExtension(filter.IsEmpty()), m_extension(defaultExtension.str()) {
    int position = 0;
    filter.Tokenize("|", position);  // the first description
    while (position >= 0) {
        CString field = filter.Tokenize("|", position);
        if (position < 0) break;
        field.Trim();
        if (patterns == VqFilterPatterns::WholeField) {
            m_endings.push_back(field.Mid(2).str());
        } else {
            // Only the list as a whole is trimmed: blanks after a ";" stay in the pattern.
            int start = 0;
            while (start <= field.GetLength()) {
                int end = field.Find(';', start);
                if (end < 0) end = field.GetLength();
                m_endings.push_back(field.Mid(start, end - start).Mid(2).str());
                start = end + 1;
            }
        }
        filter.Tokenize("|", position);  // the next description
    }
}

bool CVqFileFilter::Admits(const CString& path) const {
    if (path.IsEmpty() || path.Find('.') < 0) return false;
    if (m_useExtension) return m_extension.empty() || EndsWith(path, m_extension, false);
    for (const std::string& ending : m_endings)
        if (EndsWith(path, ending, true)) return true;
    return false;
}

int VqFilterFile(const CString& filter, const CString& defaultExtension, const CString& path,
                 VqFilterPatterns patterns) {
    return CVqFileFilter(filter, defaultExtension, patterns).Admits(path) ? 1 : 0;
}
