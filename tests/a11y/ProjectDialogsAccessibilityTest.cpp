// What a screen reader finds in both project dialogs: every file row with its name, valid or
// invalid mark, folder and time; the item area's requests and chosen items, and the ticks of the
// check list.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "project/HulmSelectorAccess.h"
#include "project/HulmSelectorDlg.h"
#include "project/VilkSelectorDlg.h"
#include "selector/VqFileSelectorDlg.h"
#include "tests/project/TestProject.h"
#include "tests/project/VilkProjectSupport.h"
#include "tests/support/AccessibilityWalk.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Both dialogs and the selector get this same filter, which names the file type and its pattern
// between bars.
const char kFilter[] = "VILK Files (*.vilk)|*.vilk||";
// VqFindTable locates the file list by exactly these column heads, so all file-row tests depend on
// them.
const std::vector<std::string> kFileHeaders = {"Name", "Path", "Modified"};

class ProjectDialogsAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // Machines without an accessibility service skip every test, with the reason given.
        if (!VqAccessibilityAvailable(&why)) GTEST_SKIP() << why;
        // With UTC the sample time 1576398600 reads as 2019-12-15 08:30:00, since 1576398600 =
        // 18245 days × 86400 + 30600 s, and 30600 s is 8.5 h.
        setenv("TZ", "UTC", 1);
        tzset();
        vqtest::UseTempConfigHome();
        CVqFileSelectorDlg::InitInstance();
    }

    /// Reads the tree of the dialog's window; prints it when a test fails.
    std::vector<VqAccessibleNode> Walk(wxWindow* dialog) {
        // Settling first lets pending layout and events finish, so the walk reads the final tree.
        vqtest::Settle();
        VqAccessibilityRun run;
        std::vector<VqAccessibleNode> nodes = VqWalkAccessibility(dialog, 30000, &run);
        // A walk error fails the test, but the nodes read so far are still returned and checked.
        EXPECT_EQ(run.error, "");
        // The description is kept for TearDown, which prints it only after a failure.
        m_described = VqDescribeAccessibility(nodes);
        return nodes;
    }
    void TearDown() override {
        if (HasFailure()) std::cout << m_described << std::flush;
    }

    vqtest::TestProject m_project;
    std::string m_described;
};

/// The rows of `table` as text: the labels of each cell joined by "/", cells joined by " | ".
std::vector<std::string> Rows(const std::vector<VqAccessibleNode>& nodes,
                              const VqAccessibleNode& table) {
    std::vector<std::string> rows;
    for (const std::vector<std::string>& cells : VqTableTexts(nodes, table)) {
        std::string row;
        // The separator goes only between cells: {"a.vilk", "./"} becomes "a.vilk | ./".
        for (const std::string& cell : cells) row += (row.empty() ? "" : " | ") + cell;
        rows.push_back(row);
    }
    return rows;
}

TEST_F(ProjectDialogsAccessibility, SelectorDialogFileRowsAndRequestChoices) {
    vqtest::AddSample(m_project, "tavlor_ready.vilk", "a.vilk", false, 1576398600);
    // The nested path is expected to show as the folder "./Input", and this sample as invalid.
    vqtest::AddSample(m_project, "flood_map.vilk", "Input/b.vilk", false, 1576398600);
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    // These requests fill the item table, which the test expects to have exactly three rows.
    vqtest::AddBoundaryRequests(selector);
    CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                         selector.GetFilter());
    vqtest::OpenAndFill(dlg, selector);
    const std::vector<VqAccessibleNode> nodes = Walk(&dlg);

    const VqAccessibleNode* files = VqFindTable(nodes, kFileHeaders);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(Rows(nodes, *files),
              (std::vector<std::string>{"valid: a.vilk | ./ | 2019-12-15 08:30:00",
                                        "invalid: b.vilk | ./Input | 2019-12-15 08:30:00"}));
    const VqAccessibleNode* items = VqFindTable(nodes, {"Name", "Item"});
    ASSERT_NE(items, nullptr);
    const std::vector<std::string> requests = Rows(nodes, *items);
    // Asserting the count keeps the indexed reads below in range.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], "Water level for the boundary | 1 Water level [m] (-1 \u2026 1)");
    // " | Don't use" is 12 characters (3 for " | " and 9 for the words), so only the last cell is
    // compared.
    EXPECT_EQ(requests[1].substr(requests[1].size() - 12), " | Don't use");
    // The toggle beside the filter box is named by its label.
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const VqAccessibleNode& node) {
        return node.role == "check box" && node.name == "Only usable files";
    }));
    dlg.Destroy();
}

TEST_F(ProjectDialogsAccessibility, CheckListTicksAreStatesOfTheirCells) {
    vqtest::AddSample(m_project, "many_items.vilk", "a.vilk");
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    vqtest::AddAnyNumberRequest(selector);
    CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                         selector.GetFilter());
    vqtest::OpenAndFill(dlg, selector);
    const std::vector<VqAccessibleNode> nodes = Walk(&dlg);
    const VqAccessibleNode* items =
        VqFindTable(nodes, {"Use", "Name", "Type", "Minimum", "Maximum"});
    ASSERT_NE(items, nullptr);
    // Cell coordinates are (row, column), and column 0 is the "Use" column, where the tick is a
    // state of the cell, not a label.
    const VqAccessibleNode* first = VqTableCell(nodes, *items, 0, 0);
    const VqAccessibleNode* second = VqTableCell(nodes, *items, 1, 0);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->HasState("checked"));
    EXPECT_FALSE(second->HasState("checked"));
    const VqAccessibleNode* name = VqTableCell(nodes, *items, 0, 1);
    ASSERT_NE(name, nullptr);
    // The name cell's label is read in row 0, column 1, next to the ticked cell.
    EXPECT_EQ(name->Label(), "Statistic 1");
    dlg.Destroy();
}

TEST_F(ProjectDialogsAccessibility, FileDialogRows) {
    // The rows are expected in the order the files were added, not by name, so "d/b.vilk" comes
    // first.
    m_project.Add("d/b.vilk");
    m_project.Add("a.vilk");
    CHulmSelectorDlg dlg("vilk", nullptr, kFilter);
    // The access object creates the dialog's window, which must exist before Show and the walk.
    ASSERT_TRUE(CHulmSelectorAccess(dlg).Create());
    dlg.Show();
    const std::vector<VqAccessibleNode> nodes = Walk(&dlg);
    const VqAccessibleNode* files = VqFindTable(nodes, kFileHeaders);
    ASSERT_NE(files, nullptr);
    // This dialog writes its time as day/month/year without seconds, unlike the selector dialog's
    // file table.
    EXPECT_EQ(Rows(nodes, *files), (std::vector<std::string>{"b.vilk | ./d | 15/12/2019 08:30",
                                                             "a.vilk | ./ | 15/12/2019 08:30"}));
    dlg.Destroy();
}

}  // namespace
