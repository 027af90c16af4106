// CProjectFileListCtrl: a virtual list model over the dialog's rows, row tips from the tree
// view's own tooltip query, and the chosen row kept in view.
#include "project/ProjectFileListCtrl.h"

#include <gtk/gtk.h>

#include "ui/WxText.h"

wxIMPLEMENT_DYNAMIC_CLASS(CProjectFileListCtrl, wxDataViewCtrl);

namespace {

/// `text` as the text of markup: the characters markup gives a meaning stand for themselves.
wxString EscapeMarkup(const wxString& text) {
    gchar* escaped = g_markup_escape_text(text.utf8_str(), -1);
    const wxString out = wxString::FromUTF8(escaped);
    g_free(escaped);
    return out;
}

}  // namespace

/// The rows as the list view asks for them: one value per row and column.
class CProjectFileListCtrl::Model : public wxDataViewVirtualListModel {
public:
    explicit Model(CProjectFileListCtrl& owner) : wxDataViewVirtualListModel(0), m_owner(owner) {}

    unsigned GetColumnCount() const override { return VQ_COLUMN_COUNT; }
    wxString GetColumnType(unsigned column) const override {
        return column == VQ_COLUMN_NAME ? "wxDataViewIconText" : "string";
    }
    void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override {
        const CProjectFileListSource* source = m_owner.m_source;
        if (!source || int(row) >= source->GetFileRowCount() || column >= VQ_COLUMN_COUNT) {
            value = column == VQ_COLUMN_NAME ? wxVariant(wxDataViewIconText()) : wxVariant("");
            return;
        }
        const CProjectFileRow& file = source->GetFileRow(int(row));
        if (column != VQ_COLUMN_NAME) {
            value = VqToWxText(file.texts[column]);
            return;
        }
        // The name is shown as markup: the words of the mark go before it, too small to see,
        // so that a screen reader reads them with the name.
        wxString text = EscapeMarkup(VqToWxText(file.texts[VQ_COLUMN_NAME]));
        const wxString mark = source->GetFileRowMark(int(row));
        if (!mark.empty())
            text = "<span size=\"1\" fgalpha=\"1\">" + EscapeMarkup(mark) + ": </span>" + text;
        value << wxDataViewIconText(text, m_owner.BundleOf(file.image));
    }
    bool SetValueByRow(const wxVariant&, unsigned, unsigned) override { return false; }

private:
    CProjectFileListCtrl& m_owner;
};

namespace {

/// The tree view asks for the tip of the row under the pointer (or under the keyboard's row).
gboolean OnQueryTooltip(GtkWidget* widget, gint x, gint y, gboolean keyboard, GtkTooltip* tooltip,
                        gpointer data) {
    auto* list = static_cast<CProjectFileListCtrl*>(data);
    GtkTreeView* view = GTK_TREE_VIEW(widget);
    GtkTreeModel* model = nullptr;
    GtkTreePath* path = nullptr;
    if (!gtk_tree_view_get_tooltip_context(view, &x, &y, keyboard, &model, &path, nullptr))
        return FALSE;
    const gint depth = gtk_tree_path_get_depth(path);
    const int row = depth > 0 ? gtk_tree_path_get_indices(path)[0] : -1;
    const wxString tip = row >= 0 ? list->GetRowTip(row) : wxString();
    if (!tip.empty()) {
        gtk_tooltip_set_text(tooltip, tip.utf8_str());
        gtk_tree_view_set_tooltip_row(view, tooltip, path);
    }
    gtk_tree_path_free(path);
    return tip.empty() ? FALSE : TRUE;
}

/// A key pressed in the tree view, before the view's own handling (which would open its search
/// box for a printable key).
gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
    return static_cast<CProjectFileListCtrl*>(data)->TakeTypedKey(event->keyval, event->state)
               ? TRUE
               : FALSE;
}

}  // namespace

bool CProjectFileListCtrl::TakeTypedKey(unsigned keyval, unsigned modifiers) {
    if (!m_typed || (modifiers & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK))) return false;
    const gunichar c = gdk_keyval_to_unicode(keyval);
    // Space moves the selection in a tree view; only visible characters are text.
    if (c == 0 || !g_unichar_isgraph(c)) return false;
    char utf8[8] = {};
    g_unichar_to_utf8(c, utf8);
    m_typed(wxString::FromUTF8(utf8));
    return true;
}

void CProjectFileListCtrl::SetTypingHandler(std::function<void(const wxString&)> typed) {
    m_typed = std::move(typed);
}

CProjectFileListCtrl::~CProjectFileListCtrl() {
    Detach();
}

void CProjectFileListCtrl::Init(const wxString (&titles)[VQ_COLUMN_COUNT],
                                const int (&widths)[VQ_COLUMN_COUNT],
                                CProjectFileListSource* source, wxImageList* images) {
    m_source = source;
    m_images = images;
    m_bitmaps.clear();
    if (!m_model) {
        m_model = new Model(*this);
        AssociateModel(m_model);
        m_model->DecRef();  // the control holds it
        auto* name = new wxDataViewIconTextRenderer();
        name->EnableMarkup();
        AppendColumn(new wxDataViewColumn(titles[VQ_COLUMN_NAME], name, VQ_COLUMN_NAME,
                                          widths[VQ_COLUMN_NAME], wxALIGN_LEFT,
                                          wxDATAVIEW_COL_RESIZABLE));
        for (const int column : {int(VQ_COLUMN_PATH), int(VQ_COLUMN_MODIFIED)})
            AppendColumn(new wxDataViewColumn(titles[column], new wxDataViewTextRenderer(),
                                              unsigned(column), widths[column], wxALIGN_LEFT,
                                              wxDATAVIEW_COL_RESIZABLE));
        if (GtkWidget* view = GtkGetTreeView()) {
            gtk_widget_set_has_tooltip(view, TRUE);
            g_signal_connect(view, "query-tooltip", G_CALLBACK(OnQueryTooltip), this);
            // Typing goes where the dialog sends it, never into the view's search box.
            gtk_tree_view_set_enable_search(GTK_TREE_VIEW(view), FALSE);
            g_signal_connect(view, "key-press-event", G_CALLBACK(OnKeyPress), this);
        }
        Bind(wxEVT_SIZE, &CProjectFileListCtrl::OnSize, this);
    } else {
        for (int column = 0; column < VQ_COLUMN_COUNT; ++column)
            if (wxDataViewColumn* c = GetColumn(unsigned(column))) c->SetTitle(titles[column]);
        SetColumnWidths(widths);
    }
    RefreshRows();
}

void CProjectFileListCtrl::Detach() {
    if (GtkWidget* view = m_model ? GtkGetTreeView() : nullptr)
        g_signal_handlers_disconnect_by_data(view, this);
    m_source = nullptr;
    m_images = nullptr;
    m_bundles = nullptr;
    m_typed = nullptr;
    if (m_model) m_model->Reset(0);
}

void CProjectFileListCtrl::RefreshRows() {
    if (!m_model) return;
    m_model->Reset(unsigned(GetRowCount()));
    ShowSortIndicator();
}

void CProjectFileListCtrl::AppendRows() {
    if (!m_model) return;
    const unsigned count = unsigned(GetRowCount());
    // A list that had no rows takes them all at once: one reset costs what a single added row
    // does.
    if (count < m_model->GetCount() || m_model->GetCount() == 0) {
        RefreshRows();
        return;
    }
    while (m_model->GetCount() < count) m_model->RowAppended();
}

void CProjectFileListCtrl::RedrawRows() {
    if (!m_model) return;
    const int count = GetRowCount();
    if (int(m_model->GetCount()) != count) {
        RefreshRows();
        return;
    }
    for (int row = 0; row < count; ++row) m_model->RowChanged(unsigned(row));
}

int CProjectFileListCtrl::GetSelectedRow() const {
    if (!m_model) return -1;
    const wxDataViewItem item = GetSelection();
    if (!item.IsOk()) return -1;
    const int row = int(m_model->GetRow(item));
    return row < GetRowCount() ? row : -1;
}

void CProjectFileListCtrl::SelectRow(int row, bool focus) {
    if (!m_model) return;
    if (row < 0 || row >= GetRowCount()) {
        UnselectAll();
        return;
    }
    const wxDataViewItem item = m_model->GetItem(unsigned(row));
    Select(item);
    if (focus) SetCurrentItem(item);
    KeepRowVisible(row);
}

void CProjectFileListCtrl::KeepRowVisible(int row) {
    m_keptRow = row;
    if (m_model && row >= 0 && row < GetRowCount()) EnsureVisible(m_model->GetItem(unsigned(row)));
}

void CProjectFileListCtrl::OnSize(wxSizeEvent& event) {
    event.Skip();
    // The view lays out its rows in its own size handling: scroll once that has run, and only
    // the first time (later the user decides what is in view).
    if (m_keptRow < 0) return;
    CallAfter([this] {
        const int row = m_keptRow;
        m_keptRow = -1;
        if (m_model && row >= 0 && row < GetRowCount())
            EnsureVisible(m_model->GetItem(unsigned(row)));
    });
}

void CProjectFileListCtrl::SetAccessibleName(const wxString& name) {
    if (GtkWidget* view = GtkGetTreeView())
        atk_object_set_name(gtk_widget_get_accessible(view), name.utf8_str());
}

void CProjectFileListCtrl::SetColumnWidths(const int (&widths)[VQ_COLUMN_COUNT]) {
    for (int column = 0; column < VQ_COLUMN_COUNT; ++column)
        if (wxDataViewColumn* c = GetColumn(unsigned(column))) c->SetWidth(widths[column]);
}

void CProjectFileListCtrl::ShowSortIndicator(int column, bool ascending) {
    m_sortColumn = column;
    m_sortAscending = ascending;
    ShowSortIndicator();
}

void CProjectFileListCtrl::ShowSortIndicator() {
    // The tree view's own indicator: the view does not sort (the model's rows are the dialog's
    // order), it only draws the arrow. A new model takes the indicators away: the rows shown
    // anew show it again.
    const int column = m_sortColumn;
    const bool ascending = m_sortAscending;
    for (int c = 0; c < VQ_COLUMN_COUNT; ++c) {
        wxDataViewColumn* shown = GetColumn(unsigned(c));
        if (!shown) continue;
        GtkTreeViewColumn* header = GTK_TREE_VIEW_COLUMN(shown->GetGtkHandle());
        gtk_tree_view_column_set_sort_indicator(header, c == column);
        if (c == column)
            gtk_tree_view_column_set_sort_order(
                header, ascending ? GTK_SORT_ASCENDING : GTK_SORT_DESCENDING);
    }
}

int CProjectFileListCtrl::GetSortIndicator(bool* ascending) const {
    for (int c = 0; c < VQ_COLUMN_COUNT; ++c) {
        wxDataViewColumn* shown = GetColumn(unsigned(c));
        if (!shown) continue;
        GtkTreeViewColumn* header = GTK_TREE_VIEW_COLUMN(shown->GetGtkHandle());
        if (!gtk_tree_view_column_get_sort_indicator(header)) continue;
        if (ascending)
            *ascending = gtk_tree_view_column_get_sort_order(header) == GTK_SORT_ASCENDING;
        return c;
    }
    return -1;
}

wxString CProjectFileListCtrl::GetRowTip(int row) const {
    return m_source && row >= 0 && row < GetRowCount() ? m_source->GetFileRowTip(row) : wxString();
}

wxBitmap CProjectFileListCtrl::GetRowBitmap(int row) const {
    if (!m_source || row < 0 || row >= GetRowCount()) return wxBitmap();
    return BitmapOf(m_source->GetFileRow(row).image);
}

wxBitmapBundle CProjectFileListCtrl::GetRowBundle(int row) const {
    if (!m_source || row < 0 || row >= GetRowCount()) return wxBitmapBundle();
    return BundleOf(m_source->GetFileRow(row).image);
}

void CProjectFileListCtrl::SetImageBundles(std::function<wxBitmapBundle(int)> bundles) {
    m_bundles = std::move(bundles);
    RedrawRows();
}

wxBitmapBundle CProjectFileListCtrl::BundleOf(int image) const {
    if (m_bundles && image >= 0) {
        wxBitmapBundle bundle = m_bundles(image);
        if (bundle.IsOk()) return bundle;
    }
    return wxBitmapBundle(BitmapOf(image));
}

const wxBitmap& CProjectFileListCtrl::BitmapOf(int image) const {
    static const wxBitmap none;
    if (!m_images || image < 0 || image >= m_images->GetImageCount()) return none;
    if (m_bitmaps.size() < size_t(m_images->GetImageCount()))
        m_bitmaps.resize(size_t(m_images->GetImageCount()));
    wxBitmap& bitmap = m_bitmaps[size_t(image)];
    if (!bitmap.IsOk()) bitmap = m_images->GetBitmap(image);
    return bitmap;
}
