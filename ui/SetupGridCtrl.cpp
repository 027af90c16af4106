// SetupGridCtrl: the two-column status/text table of a validation run.
#include "ui/SetupGridCtrl.h"

#include <gtk/gtk.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>

#include <algorithm>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "libs/vqlang/VqLanguage.h"
#include "ui/BitmapCellRenderer.h"
#include "ui/HeaderCellRenderer.h"
#include "ui/UiResources.h"

namespace {

constexpr int kStatusCol = 0;
constexpr int kTextCol = 1;
constexpr int kFoundCol = 2;
constexpr int kColumns = 3;

void SetStatusCell(wxGrid* grid, int row, int verdict) {
    grid->SetCellValue(row, kStatusCol, VqUiLoadString(verdict ? IDS_BMP_VALID : IDS_BMP_INFO));
    grid->SetCellAlignment(row, kStatusCol, wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->SetCellRenderer(row, kStatusCol, new CBitmapCellRenderer);
}

void AddHeaderRow(wxGrid* grid, int row, const wxString& text) {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (int col = kStatusCol; col < kColumns; ++col) {
        grid->SetCellBackgroundColour(row, col, face);
        grid->SetCellRenderer(row, col, new CHeaderCellRenderer);
    }
    grid->SetCellValue(row, kTextCol, text);
}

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

void SetupGridCtrl(const CValidationMessageBuffer& buffer, wxGrid* grid) {
    if (!grid) return;
    CVqComponentResourceScope scope;
    wxGridUpdateLocker lock(grid);

    // Start from an empty table: every row and its cell attributes (spans, renderers) go.
    if (grid->GetNumberRows() > 0) grid->DeleteRows(0, grid->GetNumberRows());
    if (grid->GetNumberCols() < kColumns) grid->AppendCols(kColumns - grid->GetNumberCols());
    if (grid->GetNumberCols() > kColumns)
        grid->DeleteCols(kColumns, grid->GetNumberCols() - kColumns);
    VqSetMessageGridLabels(grid);

    int r = -1;  // last row used
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (!item) continue;
        switch (item->m_kind) {
            case CValidationItem::kHeader:
                grid->AppendRows(1);
                ++r;
                AddHeaderRow(grid, r, wxString::FromUTF8(item->m_text.GetString()));
                break;
            case CValidationItem::kMessage:
                grid->AppendRows(1);
                ++r;
                grid->SetCellValue(r, kTextCol, wxString::FromUTF8(item->m_text.GetString()));
                grid->SetCellValue(r, kFoundCol, wxString::FromUTF8(item->m_found.GetString()));
                SetStatusCell(grid, r, item->m_verdict);
                break;
            case CValidationItem::kLines: {
                const int n = int(item->m_lines.GetSize());
                if (n == 0) break;
                grid->AppendRows(n);
                if (n > 1) grid->SetCellSize(r + 1, kStatusCol, n, 1);
                SetStatusCell(grid, r + 1, item->m_verdict);
                for (int i = 0; i < n; ++i)
                    grid->SetCellValue(r + 1 + i, kTextCol,
                                       wxString::FromUTF8(item->m_lines.GetAt(i).GetString()));
                // What the file has stands beside the message's first line.
                grid->SetCellValue(r + 1, kFoundCol, wxString::FromUTF8(item->m_found.GetString()));
                r += n;
                break;
            }
            default:
                break;
        }
    }

    grid->AutoSizeColumn(kTextCol, false);
    if (grid->GetDefaultColSize() > grid->GetColSize(kTextCol))
        grid->SetColSize(kTextCol, grid->GetDefaultColSize());
    grid->AutoSizeColumn(kStatusCol, false);
    grid->AutoSizeColumn(kFoundCol, false);
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    grid->ForceRefresh();
}

void VqSetMessageGridLabels(wxGrid* grid) {
    CVqComponentResourceScope scope;
    grid->SetRowLabelSize(0);
    grid->SetColLabelValue(kStatusCol, VqUiLoadString(IDS_STATUS_HEADER));
    grid->SetColLabelValue(kTextCol, VqUiLoadString(IDS_CONSTRAINTS));
    if (grid->GetNumberCols() > kFoundCol)
        grid->SetColLabelValue(kFoundCol, VqUiLoadString(IDS_IN_THE_FILE));
}

void VqWrapMessageTexts(wxGrid* grid, int textWidth) {
    if (!grid || grid->GetNumberCols() < 2) return;
    wxGridUpdateLocker lock(grid);
    auto* attr = new wxGridCellAttr;
    attr->SetRenderer(new wxGridCellAutoWrapStringRenderer);
    grid->SetColAttr(kTextCol, attr);
    if (grid->GetNumberCols() > kFoundCol) {
        auto* found = new wxGridCellAttr;
        found->SetRenderer(new wxGridCellAutoWrapStringRenderer);
        grid->SetColAttr(kFoundCol, found);
    }
    grid->SetColSize(kTextCol, std::max(textWidth, grid->GetDefaultColSize()));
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
