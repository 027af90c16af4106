// One file's messages in a dialog of the demo's own.
#include "MessagesDialog.h"

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "DemoTexts.h"

namespace {

/// The grid's columns as the buffer makes them.
enum { COL_STATUS, COL_TEXT, COL_FOUND };
/// The space around the grid and the button.
constexpr int kMargin = 10;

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

CMessagesDialog::CMessagesDialog(wxWindow* parent, const wxString& fileName,
                                 CValidationMessageBuffer& messages)
    : wxDialog(parent, wxID_ANY, wxString::Format(DemoT(DemoText::MessagesTitle), fileName),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    m_grid = new wxGrid(this, wxID_ANY);
    m_grid->CreateGrid(0, 2);
    messages.SetupGridCtrl(m_grid);
    if (m_grid->GetNumberCols() > COL_FOUND) m_foundWidth = m_grid->GetColSize(COL_FOUND);
    m_grid->SetDefaultCellOverflow(false);
    for (int col = COL_TEXT; col < m_grid->GetNumberCols(); ++col) {
        auto* wrap = new wxGridCellAttr;
        wrap->SetRenderer(new WrappingRenderer);
        m_grid->SetColAttr(col, wrap);
    }
    m_ok = new wxButton(this, wxID_OK);

    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(m_ok);
    buttons->Realize();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, kMargin);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kMargin);
    SetSizer(sizer);

    // Wide enough for the columns, high enough for every row once the texts wrap at that width,
    // within most of the screen; smaller than that the grid scrolls.
    const wxRect screen = wxDisplay(parent ? wxDisplay::GetFromWindow(parent) : 0).GetClientArea();
    const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const int chromeX = scrollbar + 4 + 2 * kMargin;
    const int chromeY = 4 + 3 * kMargin + m_ok->GetBestSize().y;
    int columns = m_grid->GetRowLabelSize();
    for (int col = 0; col < m_grid->GetNumberCols(); ++col) columns += m_grid->GetColSize(col);
    const int width = std::clamp(columns + chromeX, 560, std::max(560, screen.width * 3 / 4));
    SetMinSize(wxSize(420, 260));
    SetClientSize(width, 300);
    Layout();
    FillWidth();
    int rows = m_grid->GetColLabelSize();
    for (int row = 0; row < m_grid->GetNumberRows(); ++row) rows += m_grid->GetRowSize(row);
    SetClientSize(width, std::clamp(rows + chromeY, 300, std::max(300, screen.height * 4 / 5)));
    CentreOnParent();

    // OK answers Enter; Escape closes the dialog as OK does, there being nothing to cancel.
    m_ok->SetDefault();
    m_ok->SetFocus();
    SetEscapeId(wxID_OK);
    // Tab and Shift+Tab leave the table for the button wherever its cursor stands (the arrow
    // keys move the cursor): the keyboard is never held in the grid.
    m_grid->Bind(wxEVT_GRID_TABBING, [this](wxGridEvent& event) {
        m_grid->Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                           : wxNavigationKeyEvent::IsForward);
    });
    m_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        FillWidth();
    });
}

void CMessagesDialog::FillWidth() {
    if (m_grid->GetNumberCols() <= COL_TEXT) return;
    const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_grid);
    const int width = m_grid->GetClientSize().GetWidth() - m_grid->GetRowLabelSize() -
                      m_grid->GetColSize(COL_STATUS) - scrollbar;
    const int found = std::min(m_foundWidth, width / 3);
    if (m_grid->GetNumberCols() > COL_FOUND) m_grid->SetColSize(COL_FOUND, found);
    m_grid->SetColSize(COL_TEXT, std::max(width - found, 80));
    // Each row as high as its wrapped texts, never lower than a row of the status marks.
    m_grid->AutoSizeRows(false);
    for (int row = 0; row < m_grid->GetNumberRows(); ++row)
        if (m_grid->GetRowSize(row) < m_grid->GetDefaultRowSize())
            m_grid->SetRowSize(row, m_grid->GetDefaultRowSize());
    m_grid->ForceRefresh();
}
