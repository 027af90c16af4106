// CBitmapCellRenderer: status images in grid cells.
#include "ui/BitmapCellRenderer.h"

#include <wx/dc.h>

#include "ui/UiResources.h"

namespace {

/// The status images are 16 x 16 at a scale of 1.
const wxSize kImageSize(16, 16);

}  // namespace

wxBitmap CBitmapCellRenderer::BitmapFor(const wxGrid& grid) {
    if (!m_bitmapId) return wxBitmap();
    if (!m_bundle.IsOk()) m_bundle = VqUiLoadBitmapBundle(m_bitmapId, kImageSize);
    return m_bundle.IsOk() ? m_bundle.GetBitmapFor(&grid) : wxBitmap();
}

void CBitmapCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                               int row, int col, bool isSelected) {
    // Drawn for the scale of the grid's screen: sharp from the SVG drawing where the resource has
    // one, else the bitmap scaled, never the 16 pixels of scale 1 on a screen of 200 %.
    const wxBitmap bitmap = BitmapFor(grid);
    if (!bitmap.IsOk()) {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);  // background
    const wxSize size = bitmap.GetLogicalSize();
    const int x = rect.x + (rect.width - size.x) / 2;
    const int y = rect.y + (rect.height - size.y) / 2;
    dc.DrawBitmap(bitmap, x, y, true);
}

wxSize CBitmapCellRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row,
                                        int col) {
    const wxBitmap bitmap = BitmapFor(grid);
    if (!bitmap.IsOk()) return wxGridCellStringRenderer::GetBestSize(grid, attr, dc, row, col);
    return bitmap.GetLogicalSize() + grid.FromDIP(wxSize(8, 4));
}
