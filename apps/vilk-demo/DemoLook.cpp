// Theme-fitted text colours and fitted message grids of the demo.
#include "DemoLook.h"

#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace {

/// The grid's columns as the buffer makes them.
enum { COL_STATUS, COL_TEXT, COL_FOUND };

double Linear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& c) {
    return 0.2126 * Linear(c.Red()) + 0.7152 * Linear(c.Green()) + 0.0722 * Linear(c.Blue());
}

double Contrast(const wxColour& a, const wxColour& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// Wraps a cell's text at its column's width. wxWidgets draws the lines a pixel inside the
/// cell on each side but measures a row's height at the full width: a text that just fits the
/// full width is drawn on two lines in a row of one, and its second line is cut off. This one
/// measures at the width it draws at.
class WrappingRenderer : public wxGridCellAutoWrapStringRenderer {
public:
    int GetBestHeight(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col,
                      int width) override {
        return wxGridCellAutoWrapStringRenderer::GetBestHeight(grid, attr, dc, row, col, width - 2);
    }
    wxGridCellRenderer* Clone() const override { return new WrappingRenderer(*this); }
};

}  // namespace

wxColour DemoTextColour(DemoTone tone, const wxColour& background) {
    const wxColour hue = tone == DemoTone::Success ? wxColour(0, 140, 0)
                         : tone == DemoTone::Failure
                             ? wxColour(200, 0, 0)
                             : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    constexpr double kRatio = 4.5;
    if (Contrast(hue, background) >= kRatio) return hue;
    // Towards black or white, whichever stands further from the background (one of them reaches
    // 4.5:1 against any colour), by the least step that is enough.
    const wxColour pole =
        Contrast(*wxBLACK, background) >= Contrast(*wxWHITE, background) ? *wxBLACK : *wxWHITE;
    for (int step = 1; step < 255; ++step) {
        const double t = step / 255.0;
        auto mix = [t](unsigned char a, unsigned char b) {
            return static_cast<unsigned char>(std::lround(a + (b - a) * t));
        };
        const wxColour fitted(mix(hue.Red(), pole.Red()), mix(hue.Green(), pole.Green()),
                              mix(hue.Blue(), pole.Blue()));
        if (Contrast(fitted, background) >= kRatio) return fitted;
    }
    return pole;
}

void DemoWrapMessageColumns(wxGrid* grid) {
    grid->SetDefaultCellOverflow(false);
    for (int col = COL_TEXT; col < grid->GetNumberCols(); ++col) {
        auto* wrap = new wxGridCellAttr;
        wrap->SetRenderer(new WrappingRenderer);
        grid->SetColAttr(col, wrap);
    }
}

void DemoFitMessageColumns(wxGrid* grid, int foundWidth) {
    if (grid->GetNumberCols() <= COL_TEXT) return;
    wxGridUpdateLocker lock(grid);
    const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
    const int width = grid->GetClientSize().GetWidth() - grid->GetRowLabelSize() -
                      grid->GetColSize(COL_STATUS) - scrollbar;
    const int found = std::max(0, std::min(foundWidth, width / 3));
    if (grid->GetNumberCols() > COL_FOUND) grid->SetColSize(COL_FOUND, found);
    grid->SetColSize(COL_TEXT, std::max(width - found, 80));
    // Each row as high as its wrapped texts, never lower than a row of the status marks.
    grid->AutoSizeRows(false);
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        if (grid->GetRowSize(row) < grid->GetDefaultRowSize())
            grid->SetRowSize(row, grid->GetDefaultRowSize());
    grid->ForceRefresh();
}
