// Which files a project dialog lists: the file dialog's filter text, or else the default
// extension, decides by the end of the path.
#pragma once

#include <string>
#include <vector>

#include "platform/CString.h"

/// How a pattern field of the filter is read.
enum class VqFilterPatterns {
    /// The whole field is one pattern: "*.a;*.b" matches only paths ending in "a;*.b".
    WholeField,
    /// The field is a ";"-separated list of patterns, each matched on its own.
    SemicolonList,
};

/// A filter read once and applied to many paths. A path is admitted when:
/// - it is not empty and has a "." somewhere;
/// - with an empty filter: the default extension is empty, or the path's last characters are
///   the default extension, compared with case (no "." needed before them);
/// - otherwise, with the filter read as "description|pattern|description|pattern|…" (empty
///   fields, as in a closing "||", are skipped): a pattern, trimmed of blanks and without its
///   first two characters (the "*."), equals the path's last characters, ignoring ASCII case.
///   "*.*" thereby matches no ordinary path, and a pattern of two characters or fewer admits
///   every path.
class CVqFileFilter {
public:
    CVqFileFilter(const CString& filter, const CString& defaultExtension,
                  VqFilterPatterns patterns = VqFilterPatterns::WholeField);
    bool Admits(const CString& path) const;

private:
    bool m_useExtension;
    std::string m_extension;
    std::vector<std::string> m_endings;
};

/// 1 when the filter admits `path` (see CVqFileFilter), 0 when not.
int VqFilterFile(const CString& filter, const CString& defaultExtension, const CString& path,
                 VqFilterPatterns patterns = VqFilterPatterns::WholeField);
