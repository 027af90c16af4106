// CCheckBoxGrid: a selection grid that reports every click on a check box.
#pragma once

#include "ui/SelectionGrid.h"

/// The grid of the "Select Item" page. A click on a check-box cell toggles it and tells the
/// notify target, which re-validates the choice; changes of drop-down cells are not reported.
class CCheckBoxGrid : public CSelectionGrid {
public:
    CCheckBoxGrid() = default;
    CCheckBoxGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize)
        : CSelectionGrid(parent, id, pos, size) {}

protected:
    void OnCheckBoxClicked(int row, int col) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CCheckBoxGrid);
};
