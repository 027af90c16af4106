// CInfoPage: the "Item Info." page, what the selected file says about each of its items.
#pragma once

#include <wx/grid.h>

#include "core/pexa/pexa.h"
#include "ui/SelectorPage.h"

class CItemInfoTable;

/// The number of dynamic items of the selected file and a read-only grid with one row per item:
/// name, type, unit (the user's unit when the values are converted), dimensions, value range,
/// data type, point counts and cell sizes per axis ("-" where not available).
class CInfoPage : public CSelectorPage {
public:
    enum { IDD = 6603, IDC_TOTAL = 1006, IDC_GRID = 1007 };

    explicit CInfoPage(CVqFileSelectorDlg* owner = nullptr);

    /// Shows the file (or none). Nothing happens before the page is first shown.
    void UpdatePage(VilkHeader* header);
    /// The file is still being read: "still reading…" in place of the count, no rows.
    void ShowReading() override;
    /// The item grid; null before the page is first shown.
    wxGrid* GetGrid() const { return m_grid; }

protected:
    BOOL OnInitDialog() override;

private:
    wxGrid* m_grid = nullptr;
    CItemInfoTable* m_table = nullptr;
};
