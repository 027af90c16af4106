// The item area of the project-aware selector dialog: the native list view (a tree view on GTK),
// so that every item, tick and choice reaches screen readers with its text. It shows the items
// of the model's chosen file in the model's item mode.
#pragma once

#include <wx/dataview.h>

#include <functional>

#include "project/VilkSelectorModel.h"

/// Check list (a "Use" tick, name, type, minimum, maximum per item), plain list (number, name,
/// type, minimum, maximum) or request grid (per request its description and the chosen item;
/// Space, F2, Alt+Down, a click or a double click on the row open the request's entries as a
/// menu). Built from a dialog template as the subclass of a wxDataViewCtrl.
class CVilkItemView : public wxDataViewCtrl {
public:
    /// Texts the view shows that come from the component's string table.
    struct Texts {
        wxString use, name, type, minimum, maximum;  ///< list headings
        wxString request, item;                      ///< grid headings
        wxString dontUse, noValidItems;              ///< grid entries
    };
    /// The user chose entry `entry` for request `request` (grid).
    using EntryChosen = std::function<void(int request, int entry)>;

    CVilkItemView() = default;
    ~CVilkItemView() override;

    /// Sets the columns for the model's item mode; the view reads the model (not owned) until
    /// Detach.
    void Init(CVilkSelectorModel* model, const Texts& texts, EntryChosen entryChosen);
    void Detach();
    /// Shows the model's item area as it is now.
    void RefreshItems();
    /// Fits the columns to the view's width: the first list column holds its tick or number and
    /// its heading, the other four share the rest; in the grid the item column shows the chosen
    /// entries whole and takes what the descriptions leave.
    void FitColumns();

    /// The name a screen reader gives the item area (the label above it).
    void SetAccessibleName(const wxString& name);

    int GetRowCount() const;
    /// The text of `row` in `column` as the view shows it.
    wxString GetCellText(int row, int column) const;
    /// The rectangle of a cell in this control's client coordinates.
    wxRect GetCellRect(int row, int column) const;
    /// Opens the entries of request `row` as a menu (grid).
    void ChooseEntryOf(int row);
    /// Takes entry `entry` for request `row`, as choosing it in the menu does (grid).
    void PickEntry(int row, int entry);
    /// Ticks or unticks item row `row` (check list), as a click on its tick does.
    void ToggleItem(int row);
    /// The row the keyboard works on, -1 for none.
    int GetCurrentRow() const;
    void SetCurrentRow(int row);

private:
    class Model;
    friend class Model;
    void OnActivated(wxDataViewEvent& event);

    CVilkSelectorModel* m_model = nullptr;
    Model* m_data = nullptr;
    Texts m_texts;
    EntryChosen m_entryChosen;
    VqItemMode m_mode = VqItemMode::PlainList;

    wxDECLARE_DYNAMIC_CLASS(CVilkItemView);
};
