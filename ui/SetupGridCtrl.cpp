// CValidationMessageBuffer::SetupGridCtrl: the status/text table of a validation run in a wxGrid,
// with what the file has beside the messages when the run found anything to show.
#include <wx/grid.h>
#include <wx/settings.h>

#include "core/ComponentResources.h"
#include "core/MessageReading.h"
#include "core/StringIds.h"
#include "core/ValidationMessageBuffer.h"
#include "ui/BitmapCellRenderer.h"
#include "ui/GridSupport.h"
#include "ui/HeaderCellRenderer.h"
#include "ui/UiResources.h"
#include "ui/WxText.h"

namespace {

// The status of a message: a cross where it is marked failed, a check mark elsewhere. The cell's
// value names the image ("#BMP(6610)"), the renderer draws the one the verdict chose.
void SetStatusCell(wxGrid* grid, int row, const CValidationItem& item) {
    const bool passes = !VqMarkedFailed(item);
    grid->SetCellValue(row, kMessageStatusCol,
                       VqUiLoadString(passes ? IDS_BMP_VALID : IDS_BMP_INFO));
    grid->SetCellAlignment(row, kMessageStatusCol, wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->SetCellRenderer(row, kMessageStatusCol,
                          new CBitmapCellRenderer(passes ? kCheckBitmap : kCrossBitmap));
}

void AddHeaderRow(wxGrid* grid, int row, const wxString& text) {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (int col = 0; col < grid->GetNumberCols(); ++col) {
        grid->SetCellBackgroundColour(row, col, face);
        grid->SetCellRenderer(row, col, new CHeaderCellRenderer);
    }
    grid->SetCellValue(row, kMessageTextCol, text);
}

/// True when a message that becomes rows has a text of what the file has: only then does the
/// grid give those texts a column of their own.
bool HasFoundText(const CValidationMessageBuffer& buffer) {
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (!item || item->m_found.IsEmpty()) continue;
        if (item->m_kind == CValidationItem::kMessage) return true;
        if (item->m_kind == CValidationItem::kLines && item->m_lines.GetSize() > 0) return true;
    }
    return false;
}

}  // namespace

void CValidationMessageBuffer::SetupGridCtrl(wxGrid* grid) {
    if (!grid) return;
    CVqComponentResourceScope scope;
    wxGridUpdateLocker lock(grid);

    // Start from an empty table: every row and its cell attributes (spans, renderers) go.
    if (grid->GetNumberRows() > 0) grid->DeleteRows(0, grid->GetNumberRows());
    const bool found = HasFoundText(*this);
    const int columns = found ? kMessageFoundCol + 1 : kMessageTextCol + 1;
    if (grid->GetNumberCols() < columns) grid->AppendCols(columns - grid->GetNumberCols());
    if (grid->GetNumberCols() > columns) grid->DeleteCols(columns, grid->GetNumberCols() - columns);
    VqSetMessageGridLabels(grid);

    int r = -1;  // last row used
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CValidationItem* item = GetNext(pos);
        if (!item) continue;
        switch (item->m_kind) {
            case CValidationItem::kHeader:
                grid->AppendRows(1);
                ++r;
                AddHeaderRow(grid, r, VqToWxText(item->m_text));
                break;
            case CValidationItem::kMessage:
                grid->AppendRows(1);
                ++r;
                grid->SetCellValue(r, kMessageTextCol, VqToWxText(item->m_text));
                if (found) grid->SetCellValue(r, kMessageFoundCol, VqToWxText(item->m_found));
                SetStatusCell(grid, r, *item);
                break;
            case CValidationItem::kLines: {
                const int n = int(item->m_lines.GetSize());
                if (n == 0) break;
                grid->AppendRows(n);
                if (n > 1) grid->SetCellSize(r + 1, kMessageStatusCol, n, 1);
                SetStatusCell(grid, r + 1, *item);
                for (int i = 0; i < n; ++i)
                    grid->SetCellValue(r + 1 + i, kMessageTextCol,
                                       VqToWxText(item->m_lines.GetAt(i)));
                // What the file has stands beside the message's first line.
                if (found) grid->SetCellValue(r + 1, kMessageFoundCol, VqToWxText(item->m_found));
                r += n;
                break;
            }
            default:
                break;
        }
    }

    grid->AutoSizeColumn(kMessageTextCol, false);
    if (grid->GetDefaultColSize() > grid->GetColSize(kMessageTextCol))
        grid->SetColSize(kMessageTextCol, grid->GetDefaultColSize());
    grid->AutoSizeColumn(kMessageStatusCol, false);
    if (found) grid->AutoSizeColumn(kMessageFoundCol, false);
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    grid->ForceRefresh();
}
