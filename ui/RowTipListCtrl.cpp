// CRowTipListCtrl: the row under the pointer is found among the rows in view.
#include "ui/RowTipListCtrl.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CRowTipListCtrl, wxListCtrl);

void CRowTipListCtrl::EnableRowTips() {
    for (wxWindow* child : GetChildren())
        child->Bind(wxEVT_MOTION, &CRowTipListCtrl::OnMouseMove, this);
}

wxString CRowTipListCtrl::GetRowTip(long) const {
    return wxString();
}

void CRowTipListCtrl::OnMouseMove(wxMouseEvent& event) {
    event.Skip();
    wxWindow* child = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!child) return;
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
    const wxString tip = shown < 0 ? wxString() : GetRowTip(shown);
    if (tip.empty())
        child->UnsetToolTip();
    else
        child->SetToolTip(tip);
}
