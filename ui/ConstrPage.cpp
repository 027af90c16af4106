// CConstrPage: the validation grid of the selector sheet.
#include "ui/ConstrPage.h"

#include "selector/VqFileSelectorDlg.h"
#include "ui/GridSupport.h"

CConstrPage::CConstrPage(CVqFileSelectorDlg* owner) : CSelectorPage(owner, IDD) {}

// Sets up the message grid once the page is built, then fills it: a reading row while the owner is
// still reading the file, else the owner's current buffer.
BOOL CConstrPage::OnInitDialog() {
    m_grid = wxDynamicCast(GetControl(IDC_GRID), wxGrid);
    if (!m_grid) return TRUE;
    m_grid->CreateGrid(2, 2);
    VqSetMessageGridLabels(m_grid);
    VqApplyUserGridFont(m_grid);
    VqSetGridKeyboard(m_grid);
    VqKeepMessageColumnsFitted(m_grid);
    if (IsOwnerReading())
        ShowReading();
    else if (m_pOwner)
        ShowValidationMessages(m_pOwner->GetValidMessBuffer());
    return TRUE;
}

void CConstrPage::ShowReading() {
    CValidationMessageBuffer reading;
    // A buffer holding only a header with the reading text, so the grid shows it the same way as
    // real messages.
    reading.AddHeader(CString(ReadingText().utf8_str().data()));
    ShowValidationMessages(&reading);
}

void CConstrPage::ShowValidationMessages(CValidationMessageBuffer* buffer) {
    if (!IsInitialised() || !m_grid || !buffer) return;
    buffer->SetupGridCtrl(m_grid);
    // Refitted after every fill, since each buffer brings its own texts.
    VqFitMessageColumns(m_grid);
}
