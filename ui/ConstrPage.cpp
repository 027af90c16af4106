// CConstrPage: the validation grid of the selector sheet.
#include "ui/ConstrPage.h"

#include <algorithm>

#include "selector/VqFileSelectorDlg.h"
#include "ui/SetupGridCtrl.h"

CConstrPage::CConstrPage(CVqFileSelectorDlg* owner) : CSelectorPage(owner, IDD) {}

BOOL CConstrPage::OnInitDialog() {
    m_grid = wxDynamicCast(GetControl(IDC_GRID), wxGrid);
    if (!m_grid) return TRUE;
    m_grid->CreateGrid(2, 3);
    VqSetMessageGridLabels(m_grid);
    VqApplyUserGridFont(m_grid);
    VqSetGridKeyboard(m_grid);
    m_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        FitTextColumn();
    });
    if (m_pOwner) ShowValidationMessages(m_pOwner->GetValidMessBuffer());
    return TRUE;
}

void CConstrPage::ShowValidationMessages(CValidationMessageBuffer* buffer) {
    if (!IsInitialised() || !m_grid || !buffer) return;
    SetupGridCtrl(*buffer, m_grid);
    m_textWidth = m_grid->GetColSize(1);
    FitTextColumn();
}

void CConstrPage::FitTextColumn() {
    if (!m_grid || m_grid->GetNumberCols() < 2) return;
    int rest = m_grid->GetClientSize().x - m_grid->GetColSize(0);
    if (m_grid->GetNumberCols() > 2) rest -= m_grid->GetColSize(2);
    const int width = std::max(m_textWidth, rest);
    if (width != m_grid->GetColSize(1)) m_grid->SetColSize(1, width);
}
