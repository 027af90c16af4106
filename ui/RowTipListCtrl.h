// CRowTipListCtrl: a report list that shows a tip for the row under the mouse pointer and keeps
// the row a dialog chose in view while the dialog is laid out.
#pragma once

#include <wx/listctrl.h>

/// A report list whose rows each have a tip text (a full path, the reason a file was refused),
/// shown while the mouse pointer rests on the row. wxListCtrl has tips for the whole control
/// only; the rows are drawn by a child window, which gets the pointer's moves.
class CRowTipListCtrl : public wxListCtrl {
public:
    CRowTipListCtrl() = default;

    /// Starts following the pointer; call once the control exists (after it was built from its
    /// template).
    void EnableRowTips();
    /// Forgets the tip shown, after the rows changed under the pointer.
    void ResetRowTip() { m_tipRow = -1; }
    /// Scrolls `row` into view, and again after each later change of the control's size until
    /// the user scrolls or clicks: a dialog chooses its row before it is shown and laid out,
    /// when the list does not yet know how many rows it shows. -1 stops following.
    void KeepRowVisible(long row);

protected:
    /// The tip of `row`; empty shows none.
    virtual wxString GetRowTip(long row) const;

private:
    void OnMouseMove(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnUserMoves(wxEvent& event);
    void ScrollToKeptRow();

    long m_tipRow = -1;
    long m_keptRow = -1;
    bool m_followingSize = false;
    wxDECLARE_DYNAMIC_CLASS(CRowTipListCtrl);
};
