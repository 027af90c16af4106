// Which files a project dialog lists: the file dialog's filter text, or else the default
// extension, decides by the end of the path.
#pragma once

#include <string>
#include <vector>

#include "platform/CString.h"

/// One entry of a file dialog's filter: what the user reads and the pattern field that goes with
/// it, as written.
struct VqFilterEntry {
    CString description;
    CString patterns;
};

/// Cuts a filter "description|patterns|description|patterns||" into its entries. Empty fields
/// are skipped (as the closing "||"), and a last description without a pattern field is dropped.
/// The only reader of the filter text: the file lists and the file choosers both use it.
std::vector<VqFilterEntry> VqParseFilter(const CString& filter);

/// The filter as the wildcard of a file chooser ("Vilk files (*.vilk)|*.vilk;*.vlk|All (*)|*"):
/// patterns lose surrounding blanks, "*.*" (every file where the filter comes from) becomes "*",
/// an entry without patterns is dropped, a blank description shows its patterns. "*" (every
/// file) when nothing is left.
CString VqFilterWildcard(const CString& filter);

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
