// CInfoPage: the item count and the item grid of the selected file.
#include "ui/InfoPage.h"

#include "selector/VqFileSelectorDlg.h"
#include "ui/GridSupport.h"
#include "ui/ItemInfoTable.h"

CInfoPage::CInfoPage(CVqFileSelectorDlg* owner) : CSelectorPage(owner, IDD) {}

BOOL CInfoPage::OnInitDialog() {
    // Without a grid control the page stays empty: m_grid stays null and UpdatePage then does
    // nothing.
    m_grid = wxDynamicCast(GetControl(IDC_GRID), wxGrid);
    if (!m_grid) return TRUE;
    VqApplyUserGridFont(m_grid);
    m_table = new CItemInfoTable;
    // The grid owns the table (true) and deletes it; the page keeps only a pointer to feed it.
    m_grid->SetTable(m_table, true);
    m_grid->EnableEditing(false);
    VqSetGridKeyboard(m_grid);
    m_grid->DisableDragRowSize();
    m_grid->SetColLabelSize(wxGRID_AUTOSIZE);
    m_grid->SetRowLabelSize(wxGRID_AUTOSIZE);
    // A file still being read gets the reading text and no rows; otherwise the owner's current
    // file is shown.
    if (IsOwnerReading())
        ShowReading();
    else if (m_pOwner)
        UpdatePage(m_pOwner->GetVilkFile());
    return TRUE;
}

void CInfoPage::ShowReading() {
    UpdatePage(nullptr);
    if (IsInitialised() && m_grid) SetControlText(IDC_TOTAL, ReadingText());
}

void CInfoPage::UpdatePage(VilkHeader* header) {
    if (!IsInitialised() || !m_grid) return;
    wxGridUpdateLocker lock(m_grid);
    SetControlText(IDC_TOTAL, header ? wxString::Format("%d", vilkGetNoOfItems(header)) : "");
    m_table->SetFile(header);
    // Columns fit the new texts without making those widths their minimum; the row labels widen
    // for the new row count.
    m_grid->AutoSizeColumns(false);
    m_grid->SetRowLabelSize(wxGRID_AUTOSIZE);
    m_grid->ForceRefresh();
}
