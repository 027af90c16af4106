// The virtual file list: texts and icons come from the rows when the control draws them.
#include "project/HulmFileListCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHulmFileListCtrl, CRowTipListCtrl);

void CHulmFileListCtrl::SetRows(const CHulmFileList* rows) {
    // The rows are not owned and must stay alive while the control draws from them.
    m_rows = rows;
    EnableRowTips();
}

wxString CHulmFileListCtrl::GetRowTip(long row) const {
    return m_rows ? VqToWxText(m_rows->GetRowPath(int(row))) : wxString();
}

void CHulmFileListCtrl::RefreshRows() {
    // The tip is reset before the row count changes, since a row number may now name another file.
    ResetRowTip();
    SetItemCount(m_rows ? m_rows->GetCount() : 0);
    Refresh();
}

wxString CHulmFileListCtrl::OnGetItemText(long item, long column) const {
    // With no rows, or an item or column out of range, the control gets an empty text instead of a
    // row access.
    if (!m_rows || item < 0 || item >= m_rows->GetCount() || column < 0 ||
        column >= HULM_COLUMN_COUNT)
        return wxString();
    return VqToWxText(m_rows->GetRow(int(item)).texts[column]);
}

int CHulmFileListCtrl::OnGetItemImage(long item) const {
    return OnGetItemColumnImage(item, HULM_COLUMN_NAME);
}

int CHulmFileListCtrl::OnGetItemColumnImage(long item, long column) const {
    // Only the name column carries an icon; -1 shows none.
    if (!m_rows || column != HULM_COLUMN_NAME || item < 0 || item >= m_rows->GetCount()) return -1;
    return m_rows->GetRow(int(item)).image;
}
