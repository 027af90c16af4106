// CVilkItemView: a virtual list model over the selector model's item rows or request choices.
#include "project/VilkItemView.h"

#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <algorithm>

#include "libs/vqlang/VqLanguage.h"
#include "ui/ThemeColours.h"
#include "ui/WxText.h"

// Lets the view be created by its class name, which building it from a dialog template needs; it
// pairs with the header's wxDECLARE_DYNAMIC_CLASS.
wxIMPLEMENT_DYNAMIC_CLASS(CVilkItemView, wxDataViewCtrl);

namespace {

/// Columns in the list modes and in the grid.
enum { ITEM_FIRST, ITEM_NAME, ITEM_TYPE, ITEM_MIN, ITEM_MAX, ITEM_COLUMNS };
// The grid has two columns: the request's description, and the entry chosen for it.
enum { GRID_REQUEST, GRID_ITEM, GRID_COLUMNS };
/// Width of the first column of the lists (the tick, or the item number).
constexpr int kFirstColumn = 30;

// Uses six decimals for every value, so 2.5 shows as "2.500000".
wxString Number(double value) {
    return wxString::Format("%f", value);
}

}  // namespace

/// The item area as the list view asks for it.
class CVilkItemView::Model : public wxDataViewVirtualListModel {
public:
    // The model starts with no rows; Init and RefreshItems size it later with Reset.
    explicit Model(CVilkItemView& owner) : wxDataViewVirtualListModel(0), m_owner(owner) {}

    // The mode is read at each call, so the column count follows whatever mode Init last set: 2 in
    // the grid, 5 in the lists.
    unsigned GetColumnCount() const override {
        return unsigned(m_owner.m_mode == VqItemMode::Grid ? int(GRID_COLUMNS) : int(ITEM_COLUMNS));
    }
    // Only the check list's first column holds a bool, so that the toggle renderer gets a value;
    // every other cell is text.
    wxString GetColumnType(unsigned column) const override {
        return m_owner.m_mode == VqItemMode::CheckList && column == ITEM_FIRST ? "bool" : "string";
    }
    // Counted again from the selector model at every call: choices in the grid, item rows
    // otherwise, and 0 once Detach has cleared the model.
    unsigned GetRows() const {
        const CVilkSelectorModel* model = m_owner.m_model;
        if (!model) return 0;
        return unsigned(m_owner.m_mode == VqItemMode::Grid ? model->GetChoices().size()
                                                           : model->GetItemRows().size());
    }
    // A negative `chosen` is clamped to 0, so chosen -1 with entries {"A","B"} shows "A". An entry
    // past the end shows nothing, and an entry flagged in `dontUse` shows the "don't use" text.
    wxString Text(unsigned row, unsigned column) const {
        const CVilkSelectorModel* model = m_owner.m_model;
        if (!model || row >= GetRows()) return wxString();
        if (m_owner.m_mode == VqItemMode::Grid) {
            const CVilkRequestChoice& choice = model->GetChoices()[row];
            if (column == GRID_REQUEST) return VqToWxText(choice.description);
            if (choice.NoValidItems()) return m_owner.m_texts.noValidItems;
            const size_t entry = size_t(std::max(0, choice.chosen));
            if (entry >= choice.entries.size()) return wxString();
            return choice.dontUse[entry] ? m_owner.m_texts.dontUse
                                         : VqToWxText(choice.entries[entry]);
        }
        const CVilkItemRow& item = model->GetItemRows()[row];
        switch (column) {
            // The plain list numbers its items here; the check list leaves the text empty because
            // its tick comes from GetValueByRow.
            case ITEM_FIRST:
                return m_owner.m_mode == VqItemMode::PlainList ? wxString::Format("%u", item.number)
                                                               : wxString();
            case ITEM_NAME:
                return VqToWxText(item.name);
            case ITEM_TYPE:
                return VqToWxText(item.type);
            case ITEM_MIN:
                return item.hasRange ? Number(item.minimum) : wxString();
            case ITEM_MAX:
                return item.hasRange ? Number(item.maximum) : wxString();
            default:
                return wxString();
        }
    }
    // The tick cell answers false when there is no model or the row is out of range; every other
    // cell goes through Text.
    void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override {
        const CVilkSelectorModel* model = m_owner.m_model;
        if (m_owner.m_mode == VqItemMode::CheckList && column == ITEM_FIRST) {
            value = model && row < GetRows() && model->GetItemRows()[row].checked;
            return;
        }
        value = Text(row, column);
    }
    // Only the tick column of the check list takes an edit, written through SetItemChecked;
    // returning false leaves any other cell unchanged.
    bool SetValueByRow(const wxVariant& value, unsigned row, unsigned column) override {
        if (m_owner.m_mode != VqItemMode::CheckList || column != ITEM_FIRST || !m_owner.m_model ||
            row >= GetRows())
            return false;
        m_owner.m_model->SetItemChecked(int(row), value.GetBool());
        return true;
    }
    // Colours only the item cell of grid rows whose request has no valid item; every other cell
    // keeps the default look.
    bool GetAttrByRow(unsigned row, unsigned column, wxDataViewItemAttr& attr) const override {
        // A request without a matching item shows so on red.
        const CVilkSelectorModel* model = m_owner.m_model;
        if (m_owner.m_mode != VqItemMode::Grid || column != GRID_ITEM || !model ||
            row >= GetRows() || !model->GetChoices()[row].NoValidItems())
            return false;
        // The text in black or white, whichever reads on the red (black: white reaches 4:1 only).
        attr.SetBackgroundColour(*wxRED);
        attr.SetColour(VqTextColourOn(*wxRED));
        return true;
    }

private:
    // Mode, model and texts are read through the owner at each call, so a later Init takes effect
    // without a new model.
    CVilkItemView& m_owner;
};

// Detaching first drops the model pointer and empties the rows, so the control reads nothing more
// from the selector model.
CVilkItemView::~CVilkItemView() {
    Detach();
}

// The mode is fixed before the columns are rebuilt, and falls back to the plain list without a
// model. The list model and the activation handler are made only on the first Init, so calling
// Init again binds no second handler. After AssociateModel, DecRef leaves the control as the
// model's only holder.
void CVilkItemView::Init(CVilkSelectorModel* model, const Texts& texts, EntryChosen entryChosen) {
    m_model = model;
    m_texts = texts;
    m_entryChosen = std::move(entryChosen);
    m_mode = model ? model->GetItemMode() : VqItemMode::PlainList;
    if (!m_data) {
        m_data = new Model(*this);
        AssociateModel(m_data);
        m_data->DecRef();  // the control holds it
        Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CVilkItemView::OnActivated, this);
    }
    // The user's font, as the grids of the component use it.
    const VqUserFont user = VqLangGetUserFont();
    // A weight of 600 or more counts as bold: 700 does, 400 does not. The font is applied only if
    // wx accepts it.
    wxFont font(wxFontInfo(user.pointSize)
                    .FaceName(wxString::FromUTF8(user.faceName.c_str()))
                    .Bold(user.weight >= 600));
    if (font.IsOk()) SetFont(font);
    // All columns go first, because the mode may differ from the previous Init.
    ClearColumns();
    const int width = GetClientSize().x;
    if (m_mode == VqItemMode::Grid) {
        // For a width of 500, each column gets (500 - 30) / 2 - 10 = 225, but never less than 60.
        const int half = std::max(60, (width - kFirstColumn) / 2 - 10);
        AppendTextColumn(texts.request, GRID_REQUEST, wxDATAVIEW_CELL_INERT, half, wxALIGN_LEFT,
                         wxDATAVIEW_COL_RESIZABLE);
        AppendTextColumn(texts.item, GRID_ITEM, wxDATAVIEW_CELL_INERT, half, wxALIGN_LEFT,
                         wxDATAVIEW_COL_RESIZABLE);
    } else {
        // Only the check list heads its first column, with the "Use" text.
        const wxString& first = m_mode == VqItemMode::CheckList ? texts.use : wxString();
        if (m_mode == VqItemMode::CheckList)
            AppendToggleColumn(first, ITEM_FIRST, wxDATAVIEW_CELL_ACTIVATABLE, kFirstColumn,
                               wxALIGN_CENTER, wxDATAVIEW_COL_RESIZABLE);
        else
            AppendTextColumn(first, ITEM_FIRST, wxDATAVIEW_CELL_INERT, kFirstColumn, wxALIGN_LEFT,
                             wxDATAVIEW_COL_RESIZABLE);
        const wxString titles[] = {texts.name, texts.type, texts.minimum, texts.maximum};
        // Each column's title sits at `column - ITEM_NAME`, so ITEM_NAME takes titles[0] and
        // ITEM_MAX takes titles[3].
        for (int column = ITEM_NAME; column <= ITEM_MAX; ++column)
            AppendTextColumn(titles[column - ITEM_NAME], unsigned(column), wxDATAVIEW_CELL_INERT,
                             80, wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE);
    }
    FitColumns();
    // RefreshItems sets the row count and fits the columns again, now with the rows' texts.
    RefreshItems();
}

void CVilkItemView::Detach() {
    m_model = nullptr;
    // Reset(0) empties the rows after the model pointer is cleared, so the rebuild asks for none
    // of them.
    if (m_data) m_data->Reset(0);
}

void CVilkItemView::RefreshItems() {
    // The count is read from the selector model again and every row is rebuilt; the fit comes
    // after because the grid's widths depend on the texts.
    if (m_data) m_data->Reset(m_data->GetRows());
    FitColumns();
}

void CVilkItemView::FitColumns() {
    const int width = GetClientSize().x;
    // Does nothing before the control has a width or any columns.
    if (width <= 0 || GetColumnCount() == 0) return;
    if (m_mode == VqItemMode::Grid) {
        // The chosen entries show whole; the descriptions take what they need of the rest, at
        // least half of the width, and the item column what they leave.
        wxDataViewColumn* request = GetColumn(GRID_REQUEST);
        wxDataViewColumn* item = GetColumn(GRID_ITEM);
        if (!request || !item) return;
        int descriptions = 0, entries = 0;
        // Measures every row's text, plus 24 pixels of padding.
        for (int row = 0; row < GetRowCount(); ++row) {
            descriptions =
                std::max(descriptions, GetTextExtent(GetCellText(row, GRID_REQUEST)).x + 24);
            entries = std::max(entries, GetTextExtent(GetCellText(row, GRID_ITEM)).x + 24);
        }
        const int half = (width - kFirstColumn) / 2 - 10;
        // For a width of 600, half = 275; with descriptions of 200 and entries of 150, request =
        // min(max(275, 200), 600 - 150 - 4) = 275 and item = 600 - 275 - 4 = 321. With
        // descriptions of 500 the request column is capped at 446, and item gets 150.
        request->SetWidth(
            std::max(60, std::min(std::max(half, descriptions), width - entries - 4)));
        item->SetWidth(std::max(60, width - request->GetWidth() - 4));
        return;
    }
    // The first column holds the tick or the item number, and its whole heading.
    const wxString& first = m_mode == VqItemMode::CheckList ? m_texts.use : wxString();
    // At least 30 pixels, or the heading's width plus 24.
    const int firstWidth = std::max(kFirstColumn, GetTextExtent(first).x + 24);
    if (wxDataViewColumn* column = GetColumn(ITEM_FIRST)) column->SetWidth(firstWidth);
    // For a width of 430 and a first column of 30, each of the four columns gets 400 / 4 - 1 = 99,
    // and never less than 40.
    const int other = std::max(40, (width - firstWidth) / 4 - 1);
    for (unsigned column = ITEM_NAME; column <= ITEM_MAX; ++column)
        if (wxDataViewColumn* c = GetColumn(column)) c->SetWidth(other);
}

void CVilkItemView::SetAccessibleName(const wxString& name) {
    // Names the GTK tree view inside the control through ATK, which is what screen readers read;
    // does nothing when there is no tree view.
    if (GtkWidget* view = GtkGetTreeView())
        atk_object_set_name(gtk_widget_get_accessible(view), name.utf8_str());
}

int CVilkItemView::GetRowCount() const {
    return m_data ? int(m_data->GetRows()) : 0;
}

wxString CVilkItemView::GetCellText(int row, int column) const {
    if (!m_data || row < 0 || row >= GetRowCount()) return wxString();
    if (m_mode == VqItemMode::CheckList && column == ITEM_FIRST)
        return m_model->GetItemRows()[size_t(row)].checked ? "1" : "0";
    return m_data->Text(unsigned(row), unsigned(column));
}

wxRect CVilkItemView::GetCellRect(int row, int column) const {
    if (!m_data || row < 0 || row >= GetRowCount()) return wxRect();
    // An out-of-range row gives an empty rectangle.
    return GetItemRect(m_data->GetItem(unsigned(row)), GetColumn(unsigned(column)));
}

int CVilkItemView::GetCurrentRow() const {
    if (!m_data) return -1;
    const wxDataViewItem item = GetCurrentItem();
    // -1 when no row is current.
    return item.IsOk() ? int(m_data->GetRow(item)) : -1;
}

void CVilkItemView::SetCurrentRow(int row) {
    if (!m_data || row < 0 || row >= GetRowCount()) return;
    const wxDataViewItem item = m_data->GetItem(unsigned(row));
    // The current item is where the keyboard works, and Select marks it; out-of-range rows are
    // ignored.
    SetCurrentItem(item);
    Select(item);
}

void CVilkItemView::ToggleItem(int row) {
    if (!m_model || m_mode != VqItemMode::CheckList || row < 0 || row >= GetRowCount()) return;
    // Flips the tick in the model, then repaints only that row.
    m_model->SetItemChecked(row, !m_model->GetItemRows()[size_t(row)].checked);
    m_data->RowChanged(unsigned(row));
}

void CVilkItemView::ChooseEntryOf(int row) {
    if (!m_model || m_mode != VqItemMode::Grid || row < 0 || row >= GetRowCount()) return;
    const CVilkRequestChoice& choice = m_model->GetChoices()[size_t(row)];
    if (choice.NoValidItems()) return;
    wxMenu menu;
    for (size_t entry = 0; entry < choice.entries.size(); ++entry) {
        // Menu ids start at wxID_HIGHEST + 1, so id wxID_HIGHEST + 3 maps back to entry 2.
        wxMenuItem* item = menu.AppendRadioItem(
            wxID_HIGHEST + 1 + int(entry),
            choice.dontUse[entry] ? m_texts.dontUse : VqToWxText(choice.entries[entry]));
        if (int(entry) == choice.chosen) item->Check();
    }
    int chosen = -1;
    menu.Bind(wxEVT_MENU,
              [&chosen](wxCommandEvent& event) { chosen = event.GetId() - wxID_HIGHEST - 1; });
    const wxRect cell = GetCellRect(row, GRID_ITEM);
    // PopupMenu returns only when the menu closes; `chosen` stays -1 when the menu is dismissed.
    // The menu opens under the cell, or at the mouse when the cell has no rectangle.
    PopupMenu(&menu, cell.IsEmpty() ? wxDefaultPosition : cell.GetBottomLeft());
    if (chosen >= 0) PickEntry(row, chosen);
}

void CVilkItemView::PickEntry(int row, int entry) {
    if (!m_model || m_mode != VqItemMode::Grid || row < 0 || row >= GetRowCount()) return;
    if (m_entryChosen) m_entryChosen(row, entry);
    // The callback may change the model, so the row is checked against the count again before it
    // is repainted.
    if (m_data && row < GetRowCount()) m_data->RowChanged(unsigned(row));
}

void CVilkItemView::OnActivated(wxDataViewEvent& event) {
    // Activation opens the entries menu in the grid only; the lists ignore it.
    if (m_mode != VqItemMode::Grid || !m_data || !event.GetItem().IsOk()) return;
    ChooseEntryOf(int(m_data->GetRow(event.GetItem())));
}
