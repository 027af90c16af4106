// CSelectionGrid: the grid in which a user chooses items for requests, with its cell kinds.
#pragma once

#include <wx/grid.h>

#include <map>
#include <utility>

#include "platform/Types.h"
#include "ui/GridNotifyTarget.h"

/// A grid of one row per choice: column 0 holds the row headers (bold, wrapped, button face),
/// the other columns hold the choices. No row labels. Cells are read-only except the choices:
///  - check-box cells: value "1" ticked, "0" or empty not ticked; a click or the space bar toggles
///    them;
///  - drop-down cells: the value is the zero-based index of the chosen entry and the cell shows
///    that entry's text; a click opens the list;
///  - "No valid items" cells: static text on red.
/// Each cell can carry a number (the file item it stands for). Derived grids decide which user
/// changes they report to their notify target.
class CSelectionGrid : public wxGrid {
public:
    CSelectionGrid() { Init(); }
    CSelectionGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS,
                   const wxString& name = wxASCII_STR(wxGridNameStr));
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS,
                const wxString& name = wxASCII_STR(wxGridNameStr));

    /// The object told about the user's changes; null (the default) tells nobody.
    void SetNotifyTarget(CGridNotifyTarget* target) { m_target = target; }
    CGridNotifyTarget* GetNotifyTarget() const { return m_target; }

    /// Gives the grid `columns` columns and no rows; column 0 becomes the row-header column. Tab
    /// leaves the grid (VqSetGridKeyboard).
    void SetUp(int columns);
    /// Removes every row (and the numbers of their cells), then appends `rows` empty rows.
    void ResetRows(int rows);
    /// Puts the cell cursor on the first choice of column 1 (the row headers are no place for it).
    void PlaceCursorOnFirstChoice();
    /// Sets the row header (column 0) of `row`.
    void SetRowHeader(int row, const wxString& text);

    void SetCheckBoxCell(int row, int col, bool ticked);
    bool IsCheckBoxCell(int row, int col) const;
    /// The cell's value read as an integer is not 0.
    bool IsCellTicked(int row, int col) const;

    /// A drop-down list of `choices` with entry `index` chosen.
    void SetChoiceCell(int row, int col, const wxArrayString& choices, int index);
    bool IsChoiceCell(int row, int col) const;
    /// The entries of a drop-down cell (empty for other cells).
    wxArrayString GetChoices(int row, int col) const;
    /// The cell's value read as an integer (the chosen entry of a drop-down cell); 0 when it
    /// does not read as one.
    int GetCellInt(int row, int col) const;
    /// Chooses entry `index` of a drop-down cell.
    void SetChoiceIndex(int row, int col, int index);

    /// Static text "No valid items" (string 6673) on a red background.
    void SetNoValidItemsCell(int row, int col);

    /// The number a cell stands for; 0 when none was stored.
    void SetCellItemData(int row, int col, UINT data);
    UINT GetCellItemData(int row, int col) const;

protected:
    /// A check-box cell was toggled by the user (its new value is set).
    virtual void OnCheckBoxClicked(int row, int col);
    /// Tells the notify target, when there is one.
    void NotifyTarget(int row, int col);

private:
    wxDECLARE_DYNAMIC_CLASS(CSelectionGrid);

    void Init();
    void OnCellLeftClick(wxGridEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSelectCell(wxGridEvent& event);
    void Toggle(int row, int col);
    void ForgetCachedAttr();

    CGridNotifyTarget* m_target = nullptr;
    std::map<std::pair<int, int>, UINT> m_itemData;
};
