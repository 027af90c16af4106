// One file's messages in a dialog of the demo's own.
#include "MessagesDialog.h"

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "DemoLook.h"
#include "DemoTexts.h"

namespace {

/// The grid's columns as the buffer makes them.
enum { COL_FOUND = 2 };
/// The space around the grid and the button.
constexpr int kMargin = 10;

}  // namespace

CMessagesDialog::CMessagesDialog(wxWindow* parent, const wxString& fileName,
                                 CValidationMessageBuffer& messages)
    : wxDialog(parent, wxID_ANY, wxString::Format(DemoT(DemoText::MessagesTitle), fileName),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    m_grid = new wxGrid(this, wxID_ANY);
    m_grid->CreateGrid(0, 2);
    messages.SetupGridCtrl(m_grid);
    if (m_grid->GetNumberCols() > COL_FOUND) m_foundWidth = m_grid->GetColSize(COL_FOUND);
    DemoWrapMessageColumns(m_grid);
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
    DemoFitMessageColumns(m_grid, m_foundWidth);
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
        DemoFitMessageColumns(m_grid, m_foundWidth);
    });
}
