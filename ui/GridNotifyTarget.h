// CGridNotifyTarget: what a selection grid tells its owner when the user changed a choice.
#pragma once

class wxGrid;

/// Receives the user's changes of a choice in a selection grid (a ticked check box, an entry
/// chosen in a drop-down list). Changes made by the program are not reported.
class CGridNotifyTarget {
public:
    virtual ~CGridNotifyTarget() = default;
    /// The user changed cell (`row`, `col`) of `grid`.
    virtual void OnGridChoiceChanged(wxGrid* grid, int row, int col) = 0;
};
