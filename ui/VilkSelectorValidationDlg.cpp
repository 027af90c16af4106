// CVilkSelectorValidationDlg: validation messages in a grid with kept margins.
#include "ui/VilkSelectorValidationDlg.h"

#include <wx/display.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "ui/GridSupport.h"
#include "ui/UiResources.h"

wxIMPLEMENT_CLASS(CVilkSelectorValidationDlg, wxDialog);

CVilkSelectorValidationDlg::CVilkSelectorValidationDlg(wxWindow* parent) : m_parentWindow(parent) {}

CVilkSelectorValidationDlg::~CVilkSelectorValidationDlg() = default;

bool CVilkSelectorValidationDlg::Create() {
    if (GetHandle()) return false;
    {
        CVqComponentResourceScope scope;
        if (!VqUiLoadDialog(this, m_parentWindow, IDD)) return false;
    }
    if (!m_fileName.empty()) SetTitle(GetTitle() + wxString::FromUTF8(" \u2014 ") + m_fileName);
    Bind(wxEVT_SIZE, &CVilkSelectorValidationDlg::OnSize, this);
    OnInitDialog();
    // A drag of the grip lays the dialog out at once; wxGTK may deliver its size event later.
    m_frame.SetResizedHandler([this] { LayOut(); });
    m_frame.Attach();
    if (m_wrap) OpenLargeEnough();
    return true;
}

int CVilkSelectorValidationDlg::DoModal() {
    if (!GetHandle() && !Create()) return wxID_CANCEL;
    return ShowModal();
}

BOOL CVilkSelectorValidationDlg::OnInitDialog() {
    m_grid = wxDynamicCast(FindWindow(IDC_GRID), wxGrid);
    m_ok = XRCCTRL(*this, "wxID_OK", wxButton);
    if (m_grid) {
        if (m_grid->GetNumberRows() == 0 && m_grid->GetNumberCols() == 0) m_grid->CreateGrid(2, 2);
        VqApplyUserGridFont(m_grid);
        VqSetGridKeyboard(m_grid);
        // Without messages the grid still heads its columns as a grid of messages does, not
        // with the spreadsheet letters the toolkit would show.
        if (m_buffer)
            m_buffer->SetupGridCtrl(m_grid);
        else
            VqSetMessageGridLabels(m_grid);
        // The margin is the grid's distance from the left client edge as the template places it.
        // (Screen positions are unknown before the dialog is shown on GTK, and the window
        // manager's frame is not part of the client area the layout works in.)
        m_margin = m_grid->GetPosition().x;
    }
    if (m_ok) {
        m_ok->SetDefault();
        m_ok->SetFocus();  // the default control has the focus at first
    }
    m_laidOut = 1;
    return TRUE;
}

// Wide enough for long messages to need few wraps, high enough for a typical file's messages,
// within most of the screen; the texts wrap at the width of their columns.
void CVilkSelectorValidationDlg::OpenLargeEnough() {
    if (!m_grid || !m_ok) return;
    const wxRect screen =
        wxDisplay(m_parentWindow ? wxDisplay::GetFromWindow(m_parentWindow) : 0).GetClientArea();
    const wxSize chrome = GetSize() - GetClientSize();
    const int width = std::max(GetSize().x, std::min(screen.width * 3 / 4, 1000));
    SetSize(width, GetSize().y);
    LayOut();  // the columns fit the grid's new width, the rows their wrapped texts
    const int m = m_margin;
    int rows = m_grid->GetColLabelSize();
    for (int row = 0; row < m_grid->GetNumberRows(); ++row) rows += m_grid->GetRowSize(row);
    const int wanted = chrome.y + rows + 3 * m + m_ok->GetSize().y + 4;
    const int height = std::max(GetSize().y, std::min(wanted, screen.height * 4 / 5));
    SetSize(width, height);
    LayOut();
}

void CVilkSelectorValidationDlg::LayOut() {
    if (!m_laidOut || !m_grid || !m_ok) return;
    const wxSize client = GetClientSize();
    const wxSize button = m_ok->GetSize();
    const int m = m_margin;
    // The button sits one margin above the bottom edge and one margin below the grid, as the
    // template places it (a top at bottom - 2m would let a button taller than 2m hang out of
    // the dialog and open a gap of a whole button height under the grid).
    m_ok->SetSize(client.x / 2 - button.x / 2, client.y - m - button.y, button.x, button.y);
    m_ok->Refresh();
    m_grid->SetSize(m, m, client.x - 2 * m, client.y - 3 * m - button.y);
    VqFitMessageColumns(m_grid);
    Refresh(true);
}

void CVilkSelectorValidationDlg::OnSize(wxSizeEvent& event) {
    event.Skip();
    LayOut();
}
