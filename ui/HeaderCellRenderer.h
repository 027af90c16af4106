// CHeaderCellRenderer: a grid cell drawn as a raised, button-face coloured header.
#pragma once

#include <wx/grid.h>

/// Renders section header rows: button-face background, a raised 3-D bevel and the text.
class CHeaderCellRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new CHeaderCellRenderer; }
};
