// The selection grid: which user changes reach the notify target, and the cell kinds.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/CheckBoxGrid.h"

namespace {

// Keeps every reported (row, col) in order, so a test can compare the whole sequence of
// notifications at once.
class RecordingTarget : public CGridNotifyTarget {
public:
    void OnGridChoiceChanged(wxGrid*, int row, int col) override { calls.emplace_back(row, col); }
    std::vector<std::tuple<int, int>> calls;
};

// The fixture takes the grid class as a parameter; here only CCheckBoxGrid is used. Each test
// starts with row 0 holding a three-entry choice at column 1 and row 1 holding an unticked check
// box at column 1.
template <class Grid>
class SelectionGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(500, 300));
        m_grid = new Grid(m_frame, wxID_ANY);
        // SetUp comes before ResetRows and the cell setters, which fill the rows it prepared.
        m_grid->SetUp(2);
        m_grid->ResetRows(2);
        m_grid->SetRowHeader(0, "Water level, boundary");
        m_grid->SetChoiceCell(0, 1, Names({"Don't use", "Level, north", "Level, south"}), 0);
        m_grid->SetCheckBoxCell(1, 1, false);
        // The target is installed only after the cells are filled, so the recorded calls start
        // empty for each test.
        m_grid->SetNotifyTarget(&m_target);
        m_frame->Show();
        vqtest::Settle();
    }
    void TearDown() override { vqtest::DestroyNow(m_frame); }
    static wxArrayString Names(std::initializer_list<const char*> names) {
        wxArrayString out;
        for (const char* name : names) out.Add(name);
        return out;
    }
    // The key goes straight to the grid's handler, so it acts on whatever cell holds the cursor;
    // set the cursor first.
    void PressSpace() {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_SPACE;
        m_grid->GetEventHandler()->ProcessEvent(key);
    }

    wxFrame* m_frame = nullptr;
    Grid* m_grid = nullptr;
    RecordingTarget m_target;
};

using CheckBoxGridTest = SelectionGridTest<CCheckBoxGrid>;

TEST_F(CheckBoxGridTest, ReportsCheckBoxTogglesOnly) {
    EXPECT_TRUE(m_grid->IsCheckBoxCell(1, 1));
    EXPECT_FALSE(m_grid->IsCellTicked(1, 1));
    m_grid->SetGridCursor(1, 1);
    PressSpace();
    EXPECT_TRUE(m_grid->IsCellTicked(1, 1));
    PressSpace();
    EXPECT_FALSE(m_grid->IsCellTicked(1, 1));
    // Entries keep their commas (the wxWidgets enum cells would split them).
    EXPECT_EQ(m_grid->GetChoices(0, 1).size(), 3u);
    EXPECT_EQ(m_grid->GetChoices(0, 1)[1], "Level, north");
    vqtest::ChooseEntry(m_grid, 0, 1, 2);
    EXPECT_EQ(m_grid->GetCellInt(0, 1), 2);
    m_grid->SetCellValue(1, 1, "1");  // the program's own changes are not reported
    // Exactly two calls, both for the check box at (1, 1): each space press is reported, but
    // neither ChooseEntry nor SetCellValue adds one.
    EXPECT_EQ(m_target.calls, (std::vector<std::tuple<int, int>>{{1, 1}, {1, 1}}));
}

TEST_F(CheckBoxGridTest, RowHeadersTakeNoCursorAndCellsCarryNumbers) {
    m_grid->PlaceCursorOnFirstChoice();
    EXPECT_EQ(m_grid->GetGridCursorRow(), 0);
    EXPECT_EQ(m_grid->GetGridCursorCol(), 1);
    // Column 0 holds row headers, so this move is refused and the cursor stays at (0, 1), where
    // PlaceCursorOnFirstChoice put it.
    m_grid->SetGridCursor(1, 0);
    EXPECT_EQ(m_grid->GetGridCursorRow(), 0);
    EXPECT_EQ(m_grid->GetGridCursorCol(), 1);
    m_grid->SetCellItemData(1, 1, 42);
    EXPECT_EQ(m_grid->GetCellItemData(1, 1), 42u);
    // A cell whose item data was never set reads 0.
    EXPECT_EQ(m_grid->GetCellItemData(0, 1), 0u);
    m_grid->SetNoValidItemsCell(0, 1);
    EXPECT_FALSE(m_grid->IsChoiceCell(0, 1));
    EXPECT_EQ(m_grid->GetCellValue(0, 1), "No valid items");
    m_grid->ResetRows(1);
    // After ResetRows(1), row 1 no longer exists and its former item data of 42 reads as 0.
    EXPECT_EQ(m_grid->GetCellItemData(1, 1), 0u);
    EXPECT_EQ(m_grid->GetNumberRows(), 1);
}

}  // namespace
