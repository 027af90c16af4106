// CComboBoxGrid: a selection grid of drop-down cells that reports every changed entry.
#pragma once

#include "ui/SelectionGrid.h"

/// One row per item request: the request's description in column 0 and, in column 1, a
/// drop-down list of the items that satisfy it ("Don't use" first for an optional request) or
/// "No valid items" on red. When the user has chosen another entry, the notify target is told.
class CComboBoxGrid : public CSelectionGrid {
public:
    CComboBoxGrid() = default;
    CComboBoxGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize)
        : CSelectionGrid(parent, id, pos, size) {}

protected:
    void OnChoiceEdited(int row, int col) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CComboBoxGrid);
};
