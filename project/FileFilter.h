// Which files a project dialog lists: the file dialog's filter text, or else the default
// extension, decides by the end of the path.
#pragma once

#include "platform/CString.h"

/// How a pattern field of the filter is read.
enum class VqFilterPatterns {
    /// The whole field is one pattern: "*.a;*.b" matches only paths ending in "a;*.b".
    WholeField,
    /// The field is a ";"-separated list of patterns, each matched on its own.
    SemicolonList,
};

/// 1 when a project dialog lists `path`, 0 when not:
/// - an empty path, or one without ".", is refused;
/// - with an empty filter: every path passes when `defaultExtension` is empty, otherwise only a
///   path whose last characters are the default extension, compared with case (no "." needed
///   before them);
/// - otherwise `filter` is read as "description|pattern|description|pattern|…" (empty fields, as
///   in a closing "||", are skipped): each pattern is trimmed of blanks, loses its first two
///   characters (the "*.") and admits a path whose last characters are the rest, ignoring ASCII
///   case. The first admitting pattern wins. "*.*" thereby matches no ordinary path, and a
///   pattern of two characters or fewer admits every path.
int VqFilterFile(const CString& filter, const CString& defaultExtension, const CString& path,
                 VqFilterPatterns patterns = VqFilterPatterns::WholeField);
