// CBitmapCellRenderer: draws a status cell as its bitmap, centred.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/grid.h>

/// Cell renderer for status cells: draws the image resource it was made with centred in the
/// cell, covered cells included, at the scale of the grid's screen. The bitmap is the renderer's,
/// not read back from the cell's value: the value only names it for whoever reads the grid
/// ("#BMP(<id>)", the grid library's notation). Without a bitmap (id 0, or one the resources lack)
/// the value is drawn as text.
class CBitmapCellRenderer : public wxGridCellStringRenderer {
public:
    explicit CBitmapCellRenderer(unsigned bitmapId = 0) : m_bitmapId(bitmapId) {}

    unsigned GetBitmapId() const { return m_bitmapId; }

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override { return new CBitmapCellRenderer(m_bitmapId); }

private:
    /// The image at the grid's scale; loaded on first use.
    wxBitmap BitmapFor(const wxGrid& grid);

    unsigned m_bitmapId;
    wxBitmapBundle m_bundle;
};
