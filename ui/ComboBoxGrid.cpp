// CComboBoxGrid: changed drop-down entries go to the notify target.
#include "ui/ComboBoxGrid.h"

wxIMPLEMENT_DYNAMIC_CLASS(CComboBoxGrid, CSelectionGrid);

void CComboBoxGrid::OnChoiceEdited(int row, int col) {
    NotifyTarget(row, col);
}
