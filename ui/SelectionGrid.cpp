// CSelectionGrid: check-box, drop-down and "No valid items" cells and the user's changes of them.
#include "ui/SelectionGrid.h"

#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

#include "core/StringIds.h"
#include "ui/GridSupport.h"
#include "ui/ThemeColours.h"
#include "ui/UiResources.h"

namespace {

/// The wxWidgets enum editor takes its entries as one comma-separated text, which breaks item
/// names with commas; this one takes them as a list.
class CChoiceIndexEditor : public wxGridCellEnumEditor {
public:
    explicit CChoiceIndexEditor(const wxArrayString& choices) { m_choices = choices; }
    wxGridCellEditor* Clone() const override { return new CChoiceIndexEditor(m_choices); }
};

/// Draws the entry that the cell's index value chooses, with a drop-down button at the right so
/// that the cell reads as a list to open. (The wxWidgets enum renderer shows the index itself
/// unless the grid's table stores numbers.)
class CChoiceIndexRenderer : public wxGridCellStringRenderer {
public:
    explicit CChoiceIndexRenderer(const wxArrayString& choices) : m_choices(choices) {}
    wxGridCellRenderer* Clone() const override { return new CChoiceIndexRenderer(m_choices); }
    const wxArrayString& GetChoices() const { return m_choices; }

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override {
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        const int button = std::min(rect.height, ButtonWidth(grid));
        wxRect text = rect;
        text.width = std::max(0, rect.width - button);
        SetTextColoursAndFont(grid, attr, dc, isSelected);
        int hAlign = wxALIGN_LEFT, vAlign = wxALIGN_CENTRE;
        attr.GetAlignment(&hAlign, &vAlign);
        grid.DrawTextRectangle(dc, Text(grid, row, col), text.Deflate(2, 0), hAlign, vAlign);
        const wxRect arrow(rect.GetRight() - button + 1, rect.y, button, rect.height);
        wxRendererNative::Get().DrawComboBoxDropButton(&grid, dc, arrow);
    }

    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override {
        wxSize size = DoGetBestSize(attr, dc, Text(grid, row, col));
        size.x += ButtonWidth(grid) + 4;
        return size;
    }

private:
    static int ButtonWidth(wxGrid& grid) { return grid.FromDIP(18); }

    wxString Text(const wxGrid& grid, int row, int col) const {
        const wxString value = grid.GetCellValue(row, col);
        long index = -1;
        if (value.ToLong(&index) && index >= 0 && size_t(index) < m_choices.size())
            return m_choices[size_t(index)];
        return wxString();
    }

    wxArrayString m_choices;
};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CSelectionGrid, wxGrid);

CSelectionGrid::CSelectionGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name) {
    Init();
    Create(parent, id, pos, size, style, name);
}

bool CSelectionGrid::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                            long style, const wxString& name) {
    return wxGrid::Create(parent, id, pos, size, style, name);
}

void CSelectionGrid::Init() {
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &CSelectionGrid::OnCellLeftClick, this);
    // The second click of two quick ones arrives as a double click; a check box takes it as a
    // click.
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &CSelectionGrid::OnCellLeftClick, this);
    Bind(wxEVT_KEY_DOWN, &CSelectionGrid::OnKeyDown, this);
    Bind(wxEVT_GRID_SELECT_CELL, &CSelectionGrid::OnSelectCell, this);
}

void CSelectionGrid::SetUp(int columns) {
    if (!GetTable()) CreateGrid(0, columns);
    ResetRows(0);
    if (GetNumberCols() < columns) AppendCols(columns - GetNumberCols());
    if (GetNumberCols() > columns) DeleteCols(columns, GetNumberCols() - columns);
    SetRowLabelSize(0);
    DisableDragRowSize();
    VqSetGridKeyboard(this);
    SetSelectionMode(wxGridSelectNone);
    wxGridCellAttr* header = new wxGridCellAttr;
    header->SetReadOnly();
    header->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    header->SetRenderer(new wxGridCellAutoWrapStringRenderer);
    header->SetFont(GetDefaultCellFont().Bold());
    header->SetAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    SetColAttr(0, header);
    for (int col = 1; col < columns; ++col) {
        wxGridCellAttr* cells = new wxGridCellAttr;
        cells->SetReadOnly();
        SetColAttr(col, cells);
    }
}

void CSelectionGrid::ResetRows(int rows) {
    if (GetNumberRows() > 0) DeleteRows(0, GetNumberRows());
    m_itemData.clear();
    if (rows > 0) AppendRows(rows);
}

void CSelectionGrid::PlaceCursorOnFirstChoice() {
    if (GetNumberRows() == 0 || GetNumberCols() < 2) return;
    for (int row = 0; row < GetNumberRows(); ++row)
        if (IsChoiceCell(row, 1) || IsCheckBoxCell(row, 1)) {
            SetGridCursor(row, 1);
            return;
        }
    SetGridCursor(0, 1);
}

void CSelectionGrid::SetRowHeader(int row, const wxString& text) {
    SetCellValue(row, 0, text);
}

void CSelectionGrid::SetCheckBoxCell(int row, int col, bool ticked) {
    ForgetCachedAttr();
    SetCellRenderer(row, col, new wxGridCellBoolRenderer);
    SetCellAlignment(row, col, wxALIGN_CENTRE, wxALIGN_CENTRE);
    SetReadOnly(row, col, true);  // toggled by the click handler, not by an editor
    SetCellValue(row, col, ticked ? "1" : "0");
}

bool CSelectionGrid::IsCheckBoxCell(int row, int col) const {
    const wxGridCellRendererPtr renderer(GetCellRenderer(row, col));
    return dynamic_cast<wxGridCellBoolRenderer*>(renderer.get()) != nullptr;
}

bool CSelectionGrid::IsCellTicked(int row, int col) const {
    return GetCellInt(row, col) != 0;
}

void CSelectionGrid::SetChoiceCell(int row, int col, const wxArrayString& choices, int index) {
    ForgetCachedAttr();
    SetCellRenderer(row, col, new CChoiceIndexRenderer(choices));
    SetCellEditor(row, col, new CChoiceIndexEditor(choices));
    SetCellAlignment(row, col, wxALIGN_LEFT, wxALIGN_CENTRE);
    SetCellBackgroundColour(row, col, GetDefaultCellBackgroundColour());
    SetCellTextColour(row, col, GetDefaultCellTextColour());
    SetReadOnly(row, col, false);
    SetCellValue(row, col, wxString::Format("%d", index));
}

bool CSelectionGrid::IsChoiceCell(int row, int col) const {
    const wxGridCellRendererPtr renderer(GetCellRenderer(row, col));
    return dynamic_cast<CChoiceIndexRenderer*>(renderer.get()) != nullptr;
}

wxArrayString CSelectionGrid::GetChoices(int row, int col) const {
    const wxGridCellRendererPtr renderer(GetCellRenderer(row, col));
    if (auto* choice = dynamic_cast<CChoiceIndexRenderer*>(renderer.get()))
        return choice->GetChoices();
    return wxArrayString();
}

int CSelectionGrid::GetCellInt(int row, int col) const {
    long value = 0;
    return GetCellValue(row, col).ToLong(&value) ? int(value) : 0;
}

void CSelectionGrid::SetChoiceIndex(int row, int col, int index) {
    SetCellValue(row, col, wxString::Format("%d", index));
}

void CSelectionGrid::SetNoValidItemsCell(int row, int col) {
    ForgetCachedAttr();
    SetCellRenderer(row, col, new wxGridCellStringRenderer);
    SetCellEditor(row, col, new wxGridCellTextEditor);
    SetReadOnly(row, col, true);
    // Red, its text in black or white, whichever reads on it whatever the theme's text colour.
    const wxColour red(255, 0, 0);
    SetCellBackgroundColour(row, col, red);
    SetCellTextColour(row, col, VqTextColourOn(red));
    SetCellAlignment(row, col, wxALIGN_LEFT, wxALIGN_CENTRE);
    SetCellValue(row, col, VqUiLoadString(IDS_NO_VALID_ITEMS));
}

void CSelectionGrid::ForgetCachedAttr() {
    // wxGrid keeps the attribute it last looked up for drawing or reading (which may be the
    // column's) and hands that one out to the cell setters; changes would land on it instead of
    // on the cell's own attribute.
    ClearAttrCache();
}

void CSelectionGrid::SetCellItemData(int row, int col, UINT data) {
    m_itemData[{row, col}] = data;
}

UINT CSelectionGrid::GetCellItemData(int row, int col) const {
    const auto found = m_itemData.find({row, col});
    return found == m_itemData.end() ? 0 : found->second;
}

void CSelectionGrid::OnCheckBoxClicked(int, int) {}

void CSelectionGrid::NotifyTarget(int row, int col) {
    if (m_target) m_target->OnGridChoiceChanged(this, row, col);
}

void CSelectionGrid::Toggle(int row, int col) {
    SetCellValue(row, col, IsCellTicked(row, col) ? "0" : "1");
    OnCheckBoxClicked(row, col);
}

void CSelectionGrid::OnCellLeftClick(wxGridEvent& event) {
    const int row = event.GetRow();
    const int col = event.GetCol();
    if (IsCheckBoxCell(row, col)) {
        SetGridCursor(row, col);
        Toggle(row, col);
        return;
    }
    if (IsChoiceCell(row, col)) {
        // One click opens the list, as a drop-down list outside a grid does.
        SetGridCursor(row, col);
        CallAfter([this, row, col] {
            if (GetGridCursorRow() == row && GetGridCursorCol() == col && CanEnableCellControl())
                EnableCellEditControl();
        });
        return;
    }
    event.Skip();
}

void CSelectionGrid::OnSelectCell(wxGridEvent& event) {
    if (event.GetCol() == 0 && GetNumberCols() > 1)
        event.Veto();
    else
        event.Skip();
}

void CSelectionGrid::OnKeyDown(wxKeyEvent& event) {
    const int row = GetGridCursorRow();
    const int col = GetGridCursorCol();
    if (event.GetKeyCode() == WXK_SPACE && row >= 0 && col >= 0 && IsCheckBoxCell(row, col)) {
        Toggle(row, col);
        return;
    }
    event.Skip();
}
