// The component's grids: headings and wrapping of a grid of messages, keyboard use, user font.
#include "ui/GridSupport.h"

#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>

#include <algorithm>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "libs/vqlang/VqLanguage.h"
#include "ui/UiResources.h"

namespace {

/// True while the keyboard focus lies in the grid: on its own window or on its cell window.
bool HasFocusInside(wxGrid* grid) {
    GtkWidget* widget = grid->GetHandle();
    GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    GtkWidget* focus = GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

/// Tab in a grid: the focus goes on to the next (Shift: previous) control. GTK counts the
/// grid's own window and its cell window (which has the focus after a click) as two stops;
/// the keys work the same on both, so one Tab passes both.
void LeaveOnTab(wxGridEvent& event) {
    auto* grid = dynamic_cast<wxGrid*>(event.GetEventObject());
    if (!grid) return;
    const int direction =
        event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward;
    for (int step = 0; step < 3 && HasFocusInside(grid); ++step) grid->Navigate(direction);
}

/// Wraps a text at its column's width. wxWidgets draws the lines a pixel inside the cell on each
/// side but measures a row's height at the full width: a text that just fits the full width
/// would be drawn on two lines in a row of one, its second line cut off. This one measures at
/// the width it draws at.
class CWrappingRenderer : public wxGridCellAutoWrapStringRenderer {
public:
    int GetBestHeight(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col,
                      int width) override {
        return wxGridCellAutoWrapStringRenderer::GetBestHeight(grid, attr, dc, row, col, width - 2);
    }
    wxGridCellRenderer* Clone() const override { return new CWrappingRenderer; }
};

/// The space a cell's text keeps to the cell's edges, both sides together.
int TextMargin(const wxGrid& grid) {
    return grid.FromDIP(10);
}

/// The width column `col` needs for its longest line unwrapped.
int NaturalWidth(wxGrid* grid, int col) {
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    int widest = 0;
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        const wxString text = grid->GetCellValue(row, col);
        if (!text.empty()) widest = std::max(widest, dc.GetMultiLineTextExtent(text).x);
    }
    return widest + TextMargin(*grid);
}

/// The width column `col` needs for its heading.
int HeadingWidth(wxGrid* grid, int col) {
    wxClientDC dc(grid->GetGridColLabelWindow());
    dc.SetFont(grid->GetLabelFont());
    return dc.GetMultiLineTextExtent(grid->GetColLabelValue(col)).x + TextMargin(*grid);
}

/// A row as high as its texts wrapped at their columns' widths, with the room a row of one line
/// has around its text; never lower than a row of the status images (the default row). `dc`
/// holds the cells' font, which is all the wrapping renderer takes of `attr`.
int RowHeight(wxGrid* grid, wxDC& dc, wxGridCellAttr& attr, int row) {
    const int line = std::max(1, dc.GetCharHeight());
    const int lowest = grid->GetDefaultRowSize();
    int height = lowest;
    for (int col = kMessageTextCol; col < grid->GetNumberCols(); ++col) {
        const wxGridCellRendererPtr renderer(grid->GetCellRenderer(row, col));
        if (grid->GetCellValue(row, col).empty() ||
            !dynamic_cast<wxGridCellAutoWrapStringRenderer*>(renderer.get()))
            continue;
        // The renderer's height holds its lines and a margin of less than a line.
        const int lines =
            renderer->GetBestHeight(*grid, attr, dc, row, col, grid->GetColSize(col)) / line;
        height = std::max(height, lines * line + std::max(0, lowest - line));
    }
    return height;
}

/// The columns follow the grid's width; a fit that changes the scroll bars may bring another
/// size event, which finds the columns fitted.
void RefitOnSize(wxSizeEvent& event) {
    event.Skip();
    static bool fitting = false;
    auto* grid = dynamic_cast<wxGrid*>(event.GetEventObject());
    if (!grid || fitting) return;
    fitting = true;
    VqFitMessageColumns(grid);
    fitting = false;
}

}  // namespace

void VqSetMessageGridLabels(wxGrid* grid) {
    CVqComponentResourceScope scope;
    grid->SetRowLabelSize(0);
    grid->SetColLabelValue(kMessageStatusCol, VqUiLoadString(IDS_STATUS_HEADER));
    grid->SetColLabelValue(kMessageTextCol, VqUiLoadString(IDS_CONSTRAINTS));
    if (grid->GetNumberCols() > kMessageFoundCol)
        grid->SetColLabelValue(kMessageFoundCol, VqUiLoadString(IDS_IN_THE_FILE));
}

void VqFitMessageColumns(wxGrid* grid) {
    if (!grid || grid->GetNumberCols() <= kMessageTextCol) return;
    wxGridUpdateLocker lock(grid);
    const bool found = grid->GetNumberCols() > kMessageFoundCol;
    for (int col = kMessageTextCol; col < grid->GetNumberCols(); ++col) {
        auto* attr = new wxGridCellAttr;
        attr->SetRenderer(new CWrappingRenderer);
        grid->SetColAttr(col, attr);
    }
    grid->SetDefaultCellOverflow(false);
    const int textNeeds =
        std::max(NaturalWidth(grid, kMessageTextCol), HeadingWidth(grid, kMessageTextCol));
    const int foundNeeds =
        found ? std::max(NaturalWidth(grid, kMessageFoundCol), HeadingWidth(grid, kMessageFoundCol))
              : 0;
    // The width the columns may take: the grid's inside, less the vertical scroll bar when the
    // rows are taller than the grid (the second pass, after the rows have their heights).
    const int inside = grid->GetSize().x - grid->GetWindowBorderSize().x - grid->GetRowLabelSize() -
                       grid->GetColSize(kMessageStatusCol);
    const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
    const int visibleRows =
        grid->GetSize().y - grid->GetWindowBorderSize().y - grid->GetColLabelSize();
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    const wxGridCellAttrPtr attr(new wxGridCellAttr);
    attr->SetFont(grid->GetDefaultCellFont());
    for (int pass = 0; pass < 2; ++pass) {
        const int room = std::max(0, inside - (pass ? scrollbar : 0));
        int foundWidth = 0;
        if (found) {
            // What the file has at its full width when the texts leave room for it; else the
            // room the texts leave, at least a third, and never narrower than its heading.
            foundWidth = std::min(foundNeeds, std::max(room / 3, room - textNeeds));
            foundWidth = std::max(foundWidth, HeadingWidth(grid, kMessageFoundCol));
            grid->SetColSize(kMessageFoundCol, foundWidth);
        }
        grid->SetColSize(kMessageTextCol,
                         std::max(room - foundWidth, HeadingWidth(grid, kMessageTextCol)));
        int rows = 0;
        for (int row = 0; row < grid->GetNumberRows(); ++row) {
            grid->SetRowSize(row, RowHeight(grid, dc, *attr, row));
            rows += grid->GetRowSize(row);
        }
        if (rows <= visibleRows) break;
    }
    grid->ForceRefresh();
}

void VqKeepMessageColumnsFitted(wxGrid* grid) {
    if (!grid) return;
    grid->Unbind(wxEVT_SIZE, &RefitOnSize);
    grid->Bind(wxEVT_SIZE, &RefitOnSize);
    VqFitMessageColumns(grid);
}

void VqSetGridKeyboard(wxGrid* grid) {
    if (!grid) return;
    // wxGrid leaves only from its last (first) column and would walk every cell of a row first;
    // a grid of this component is one stop of the dialog's Tab order.
    grid->SetTabBehaviour(wxGrid::Tab_Leave);
    grid->Unbind(wxEVT_GRID_TABBING, &LeaveOnTab);
    grid->Bind(wxEVT_GRID_TABBING, &LeaveOnTab);
    // wxGrid frames the cursor cell only while it has the focus: the frame shows where the
    // keyboard works. Read-only cells (most of them here) get as clear a frame as editable ones.
    grid->SetCellHighlightColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    grid->SetCellHighlightPenWidth(3);
    grid->SetCellHighlightROPenWidth(3);
}

void VqApplyUserGridFont(wxGrid* grid) {
    if (!grid) return;
    const VqUserFont user = VqLangGetUserFont();
    wxFont font(wxFontInfo(user.pointSize)
                    .FaceName(wxString::FromUTF8(user.faceName.c_str()))
                    .Bold(user.weight >= 600));
    if (!font.IsOk()) font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    grid->SetDefaultCellFont(font);
    grid->SetLabelFont(font.Bold());
    wxScreenDC dc;
    dc.SetFont(font);
    // Rows high enough for the text and for the 16-pixel status images.
    grid->SetDefaultRowSize(std::max(dc.GetCharHeight() + 6, 20), true);
}
