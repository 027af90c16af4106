// The size grip drawn in the lower right corner of resizable dialogs.
#pragma once

#include <wx/dc.h>
#include <wx/gdicmn.h>

/// Draws a size grip into `square` (client coordinates): diagonal ridges, light above dark, in the
/// system's 3-D colours, as the platform's own grips look.
void VqDrawSizeGrip(wxDC& dc, const wxRect& square);
