// The component's grids: headings and wrapping of a grid of messages, keyboard use, user font.
#include "ui/GridSupport.h"

#include <gtk/gtk.h>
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

}  // namespace

void VqSetMessageGridLabels(wxGrid* grid) {
    CVqComponentResourceScope scope;
    grid->SetRowLabelSize(0);
    grid->SetColLabelValue(kMessageStatusCol, VqUiLoadString(IDS_STATUS_HEADER));
    grid->SetColLabelValue(kMessageTextCol, VqUiLoadString(IDS_CONSTRAINTS));
    if (grid->GetNumberCols() > kMessageFoundCol)
        grid->SetColLabelValue(kMessageFoundCol, VqUiLoadString(IDS_IN_THE_FILE));
}

void VqWrapMessageTexts(wxGrid* grid, int textWidth) {
    if (!grid || grid->GetNumberCols() <= kMessageTextCol) return;
    wxGridUpdateLocker lock(grid);
    auto* attr = new wxGridCellAttr;
    attr->SetRenderer(new wxGridCellAutoWrapStringRenderer);
    grid->SetColAttr(kMessageTextCol, attr);
    if (grid->GetNumberCols() > kMessageFoundCol) {
        auto* found = new wxGridCellAttr;
        found->SetRenderer(new wxGridCellAutoWrapStringRenderer);
        grid->SetColAttr(kMessageFoundCol, found);
    }
    grid->SetColSize(kMessageTextCol, std::max(textWidth, grid->GetDefaultColSize()));
    // Each row as high as its wrapped text, never lower than a row of the status images.
    const int lowest = grid->GetDefaultRowSize();
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        grid->AutoSizeRow(row, false);
        if (grid->GetRowSize(row) < lowest) grid->SetRowSize(row, lowest);
    }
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
