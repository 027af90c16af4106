// Texts of the component (8-bit, UTF-8) handed to the window system.
#pragma once

#include <wx/string.h>

#include "platform/CString.h"

/// A text of the component (UTF-8) for the window system; a text that is not valid UTF-8 (a file
/// name in another encoding) is shown with its odd bytes escaped rather than not at all.
wxString VqToWxText(const CString& text);
/// A count for a label: grouped with the user's thousands separator ("58,377"; VqCountText).
wxString VqCountLabel(long long count);
