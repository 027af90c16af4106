// CRowTipListCtrl: the row under the pointer is found among the rows in view; a kept row is
// scrolled into view again whenever the control's size changes.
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

void CRowTipListCtrl::KeepRowVisible(long row) {
    m_keptRow = row;
    if (!m_followingSize) {
        m_followingSize = true;
        Bind(wxEVT_SIZE, &CRowTipListCtrl::OnSize, this);
        // The rows are drawn, scrolled and clicked in a child window of the report list.
        for (wxWindow* child : GetChildren()) {
            child->Bind(wxEVT_LEFT_DOWN, &CRowTipListCtrl::OnUserMoves, this);
            child->Bind(wxEVT_MOUSEWHEEL, &CRowTipListCtrl::OnUserMoves, this);
            child->Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CRowTipListCtrl::OnUserMoves, this);
            child->Bind(wxEVT_SCROLLWIN_LINEUP, &CRowTipListCtrl::OnUserMoves, this);
            child->Bind(wxEVT_SCROLLWIN_LINEDOWN, &CRowTipListCtrl::OnUserMoves, this);
            child->Bind(wxEVT_SCROLLWIN_PAGEUP, &CRowTipListCtrl::OnUserMoves, this);
            child->Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CRowTipListCtrl::OnUserMoves, this);
        }
    }
    ScrollToKeptRow();
}

void CRowTipListCtrl::ScrollToKeptRow() {
    if (m_keptRow >= 0 && m_keptRow < GetItemCount()) EnsureVisible(m_keptRow);
}

void CRowTipListCtrl::OnSize(wxSizeEvent& event) {
    event.Skip();
    // The list lays out its rows in its own size handler: scroll once that has run.
    if (m_keptRow >= 0) CallAfter(&CRowTipListCtrl::ScrollToKeptRow);
}

void CRowTipListCtrl::OnUserMoves(wxEvent& event) {
    event.Skip();
    m_keptRow = -1;
}
