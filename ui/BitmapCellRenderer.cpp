// CBitmapCellRenderer: status images in grid cells.
#include "ui/BitmapCellRenderer.h"

#include <wx/dc.h>

#include "ui/UiResources.h"

void CBitmapCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                               int row, int col, bool isSelected) {
    const wxBitmap bitmap = m_bitmapId ? VqUiLoadBitmap(m_bitmapId) : wxBitmap();
    if (!bitmap.IsOk()) {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);  // background
    const int x = rect.x + (rect.width - bitmap.GetWidth()) / 2;
    const int y = rect.y + (rect.height - bitmap.GetHeight()) / 2;
    dc.DrawBitmap(bitmap, x, y, true);
}

wxSize CBitmapCellRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row,
                                        int col) {
    const wxBitmap bitmap = m_bitmapId ? VqUiLoadBitmap(m_bitmapId) : wxBitmap();
    if (!bitmap.IsOk()) return wxGridCellStringRenderer::GetBestSize(grid, attr, dc, row, col);
    return wxSize(bitmap.GetWidth() + 8, bitmap.GetHeight() + 4);
}
