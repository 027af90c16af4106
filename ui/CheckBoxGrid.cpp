// CCheckBoxGrid: check-box clicks go to the notify target.
#include "ui/CheckBoxGrid.h"

wxIMPLEMENT_DYNAMIC_CLASS(CCheckBoxGrid, CSelectionGrid);

void CCheckBoxGrid::OnCheckBoxClicked(int row, int col) {
    NotifyTarget(row, col);
}
