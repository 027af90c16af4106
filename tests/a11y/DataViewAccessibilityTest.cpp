// What a screen reader finds in the list controls the dialogs are built from: a
// wxDataViewListCtrl, a wxDataViewCtrl over a virtual list model with text, icon-text, toggle and
// choice columns, and (for comparison only) a wxGrid. Each test prints the tree it read, so the
// test log records what the toolkit exposes.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/artprov.h>
#include <wx/dataview.h>
#include <wx/evtloop.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/wx.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <thread>
#include <vector>

#include "tests/support/AccessibilityWalk.h"

namespace {

void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

wxVector<wxVariant> Row(std::initializer_list<wxVariant> values) {
    wxVector<wxVariant> row;
    for (const wxVariant& value : values) row.push_back(value);
    return row;
}

const char* const kModes[] = {"none", "first", "all"};
constexpr int kVirtualRows = 40;

/// Rows made up on demand: "item <n>", "kind <n % 3>", "m" or "kg", an icon with "label <n>",
/// every third row chosen, the mode n % 3.
class VirtualRows : public wxDataViewVirtualListModel {
public:
    enum Column { kItem, kKind, kUnit, kLabel, kChosen, kMode, kColumnCount };

    explicit VirtualRows(unsigned rows = kVirtualRows) : wxDataViewVirtualListModel(rows) {}

    unsigned GetColumnCount() const override { return kColumnCount; }
    wxString GetColumnType(unsigned column) const override {
        switch (column) {
            case kLabel:
                return "wxDataViewIconText";
            case kChosen:
                return "bool";
            case kMode:
                return "long";
            default:
                return "string";
        }
    }
    void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override {
        switch (column) {
            case kItem:
                value = wxString::Format("item %u", row);
                break;
            case kKind:
                value = wxString::Format("kind %u", row % 3);
                break;
            case kUnit:
                value = wxString(row % 2 ? "kg" : "m");
                break;
            case kLabel:
                value << wxDataViewIconText(
                    wxString::Format("label %u", row),
                    wxArtProvider::GetIcon(wxART_NORMAL_FILE, wxART_LIST, wxSize(16, 16)));
                break;
            case kChosen:
                value = row % 3 == 0;
                break;
            case kMode:
                value = static_cast<long>(row % 3);
                break;
        }
    }
    bool SetValueByRow(const wxVariant&, unsigned, unsigned) override { return false; }
};

class DataViewAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!VqAccessibilityAvailable(&why)) GTEST_SKIP() << why;
        m_frame = new wxFrame(nullptr, wxID_ANY,
                              ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                              wxDefaultPosition, wxSize(900, 700));
    }
    void TearDown() override {
        if (m_frame) m_frame->Destroy();
        Pump(50);
    }

    /// Shows the frame with `control` filling it and reads its tree; prints it when `print`.
    std::vector<VqAccessibleNode> ShowAndWalk(wxWindow* control, bool print = true) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(control, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->Show();
        m_frame->Layout();
        Pump(300);
        VqAccessibilityRun run;
        std::vector<VqAccessibleNode> nodes = VqWalkAccessibility(m_frame, 30000, &run);
        EXPECT_EQ(run.error, "");
        if (print)
            std::cout << "--- accessibility tree of " << m_frame->GetTitle() << " ---\n"
                      << VqDescribeAccessibility(nodes) << std::flush;
        return nodes;
    }

    wxFrame* m_frame = nullptr;
};

/// The table whose headers are `headers`; fails the test when there is none.
const VqAccessibleNode* TableWithHeaders(const std::vector<VqAccessibleNode>& nodes,
                                         const std::vector<std::string>& headers) {
    const VqAccessibleNode* table = VqFindTable(nodes, headers);
    if (!table) ADD_FAILURE() << "no table with these headers";
    return table;
}

/// The text of the cells at a position (see VqTableTexts).
std::string LabelsAt(const std::vector<VqAccessibleNode>& nodes, const VqAccessibleNode& table,
                     int row, int column) {
    std::string labels;
    for (const VqAccessibleNode* cell : VqTableCells(nodes, table, row, column))
        if (!cell->Label().empty()) labels += (labels.empty() ? "" : "/") + cell->Label();
    return labels;
}

TEST_F(DataViewAccessibility, ListCtrlRowsCellsAndToggles) {
    auto* list = new wxDataViewListCtrl(m_frame, wxID_ANY);
    list->AppendTextColumn("Name");
    list->AppendTextColumn("Size");
    list->AppendToggleColumn("Use");
    list->SetToolTip("Files of the project");
    const struct {
        const char* name;
        const char* size;
        bool use;
    } rows[] = {
        {"alpha.vilk", "12 kB", true}, {"beta.vilk", "3 kB", false}, {"gamma.vilk", "1 MB", true}};
    for (const auto& row : rows) list->AppendItem(Row({row.name, row.size, row.use}));
    list->SelectRow(1);

    const std::vector<VqAccessibleNode> nodes = ShowAndWalk(list);
    const VqAccessibleNode* table = TableWithHeaders(nodes, {"Name", "Size", "Use"});
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Detail("rows"), "3");
    EXPECT_EQ(table->Detail("columns"), "3");
    EXPECT_EQ(VqFindAccessible(nodes, "table column header").size(), 3u);
    const std::vector<std::vector<std::string>> texts = {
        {"alpha.vilk", "12 kB", ""}, {"beta.vilk", "3 kB", ""}, {"gamma.vilk", "1 MB", ""}};
    EXPECT_EQ(VqTableTexts(nodes, *table), texts);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(rows[r].name);
        const VqAccessibleNode* name = VqTableCell(nodes, *table, r, 0);
        const VqAccessibleNode* size = VqTableCell(nodes, *table, r, 1);
        const VqAccessibleNode* use = VqTableCell(nodes, *table, r, 2);
        ASSERT_TRUE(name && size && use);
        EXPECT_EQ(name->Label(), rows[r].name);
        EXPECT_EQ(size->Label(), rows[r].size);
        // A toggle has no text: only its state and its action say what it is.
        EXPECT_EQ(use->Label(), "");
        EXPECT_EQ(use->HasState("checked"), rows[r].use);
        EXPECT_NE(use->Detail("actions").find("toggle"), std::string::npos);
        for (const VqAccessibleNode* cell : {name, size, use})
            EXPECT_EQ(cell->HasState("selected"), r == 1);
    }
    // The table has no name of its own; the control's tooltip describes the scrolled window
    // around it.
    EXPECT_EQ(table->name, "");
    EXPECT_EQ(nodes[table->parent].role, "scroll pane");
    EXPECT_EQ(nodes[table->parent].description, "Files of the project");
}

TEST_F(DataViewAccessibility, VirtualModelRowsAndColumnsOfEveryRenderer) {
    auto* view = new wxDataViewCtrl(m_frame, wxID_ANY);
    wxObjectDataPtr<VirtualRows> model(new VirtualRows);
    view->AssociateModel(model.get());
    view->AppendTextColumn("Item", VirtualRows::kItem);
    view->AppendTextColumn("Kind", VirtualRows::kKind);
    view->AppendTextColumn("Unit", VirtualRows::kUnit);
    view->AppendIconTextColumn("Label", VirtualRows::kLabel);
    view->AppendToggleColumn("Chosen", VirtualRows::kChosen);
    wxArrayString modes;
    for (const char* mode : kModes) modes.Add(mode);
    view->AppendColumn(new wxDataViewColumn("Mode", new wxDataViewChoiceByIndexRenderer(modes),
                                            VirtualRows::kMode));
    view->SetToolTip("Items of the file");

    const std::vector<VqAccessibleNode> nodes = ShowAndWalk(view);
    const VqAccessibleNode* table =
        TableWithHeaders(nodes, {"Item", "Kind", "Unit", "Label", "Chosen", "Mode"});
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Detail("rows"), std::to_string(kVirtualRows));
    // Every row is there, also those scrolled out of sight.
    for (int r : {0, 1, 2, kVirtualRows - 1}) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::string n = std::to_string(r);
        EXPECT_EQ(LabelsAt(nodes, *table, r, VirtualRows::kItem), "item " + n);
        EXPECT_EQ(LabelsAt(nodes, *table, r, VirtualRows::kKind), "kind " + std::to_string(r % 3));
        EXPECT_EQ(LabelsAt(nodes, *table, r, VirtualRows::kUnit), r % 2 ? "kg" : "m");
        // Icon and text: an empty cell holding an empty cell for the icon and one with the text.
        EXPECT_EQ(VqTableCells(nodes, *table, r, VirtualRows::kLabel).size(), 3u);
        EXPECT_EQ(LabelsAt(nodes, *table, r, VirtualRows::kLabel), "label " + n);
        const VqAccessibleNode* chosen = VqTableCell(nodes, *table, r, VirtualRows::kChosen);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->HasState("checked"), r % 3 == 0);
        // A choice shows the text of the chosen entry.
        EXPECT_EQ(LabelsAt(nodes, *table, r, VirtualRows::kMode), kModes[r % 3]);
    }
}

/// Draws its text itself, as a renderer for coloured or emphasised texts would.
class DrawnText : public wxDataViewCustomRenderer {
public:
    DrawnText() : wxDataViewCustomRenderer("string") {}
    bool SetValue(const wxVariant& value) override {
        m_text = value.GetString();
        return true;
    }
    bool GetValue(wxVariant& value) const override {
        value = m_text;
        return true;
    }
    wxSize GetSize() const override { return GetTextExtent(m_text); }
    bool Render(wxRect cell, wxDC* dc, int state) override {
        RenderText(m_text, 0, cell, dc, state);
        return true;
    }

private:
    wxString m_text;
};

TEST_F(DataViewAccessibility, TextsOfMarkupAndDrawnCells) {
    auto* view = new wxDataViewCtrl(m_frame, wxID_ANY);
    wxObjectDataPtr<VirtualRows> model(new VirtualRows(3));
    view->AssociateModel(model.get());
    auto* markup = new wxDataViewTextRenderer();
    markup->EnableMarkup();
    view->AppendColumn(new wxDataViewColumn("Marked", markup, VirtualRows::kItem));
    view->AppendColumn(new wxDataViewColumn("Drawn", new DrawnText, VirtualRows::kKind));

    const std::vector<VqAccessibleNode> nodes = ShowAndWalk(view);
    const VqAccessibleNode* table = TableWithHeaders(nodes, {"Marked", "Drawn"});
    ASSERT_NE(table, nullptr);
    // A text renderer with markup still gives its text; a renderer that draws gives nothing.
    EXPECT_EQ(LabelsAt(nodes, *table, 1, 0), "item 1");
    EXPECT_EQ(LabelsAt(nodes, *table, 1, 1), "");
}

/// Rows from vectors the test changes: a name and a toggle.
class StoredRows : public wxDataViewVirtualListModel {
public:
    std::vector<std::string> names;
    std::vector<bool> chosen;

    explicit StoredRows(unsigned rows) : wxDataViewVirtualListModel(rows) {
        for (unsigned r = 0; r < rows; ++r) {
            names.push_back("name " + std::to_string(r));
            chosen.push_back(false);
        }
    }
    unsigned GetColumnCount() const override { return 2; }
    wxString GetColumnType(unsigned column) const override {
        return column == 0 ? "string" : "bool";
    }
    void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override {
        if (column == 0) value = wxString(names[row]);
        if (column == 1) value = static_cast<bool>(chosen[row]);
    }
    bool SetValueByRow(const wxVariant&, unsigned, unsigned) override { return false; }
};

TEST_F(DataViewAccessibility, ChangesReachTheTreeThroughRowChangedAndReset) {
    auto* view = new wxDataViewCtrl(m_frame, wxID_ANY);
    wxObjectDataPtr<StoredRows> model(new StoredRows(4));
    view->AssociateModel(model.get());
    view->AppendTextColumn("Name", 0);
    view->AppendToggleColumn("Chosen", 1);
    ShowAndWalk(view, false);  // the cells' accessible objects exist from here on

    // Rows 0 and 1 are told as changed values, rows 2 and 3 as changed rows.
    for (unsigned r = 0; r < 4; ++r) {
        model->names[r] = "new " + std::to_string(r);
        model->chosen[r] = true;
    }
    model->RowValueChanged(0, 0);
    model->RowValueChanged(0, 1);
    model->RowValueChanged(1, 0);
    model->RowValueChanged(1, 1);
    model->RowChanged(2);
    model->RowChanged(3);
    Pump(100);
    std::vector<VqAccessibleNode> nodes = VqWalkAccessibility(m_frame);
    std::cout << "--- after RowValueChanged (rows 0, 1) and RowChanged (rows 2, 3) ---\n"
              << VqDescribeAccessibility(nodes) << std::flush;
    const VqAccessibleNode* table = TableWithHeaders(nodes, {"Name", "Chosen"});
    ASSERT_NE(table, nullptr);
    for (int r : {2, 3}) {
        EXPECT_EQ(LabelsAt(nodes, *table, r, 0), "new " + std::to_string(r));
        const VqAccessibleNode* toggle = VqTableCell(nodes, *table, r, 1);
        EXPECT_TRUE(toggle && toggle->HasState("checked")) << "row " << r;
    }
    // RowValueChanged only redraws on GTK: what a reader was told of rows 0 and 1 stays.
    const VqAccessibleNode* stale = VqTableCell(nodes, *table, 0, 1);
    std::cout << "after RowValueChanged: row 0 reads \"" << LabelsAt(nodes, *table, 0, 0)
              << "\", its toggle "
              << (stale && stale->HasState("checked") ? "checked" : "not checked") << "\n";

    // A new row count replaces the rows.
    model->names = {"one", "two"};
    model->chosen = {false, true};
    model->Reset(2);
    Pump(100);
    nodes = VqWalkAccessibility(m_frame);
    table = TableWithHeaders(nodes, {"Name", "Chosen"});
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Detail("rows"), "2");
    EXPECT_EQ(LabelsAt(nodes, *table, 0, 0), "one");
    EXPECT_EQ(LabelsAt(nodes, *table, 1, 0), "two");
    const VqAccessibleNode* two = VqTableCell(nodes, *table, 1, 1);
    EXPECT_TRUE(two && two->HasState("checked"));
    EXPECT_EQ(VqTableCells(nodes, *table, 2, 0).size(), 0u);
}

TEST_F(DataViewAccessibility, LongVirtualListIsWalkedInPart) {
    // Each row's cells are children of the table: a long list is cut at the walker's limit of
    // children per node, and the tree says how many were left out.
    auto* view = new wxDataViewCtrl(m_frame, wxID_ANY);
    wxObjectDataPtr<VirtualRows> model(new VirtualRows(5000));
    view->AssociateModel(model.get());
    view->AppendTextColumn("Item", VirtualRows::kItem);
    view->AppendTextColumn("Kind", VirtualRows::kKind);

    const std::vector<VqAccessibleNode> nodes = ShowAndWalk(view, false);
    const VqAccessibleNode* table = TableWithHeaders(nodes, {"Item", "Kind"});
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Detail("rows"), "5000");
    EXPECT_EQ(table->truncatedChildren, 2 + 2 * 5000 - 500);
    EXPECT_EQ(LabelsAt(nodes, *table, 0, 0), "item 0");
    EXPECT_EQ(LabelsAt(nodes, *table, 248, 1), "kind 2");
}

TEST_F(DataViewAccessibility, TableNamedThroughAtk) {
    // wxWidgets has no accessible names on GTK; the tree view's ATK object takes one.
    auto* list = new wxDataViewListCtrl(m_frame, wxID_ANY);
    list->AppendTextColumn("Name");
    list->AppendItem(Row({"alpha.vilk"}));
    atk_object_set_name(gtk_widget_get_accessible(list->GtkGetTreeView()), "Project files");

    const std::vector<VqAccessibleNode> nodes = ShowAndWalk(list);
    EXPECT_EQ(VqFindAccessible(nodes, "table", "Project files").size(), 1u);
}

TEST_F(DataViewAccessibility, ReportListIsRecorded) {
    // The generic list control that GTK builds draw themselves, for comparison.
    auto* list = new wxListCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    list->AppendColumn("Name");
    list->AppendColumn("Size");
    list->InsertItem(0, "alpha.vilk");
    list->SetItem(0, 1, "12 kB");
    list->InsertItem(1, "beta.vilk");
    list->SetItem(1, 1, "3 kB");
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);

    const std::vector<VqAccessibleNode> nodes = ShowAndWalk(list);
    EXPECT_FALSE(nodes.empty());
}

TEST_F(DataViewAccessibility, ChoicesAndFieldsAreRecorded) {
    // The controls around the lists, for comparison: what a reader gets of a choice, a check
    // box, radio buttons, a labelled text field and a button.
    auto* panel = new wxPanel(m_frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* choice = new wxChoice(panel, wxID_ANY);
    for (const char* mode : kModes) choice->Append(mode);
    choice->SetSelection(1);
    choice->SetToolTip("How many items");
    sizer->Add(choice);
    auto* check = new wxCheckBox(panel, wxID_ANY, "Only valid files");
    check->SetValue(true);
    sizer->Add(check);
    wxArrayString units;
    units.Add("m");
    units.Add("kg");
    sizer->Add(new wxRadioBox(panel, wxID_ANY, "Unit", wxDefaultPosition, wxDefaultSize, units));
    sizer->Add(new wxStaticText(panel, wxID_ANY, "Filter:"));
    sizer->Add(new wxTextCtrl(panel, wxID_ANY, "*.vilk"));
    sizer->Add(new wxButton(panel, wxID_OK, "Open"));
    panel->SetSizer(sizer);

    const std::vector<VqAccessibleNode> nodes = ShowAndWalk(panel);
    // A choice is a combo box named with the chosen entry; all entries are its menu's items,
    // also while the menu is closed.
    const std::vector<const VqAccessibleNode*> combo = VqFindAccessible(nodes, "combo box");
    ASSERT_EQ(combo.size(), 1u);
    EXPECT_EQ(combo[0]->name, "first");
    EXPECT_EQ(combo[0]->description, "How many items");
    std::vector<std::string> entries;
    for (const VqAccessibleNode* item : VqFindBelow(nodes, *combo[0], "menu item"))
        entries.push_back(item->name);
    EXPECT_EQ(entries, (std::vector<std::string>{"none", "first", "all"}));
    EXPECT_EQ(VqFindAccessible(nodes, "check box", "Only valid files").size(), 1u);
    EXPECT_TRUE(VqFindAccessible(nodes, "check box", "Only valid files")[0]->HasState("checked"));
    EXPECT_EQ(VqFindAccessible(nodes, "push button", "Open").size(), 1u);
}

TEST_F(DataViewAccessibility, GridIsRecorded) {
    auto* grid = new wxGrid(m_frame, wxID_ANY);
    grid->CreateGrid(3, 3);
    const char* labels[] = {"Name", "Size", "Unit"};
    for (int c = 0; c < 3; ++c) grid->SetColLabelValue(c, labels[c]);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid->SetCellValue(r, c, wxString::Format("r%dc%d", r, c));
    grid->SetToolTip("The grid");

    const std::vector<VqAccessibleNode> nodes = ShowAndWalk(grid);
    // Only the record above: a grid draws its cells itself and is not expected to expose them.
    EXPECT_FALSE(nodes.empty());
}

TEST_F(DataViewAccessibility, WalksFromInsideAModalDialog) {
    wxDialog dialog(nullptr, wxID_ANY, "Modal walk");
    auto* list = new wxDataViewListCtrl(&dialog, wxID_ANY);
    list->AppendTextColumn("Name");
    list->AppendItem(Row({"inside.vilk"}));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND);
    dialog.SetSizerAndFit(sizer);
    dialog.SetSize(400, 300);

    std::vector<VqAccessibleNode> nodes;
    dialog.CallAfter([&] {
        nodes = VqWalkAccessibility(&dialog);
        dialog.EndModal(wxID_OK);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    std::cout << VqDescribeAccessibility(nodes) << std::flush;
    EXPECT_FALSE(VqFindAccessible(nodes, "", "inside.vilk").empty());
    // A wxDialog is a plain GTK window: its role is "frame", not "dialog".
    EXPECT_EQ(VqFindAccessible(nodes, "frame", "Modal walk").size(), 1u);
}

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
        ADD_FAILURE() << "wxWidgets assertion " << cond << " in " << func << " (" << file << ":"
                      << line << "): " << msg;
    });
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start the window system\n");
        return 2;
    }
    int result = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activator(&loop);
        result = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
