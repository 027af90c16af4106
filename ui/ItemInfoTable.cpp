// CItemInfoTable: item name, type, unit, dimensions, value range, data type and grid per item.
#include "ui/ItemInfoTable.h"

#include <wx/settings.h>

#include "core/ItemGrid.h"
#include "core/StringIds.h"
#include "core/pexa/VilkAxisKind.h"
#include "core/rimo/rimo.h"
#include "ui/SelectorTexts.h"
#include "ui/UiResources.h"

namespace {

// Indexed by Column: the order of these headings must follow the enum.
const UINT kHeadings[CItemInfoTable::COL_COUNT] = {
    IDS_ITEM_NAME, IDS_ITEM_TYPE,   IDS_UNIT,        IDS_DIMENSIONS,  IDS_MINIMUM,
    IDS_MAXIMUM,   IDS_DATA_TYPE,   IDS_X_POINTS,    IDS_Y_POINTS,    IDS_Z_POINTS,
    IDS_F_POINTS,  IDS_X_CELL_SIZE, IDS_Y_CELL_SIZE, IDS_Z_CELL_SIZE, IDS_F_CELL_SIZE};

// Shown where the file gives no value for a cell.
const wxString kNotAvailable = "-";

wxString Text(const char* text) {
    return text ? wxString::FromUTF8(text) : wxString();
}

/// The unit shown for an item: the user's unit for its type when the values are converted.
wxString UnitText(absItemS* item, int itemType, const char* fileUnit) {
    int converted = 0;
    int userUnit = 0;
    const char* userUnitText = nullptr;
    // The user's unit is shown only when the conversion query succeeds (returns 0), reports
    // conversion with 1 and rimo has a user unit for the item type (nonzero); any other case falls
    // back to the file's unit.
    if (vilkGetItemUnitConversion(item, &converted, nullptr) == 0 && converted == 1 &&
        rimoGetItemUserUnit(itemType, &userUnit) != 0) {
        rimoGetUnitKey(userUnit, &userUnitText);
        return Text(userUnitText);
    }
    return Text(fileUnit);
}

}  // namespace

// One attribute per column, shared by all its rows: read-only on the button face, names, types,
// units and data types left-aligned, numbers right-aligned.
CItemInfoTable::CItemInfoTable() {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (int col = 0; col < COL_COUNT; ++col) {
        auto* attr = new wxGridCellAttr;
        attr->SetReadOnly();
        attr->SetBackgroundColour(face);
        const bool text =
            col == COL_NAME || col == COL_TYPE || col == COL_UNIT || col == COL_DATA_TYPE;
        attr->SetAlignment(text ? wxALIGN_LEFT : wxALIGN_RIGHT, wxALIGN_CENTRE);
        m_attrs[size_t(col)] = attr;
    }
}

CItemInfoTable::~CItemInfoTable() {
    // Releases the table's own reference; each GetAttr call hands the grid one more.
    for (wxGridCellAttr* attr : m_attrs) attr->DecRef();
}

CItemInfoTable::Row CItemInfoTable::ReadItem(absItemS* item) {
    Row row;
    int itemType = 0, dataType = 0;
    const char *typeText = nullptr, *name = nullptr, *unitText = nullptr;
    // If the item's info cannot be read, the row stays all empty strings.
    if (vilkGetItemInfo(item, &itemType, &typeText, &name, nullptr, &unitText, &dataType) != 0)
        return row;
    row[COL_NAME] = Text(name);
    row[COL_TYPE] = Text(typeText);
    row[COL_UNIT] = UnitText(item, itemType, unitText);
    row[COL_DIMENSIONS] = wxString::Format("%d", vilkGetItemDim(item));
    double minimum = 0.0, maximum = 0.0;
    // An item without statistics (no values, or only NaN) has no range to show.
    const bool stats = vilkGetItemStatsGlobal(item, &minimum, &maximum, nullptr) == 0;
    row[COL_MINIMUM] = stats ? wxString::Format("%g", minimum) : kNotAvailable;
    row[COL_MAXIMUM] = stats ? wxString::Format("%g", maximum) : kNotAvailable;
    row[COL_DATA_TYPE] = wxString::FromUTF8(GetDataTypeText(dataType).GetString());
    // Point counts of the grid's axes, cell sizes of an equidistant grid's; "n/a" elsewhere.
    const VqItemGrid grid = VqReadItemGrid(item);
    const bool equidistant = VilkIsEquidistant(grid.kind);
    // Axes 1 to 4 fill the X, Y, Z and F columns; an item with 2 axes, for example, gets X and Y
    // counts and "-" for Z and F.
    for (int axis = 1; axis <= 4; ++axis) {
        const bool has = grid.read && axis <= grid.axes;
        row[COL_X_POINTS + axis - 1] =
            has ? wxString::Format("%d", grid.counts[axis]) : kNotAvailable;
        row[COL_X_CELL_SIZE + axis - 1] = has && equidistant
                                              ? wxString::Format("%g", double(grid.intervals[axis]))
                                              : kNotAvailable;
    }
    return row;
}

void CItemInfoTable::SetFile(VilkHeader* header) {
    // The old count is kept to tell the grid the difference: 5 rows before and 3 after sends
    // ROWS_DELETED at position 3 for 2 rows; 1 to 4 appends 3; an equal count sends nothing.
    const int before = GetNumberRows();
    m_rows.clear();
    const int count = header ? vilkGetNoOfItems(header) : 0;
    m_rows.reserve(size_t(count));
    // Items are numbered from 1.
    for (int i = 1; i <= count; ++i) m_rows.push_back(ReadItem(vilkItemD(header, i)));

    wxGrid* grid = GetView();
    if (!grid) return;
    const int after = GetNumberRows();
    if (after < before) {
        wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_ROWS_DELETED, after, before - after);
        grid->ProcessTableMessage(message);
    } else if (after > before) {
        wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, after - before);
        grid->ProcessTableMessage(message);
    }
}

wxString CItemInfoTable::GetValue(int row, int col) {
    // Indices outside the table give an empty text.
    if (row < 0 || row >= GetNumberRows() || col < 0 || col >= COL_COUNT) return wxString();
    return m_rows[size_t(row)][size_t(col)];
}

wxString CItemInfoTable::GetColLabelValue(int col) {
    if (col < 0 || col >= COL_COUNT) return wxString();
    return VqUiLoadString(kHeadings[col]);
}

// The row is ignored; the added reference is the caller's to release.
wxGridCellAttr* CItemInfoTable::GetAttr(int, int col, wxGridCellAttr::wxAttrKind) {
    if (col < 0 || col >= COL_COUNT) return nullptr;
    m_attrs[size_t(col)]->IncRef();
    return m_attrs[size_t(col)];
}
