// The size grip: three diagonal ridges in the corner square.
#include "ui/SizeGrip.h"

#include <wx/pen.h>
#include <wx/settings.h>

void VqDrawSizeGrip(wxDC& dc, const wxRect& square) {
    const wxPen light(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    const wxPen dark(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    const int right = square.GetRight(), bottom = square.GetBottom();
    for (int offset = 3; offset < square.width; offset += 4) {
        dc.SetPen(dark);
        dc.DrawLine(right - offset, bottom, right + 1, bottom - offset - 1);
        dc.DrawLine(right - offset + 1, bottom, right + 1, bottom - offset);
        dc.SetPen(light);
        dc.DrawLine(right - offset - 1, bottom, right + 1, bottom - offset - 2);
    }
}
