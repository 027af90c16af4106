// The virtual file list: texts and icons come from the rows when the control draws them.
#include "project/HulmFileListCtrl.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CHulmFileListCtrl, wxListCtrl);

wxString VqToWxText(const CString& text) {
    wxString converted = wxString::FromUTF8(text.GetString());
    if (converted.empty() && !text.IsEmpty())
        converted =
            wxString(text.GetString(), wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_OCTAL));
    return converted;
}

void CHulmFileListCtrl::SetRows(const CHulmFileList* rows) {
    m_rows = rows;
    // The rows are drawn by a child window of the control, which gets the mouse.
    for (wxWindow* child : GetChildren())
        child->Bind(wxEVT_MOTION, &CHulmFileListCtrl::OnMouseMove, this);
}

void CHulmFileListCtrl::OnMouseMove(wxMouseEvent& event) {
    event.Skip();
    wxWindow* child = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!child || !m_rows) return;
    // Rows are found by their rectangles (this control's coordinates) among those in view.
    const wxPoint point = ScreenToClient(child->ClientToScreen(event.GetPosition()));
    long shown = -1;
    const long last = std::min<long>(GetItemCount(), GetTopItem() + GetCountPerPage() + 2);
    for (long row = std::max(0L, GetTopItem()); row < last && shown < 0; ++row) {
        wxRect rect;
        if (GetItemRect(row, rect) && rect.Contains(point)) shown = row;
    }
    if (shown == m_tipRow) return;
    m_tipRow = shown;
    if (shown < 0) {
        child->UnsetToolTip();
    } else {
        child->SetToolTip(VqToWxText(m_rows->GetRowPath(int(shown))));
    }
}

void CHulmFileListCtrl::RefreshRows() {
    m_tipRow = -1;
    SetItemCount(m_rows ? m_rows->GetCount() : 0);
    Refresh();
}

wxString CHulmFileListCtrl::OnGetItemText(long item, long column) const {
    if (!m_rows || item < 0 || item >= m_rows->GetCount() || column < 0 ||
        column >= HULM_COLUMN_COUNT)
        return wxString();
    return VqToWxText(m_rows->GetRow(int(item)).texts[column]);
}

int CHulmFileListCtrl::OnGetItemImage(long item) const {
    return OnGetItemColumnImage(item, HULM_COLUMN_NAME);
}

int CHulmFileListCtrl::OnGetItemColumnImage(long item, long column) const {
    if (!m_rows || column != HULM_COLUMN_NAME || item < 0 || item >= m_rows->GetCount()) return -1;
    return m_rows->GetRow(int(item)).image;
}
