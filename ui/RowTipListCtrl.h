// CRowTipListCtrl: a report list that shows a tip for the row under the mouse pointer.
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

protected:
    /// The tip of `row`; empty shows none.
    virtual wxString GetRowTip(long row) const;

private:
    void OnMouseMove(wxMouseEvent& event);

    long m_tipRow = -1;
    wxDECLARE_DYNAMIC_CLASS(CRowTipListCtrl);
};
