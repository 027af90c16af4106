// The virtual file list: texts, images and tips come from the rows when the control asks.
#include "ui/VilkFileListCtrl.h"

#include "ui/UiResources.h"
#include "ui/WxText.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVilkFileListCtrl, CRowTipListCtrl);

wxString VqRefusalReason(const CVilkFileRow& row) {
    // A refused row with no buffer, or with no failed message, falls back to the general text from
    // template 6759's language table.
    if (row.valid) return wxString();
    const CString failed = row.buffer ? VqFirstFailedMessage(*row.buffer) : CString();
    if (!failed.IsEmpty()) return VqToWxText(failed);
    return VqUiDialogText(6759, "@Refused", "The application does not accept this file.");
}

void CVilkFileListCtrl::SetRows(const CVilkFileRows* rows) {
    m_rows = rows;
    // Row tips are switched on only once there are rows; null rows give a count of zero.
    if (rows) EnableRowTips();
    RefreshRows();
}

void CVilkFileListCtrl::RefreshRows() {
    // The tip is reset before the count changes, since the row it belongs to may be gone.
    ResetRowTip();
    SetItemCount(m_rows ? m_rows->GetCount() : 0);
    Refresh();
}

wxString CVilkFileListCtrl::OnGetItemText(long item, long column) const {
    // Out-of-range rows or columns give an empty text instead of indexing past the arrays.
    if (!_HasRow(item) || column < 0 || column >= VILK_COLUMN_COUNT) return wxString();
    return VqToWxText(m_rows->GetRow(int(item)).texts[column]);
}

int CVilkFileListCtrl::OnGetItemImage(long item) const {
    return OnGetItemColumnImage(item, VILK_COLUMN_NAME);
}

int CVilkFileListCtrl::OnGetItemColumnImage(long item, long column) const {
    // Only the name column carries an image; -1 tells the list to draw none.
    if (!_HasRow(item) || column != VILK_COLUMN_NAME) return -1;
    return m_rows->GetRow(int(item)).image;
}

wxString CVilkFileListCtrl::GetRowTip(long row) const {
    if (!_HasRow(row)) return wxString();
    const CVilkFileRow& file = m_rows->GetRow(int(row));
    return file.valid ? VqToWxText(file.path) : VqRefusalReason(file);
}
