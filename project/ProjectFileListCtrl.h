// The file list of both project dialogs: the toolkit's native list view (a tree view on GTK) over
// virtual rows, so that every row reaches screen readers with its texts, and filling or sorting
// never copies texts into the control.
#pragma once

#include <wx/dataview.h>
#include <wx/imaglist.h>

#include <functional>
#include <vector>

#include "project/ProjectFileListSource.h"

/// A single-selection report list with the columns "Name" (the row's image and the file name),
/// "Path" and "Modified". Built from a dialog template as the subclass of a wxDataViewCtrl; Init
/// sets it up. Enter on a row and a double click raise wxEVT_DATAVIEW_ITEM_ACTIVATED, a click on
/// a column header wxEVT_DATAVIEW_COLUMN_HEADER_CLICK (the dialog sorts; the control does not),
/// a change of the selected row by the user wxEVT_DATAVIEW_SELECTION_CHANGED.
class CProjectFileListCtrl : public wxDataViewCtrl {
public:
    CProjectFileListCtrl() = default;
    ~CProjectFileListCtrl() override;

    /// Adds the three columns with the titles `titles` and the widths `widths`, and takes the rows
    /// from `source` and their images from `images` (neither owned; both must outlive the
    /// control's use of them, or be replaced with Init(nullptr, nullptr) first).
    void Init(const wxString (&titles)[VQ_COLUMN_COUNT], const int (&widths)[VQ_COLUMN_COUNT],
              CProjectFileListSource* source, wxImageList* images);
    /// Stops showing rows (the source is going).
    void Detach();
    /// Shows the row images as `bundles` gives them for an image index, drawn for the screen's
    /// scale (sharp at 200 %), instead of the image list's bitmaps; GetRowBitmap still gives the
    /// image list's. An empty function goes back to the image list.
    void SetImageBundles(std::function<wxBitmapBundle(int)> bundles);

    /// Takes the row count from the source and redraws every row. The selection is cleared: the
    /// dialog selects its row again.
    void RefreshRows();
    /// Redraws the rows, which keep their number and places (a row's image or texts changed).
    void RedrawRows();
    /// Shows the rows the source has gained at its end, the rows before them unchanged in number
    /// and place; the selection stays. Costs what the new rows cost, where RefreshRows rebuilds
    /// the whole list. Fewer rows than shown: as RefreshRows.
    void AppendRows();
    int GetRowCount() const { return m_source ? m_source->GetFileRowCount() : 0; }

    /// The selected row, -1 for none.
    int GetSelectedRow() const;
    /// Selects `row` (-1: no row), makes it the row the keyboard works on when `focus` is set,
    /// and scrolls it into view. Raises no selection event.
    void SelectRow(int row, bool focus);
    /// Scrolls `row` into view, now and once the list is laid out (a dialog chooses its row
    /// before the list knows how many rows it shows).
    void KeepRowVisible(int row);

    /// Where text typed in the list goes: `typed` gets each printable character typed without
    /// Ctrl or Alt (as UTF-8 text) and the list does nothing else with it. The tree view's own
    /// search box is never used: it finds only the start of a name, and while it is open the
    /// list loses its selection.
    void SetTypingHandler(std::function<void(const wxString&)> typed);

    /// The name a screen reader gives the list (the label above it).
    void SetAccessibleName(const wxString& name);

    void SetColumnWidths(const int (&widths)[VQ_COLUMN_COUNT]);
    /// Shows in the header of `column` that the rows are sorted by it, and in which direction;
    /// the other headers show none. -1: no header shows a sort.
    void ShowSortIndicator(int column, bool ascending);
    /// The column whose header shows the sort, -1 for none; its direction in `ascending`.
    int GetSortIndicator(bool* ascending = nullptr) const;

    /// The tip the list shows for `row`; empty for none.
    wxString GetRowTip(int row) const;
    /// The bitmap shown before the name of `row`, at scale 1.
    wxBitmap GetRowBitmap(int row) const;
    /// The image shown before the name of `row`, for every scale.
    wxBitmapBundle GetRowBundle(int row) const;

    /// The typing handler's share of a key pressed in the list; true when it took the key.
    bool TakeTypedKey(unsigned keyval, unsigned modifiers);

private:
    class Model;
    friend class Model;
    const wxBitmap& BitmapOf(int image) const;
    void ShowSortIndicator();
    wxBitmapBundle BundleOf(int image) const;
    void OnSize(wxSizeEvent& event);

    CProjectFileListSource* m_source = nullptr;
    wxImageList* m_images = nullptr;
    Model* m_model = nullptr;
    mutable std::vector<wxBitmap> m_bitmaps;
    std::function<wxBitmapBundle(int)> m_bundles;
    std::function<void(const wxString&)> m_typed;
    int m_keptRow = -1;
    int m_sortColumn = -1;
    bool m_sortAscending = true;

    wxDECLARE_DYNAMIC_CLASS(CProjectFileListCtrl);
};
