// CItemInfoTable: the grid table of the "Item Info." page, one row per dynamic item of a file.
#pragma once

#include <wx/grid.h>

#include <array>
#include <vector>

#include "core/pexa/pexa.h"

/// What the selected file says about each of its dynamic items. The table reads the file once
/// when it is given one and keeps the texts: the file is closed and replaced while the grid may
/// still repaint (a message box during a refresh runs the event loop).
class CItemInfoTable : public wxGridTableBase {
public:
    enum Column {
        COL_NAME,
        COL_TYPE,
        COL_UNIT,
        COL_DIMENSIONS,
        COL_MINIMUM,
        COL_MAXIMUM,
        COL_DATA_TYPE,
        COL_X_POINTS,
        COL_Y_POINTS,
        COL_Z_POINTS,
        COL_F_POINTS,
        COL_X_CELL_SIZE,
        COL_Y_CELL_SIZE,
        COL_Z_CELL_SIZE,
        COL_F_CELL_SIZE,
        COL_COUNT
    };

    CItemInfoTable();
    ~CItemInfoTable() override;

    /// Reads every dynamic item of the file; no header gives no rows. The grid is told about
    /// the new row count.
    void SetFile(VilkHeader* header);

    int GetNumberRows() override { return int(m_rows.size()); }
    int GetNumberCols() override { return COL_COUNT; }
    wxString GetValue(int row, int col) override;
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int col) override;
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

private:
    using Row = std::array<wxString, COL_COUNT>;
    static Row ReadItem(absItemS* item);

    std::vector<Row> m_rows;
    std::array<wxGridCellAttr*, COL_COUNT> m_attrs{};
};
