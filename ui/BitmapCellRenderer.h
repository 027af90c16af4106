// CBitmapCellRenderer: draws a grid cell whose value is "#BMP(<id>)" as that bitmap, centred.
#pragma once

#include <wx/grid.h>

/// Cell renderer for status cells. A value of the form "#BMP(<id>)" (the grid library's notation,
/// kept so the cell value says which image it shows) draws bitmap resource <id> centred in the
/// cell, covered cells included; any other value is drawn as text.
class CBitmapCellRenderer : public wxGridCellStringRenderer {
public:
    /// The bitmap id named by a cell value, or 0 when the value is not of the "#BMP(<id>)" form.
    static unsigned ParseBitmapId(const wxString& value);

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override { return new CBitmapCellRenderer; }
};
