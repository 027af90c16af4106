// The language library: chooses the user's language variant of a component's resources.
#pragma once

#include <string>

#include "platform/ResourceModule.h"

// The language library's interface: everything declared here is exported.
#pragma GCC visibility push(default)

/// The resource module of `moduleName` in the user's language, falling back to English. The
/// language comes from the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
/// ("de_DE.UTF-8" gives "de"; "C" and "POSIX" mean English). Null when the module has neither
/// the user's language nor English.
HINSTANCE VqLangLoadResDll(const char* moduleName, int reserved = 0);
/// Releases a module returned by VqLangLoadResDll (the modules are static data: nothing to free).
void VqLangFreeResDll(HINSTANCE module);

/// The language code VqLangLoadResDll looks for: lower case, "en" when no locale variable is set
/// or the locale is "C" or "POSIX".
std::string VqLangUserLanguage();

/// A font described without any window-system type: what a grid needs to build its own font.
struct VqUserFont {
    std::string faceName;  ///< family name, e.g. "Sans" or "DejaVu Sans"
    int pointSize = 9;     ///< size in points
    int weight = 400;      ///< 400 normal, 700 bold (the usual font-weight scale)
};

/// The user's font for grids. Default "Sans", 9 points, normal weight. The environment variable
/// VQ_GRID_FONT overrides it as "Face Name:size" (e.g. "DejaVu Sans:10"); the size is taken after
/// the last colon and must be a whole number from 1 to 200, else the default size is kept; a value
/// without a colon names only the face; an empty face keeps the default face.
VqUserFont VqLangGetUserFont();

#pragma GCC visibility pop
