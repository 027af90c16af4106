// CSelectItemPage: the "Select Item" page, where the user chooses the file's items per request.
#pragma once

#include <wx/stattext.h>

#include <vector>

#include "core/pexa/pexa.h"
#include "platform/Arrays.h"
#include "ui/CheckBoxGrid.h"
#include "ui/GridNotifyTarget.h"
#include "ui/SelectorPage.h"

/// Shows the selected file's title and type and a grid of choices. In combo-box mode (the usual
/// one) the grid has one row per item request: the request's description, then a drop-down list
/// of the items that satisfy it ("Don't use" first for an optional request) or "No valid items"
/// on red. In check-box mode (the first request accepts any number of items) the grid has one row
/// per item that satisfies the first request, with a check box; every click re-validates.
class CSelectItemPage : public CSelectorPage, public CGridNotifyTarget {
public:
    enum { IDD = 6604, IDC_TITLE = 1003, IDC_FILE_TYPE = 1004, IDC_GRID = 1008 };

    explicit CSelectItemPage(CVqFileSelectorDlg* owner = nullptr);

    /// Fills the grid for the file (or none), restores the owner's preselected items into it and
    /// shows the file's title and type. Nothing happens before the page is first shown.
    void UpdatePage(VilkHeader* header);
    /// The file is still being read: "still reading…" in place of its type, the requests'
    /// rows (check-box mode: none) with nothing to choose yet.
    void ShowReading() override;
    /// The current choice: in combo-box mode one file item number per request (0xFFFFFFFF for
    /// "Don't use", 0 for a request without any matching item); in check-box mode the numbers of
    /// the ticked items in row order. Always 1.
    int GetSelectedItemNumbers(CUIntArray* items);
    /// The file item number the grid's current cell stands for: the item of its row in
    /// check-box mode, the chosen item of its request otherwise; 0 for none ("Don't use", no
    /// valid items, no cursor, the page not shown yet).
    int GetCurrentItemNumber() const;
    /// Shows the owner's preselected items (GetSelectedItems) in the grid. In combo-box mode a
    /// preselection of another size than the number of requests is reported in a message box
    /// and nothing is restored.
    void RestoreSelection(VilkHeader* header);
    /// Column widths from the grid's width (two fifths for the descriptions, the rest less 20
    /// pixels for the choices) and row heights fitted to the wrapped descriptions.
    void LayoutGrid();

    /// 1 when the page offers check boxes (fixed when the page is first shown).
    int IsCheckBoxMode() const { return m_bCheckBoxMode; }
    /// The grid; null before the page is first shown.
    CCheckBoxGrid* GetGrid() const { return m_grid; }

    /// A check box was clicked: the owner re-validates with the new choice.
    void OnGridChoiceChanged(wxGrid* grid, int row, int col) override;

protected:
    BOOL OnInitDialog() override;

private:
    void FillComboBoxGrid(VilkHeader* header);
    void FillCheckBoxGrid(VilkHeader* header);
    void OnGridSize(wxSizeEvent& event);
    /// Shows `problem` under the file type, or hides the line when it is empty.
    void ShowReadProblem(const CString& problem);

    /// Combo-box mode: per request, the file item numbers behind its choices.
    std::vector<CUIntArray> m_numbersLists;
    int m_bCheckBoxMode = 0;
    CCheckBoxGrid* m_grid = nullptr;
    /// Under the file type: why a file that is no Vilk file cannot be read; hidden otherwise.
    wxStaticText* m_readProblem = nullptr;
    int m_layoutWidth = -1;
};
