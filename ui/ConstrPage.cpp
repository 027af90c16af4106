// CConstrPage: the validation grid of the selector sheet.
#include "ui/ConstrPage.h"

#include <algorithm>

#include "selector/VqFileSelectorDlg.h"
#include "ui/GridSupport.h"

CConstrPage::CConstrPage(CVqFileSelectorDlg* owner) : CSelectorPage(owner, IDD) {}

BOOL CConstrPage::OnInitDialog() {
    m_grid = wxDynamicCast(GetControl(IDC_GRID), wxGrid);
    if (!m_grid) return TRUE;
    m_grid->CreateGrid(2, 2);
    VqSetMessageGridLabels(m_grid);
    VqApplyUserGridFont(m_grid);
    VqSetGridKeyboard(m_grid);
    m_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        FitTextColumn();
    });
    if (IsOwnerReading())
        ShowReading();
    else if (m_pOwner)
        ShowValidationMessages(m_pOwner->GetValidMessBuffer());
    return TRUE;
}

void CConstrPage::ShowReading() {
    CValidationMessageBuffer reading;
    reading.AddHeader(CString(ReadingText().utf8_str().data()));
    ShowValidationMessages(&reading);
}

void CConstrPage::ShowValidationMessages(CValidationMessageBuffer* buffer) {
    if (!IsInitialised() || !m_grid || !buffer) return;
    buffer->SetupGridCtrl(m_grid);
    m_textWidth = m_grid->GetColSize(kMessageTextCol);
    FitTextColumn();
}

void CConstrPage::FitTextColumn() {
    if (!m_grid || m_grid->GetNumberCols() <= kMessageTextCol) return;
    int rest = m_grid->GetClientSize().x - m_grid->GetColSize(kMessageStatusCol);
    if (m_grid->GetNumberCols() > kMessageFoundCol) rest -= m_grid->GetColSize(kMessageFoundCol);
    const int width = std::max(m_textWidth, rest);
    if (width != m_grid->GetColSize(kMessageTextCol)) m_grid->SetColSize(kMessageTextCol, width);
}
