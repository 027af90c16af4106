// The map library: short names of projection texts and whether a projection is geographical.
#pragma once

#include "platform/CString.h"

// The map library's interface: everything declared here is exported.
#pragma GCC visibility push(default)

/// Reads projection texts.
class CVqPRJParser {
public:
    /// The short name of a projection text: the name of the coordinate reference system for a
    /// WKT text, a PROJ string ("+proj=...") or an authority code ("EPSG:4326") that PROJ reads;
    /// for any other text the text itself without leading and trailing blanks.
    static CString ShortName(const CString& text);
};

/// Facts about map projections.
class CVqMapProjection {
public:
    /// True when the text names a geographical (longitude/latitude) reference system: a text
    /// PROJ reads as a geographic CRS, or one of the names "LONG/LAT", "LAT/LONG", "GEOGRAPHIC"
    /// in any case.
    static bool IsGeographical(const char* text);
};

#pragma GCC visibility pop
