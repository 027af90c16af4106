// CBitmapCellRenderer: status images in grid cells.
#include "ui/BitmapCellRenderer.h"

#include <wx/dc.h>

#include "ui/UiResources.h"

unsigned CBitmapCellRenderer::ParseBitmapId(const wxString& value) {
    wxString rest;
    if (!value.StartsWith("#BMP(", &rest) || !rest.EndsWith(")")) return 0;
    rest.RemoveLast();
    unsigned long id = 0;
    if (rest.empty() || !rest.ToULong(&id) || id == 0 || id > 0xFFFF) return 0;
    return unsigned(id);
}

void CBitmapCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                               int row, int col, bool isSelected) {
    const unsigned id = ParseBitmapId(grid.GetCellValue(row, col));
    const wxBitmap bitmap = id ? VqUiLoadBitmap(id) : wxBitmap();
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
    const unsigned id = ParseBitmapId(grid.GetCellValue(row, col));
    const wxBitmap bitmap = id ? VqUiLoadBitmap(id) : wxBitmap();
    if (!bitmap.IsOk()) return wxGridCellStringRenderer::GetBestSize(grid, attr, dc, row, col);
    return wxSize(bitmap.GetWidth() + 8, bitmap.GetHeight() + 4);
}
