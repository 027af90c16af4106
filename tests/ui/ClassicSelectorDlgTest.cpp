// The classic selector dialog on the sample project: pages, choices, OK state, re-validation,
// confirmation, a file that the file server holds back.
#include <gtest/gtest.h>
#include <wx/testing.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "selector/SelectorAccess.h"
#include "tests/support/TestFolder.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/ConstrPage.h"
#include "ui/InfoPage.h"
#include "ui/ItemInfoTable.h"
#include "ui/PeriodPage.h"
#include "ui/SelectItemPage.h"
#include "ui/SelectorSheet.h"

namespace {

using vqtest::Items;
using vqtest::SamplePath;

// The two samples differ in the boundary requests: with `kValid` OK is enabled, with `kInvalid` it
// is disabled, as the tests below check.
const std::string kValid = vqtest::ValidSample();
const std::string kInvalid = vqtest::InvalidSample();
// Description/pattern pairs separated by '|' and ended by "||". The file control shows it
// converted: the final "*.*" becomes "*" and the trailing "||" is gone.
const char kFilter[] = "Vilk files (*.vilk)|*.vilk|All files (*.*)|*.*||";

std::vector<wxString> Entries(wxGrid* grid, int row) {
    // The grid passed in must be a `CSelectionGrid`, as the select page's grid is; these are the
    // choice texts of column 1 in that row.
    const wxArrayString choices = static_cast<CSelectionGrid*>(grid)->GetChoices(row, 1);
    return std::vector<wxString>(choices.begin(), choices.end());
}

/// The texts of a grid column, row by row.
std::vector<wxString> Column(wxGrid* grid, int col) {
    std::vector<wxString> out;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        out.push_back(grid->GetCellValue(row, col));
    return out;
}

/// A host that accepts no file of its own accord, and counts how often it was asked.
class CRejectingSelector : public CVqFileSelectorDlg {
public:
    using CVqFileSelectorDlg::CVqFileSelectorDlg;
    // Counts `OnValidate` calls, so tests can tell exactly when the dialog asked the host.
    int calls = 0;

protected:
    // Ignores every argument and returns 0. The tests below show this keeps OK disabled even when
    // the requests are met.
    int OnValidate(const CString&, VilkHeader*, pexaFile*, CValidationMessageBuffer*) override {
        ++calls;
        return 0;
    }
};

// The fixture owns each selector in `m_selectors` and holds the dialog as a raw pointer. A dialog
// is built with `&selector`, so every selector must outlive its dialog. `TearDown` destroys the
// dialog first, and the vector frees the selectors later, with the fixture.
class ClassicSelectorDlgTest : public ::testing::Test {
protected:
    void TearDown() override { Close(); }
    /// Keeps a selector until the end of the test, after its dialog has gone.
    template <class T>
    T& Own(T* selector) {
        // Takes ownership. The returned reference stays valid when the vector grows, because only
        // the `unique_ptr`s move, not the selectors.
        m_selectors.emplace_back(selector);
        return *selector;
    }
    /// Destroys the dialog at once.
    void Close() {
        // Destroys the dialog at once rather than deferring it, so a test can close one dialog and
        // open another without both existing.
        if (m_dlg) vqtest::DestroyNow(m_dlg);
        m_dlg = nullptr;
    }
    /// Opens the dialog of `selector` on its initial file.
    CClassicSelectorDlg& Open(CVqFileSelectorDlg& selector, bool show = true) {
        // Holds one dialog at a time; calling `Open` again without `Close` would lose the earlier
        // pointer. With `show` false, tests see only the state that `Create` builds.
        m_dlg = new CClassicSelectorDlg(&selector);
        EXPECT_TRUE(m_dlg->Create());
        if (show) vqtest::ShowAndSettle(*m_dlg);
        return *m_dlg;
    }
    wxGrid* SelectGrid() { return m_dlg->GetSelectItemPage()->GetGrid(); }
    bool OkEnabled() { return m_dlg->GetOkButton()->IsEnabled(); }

    std::vector<std::unique_ptr<CVqFileSelectorDlg>> m_selectors;
    CClassicSelectorDlg* m_dlg = nullptr;
};

TEST_F(ClassicSelectorDlgTest, OpensOnTheInitialFileWithFivePagesInOrder) {
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter));
    vqtest::AddBoundaryRequests(selector);
    CClassicSelectorDlg& dlg = Open(selector);

    EXPECT_EQ(dlg.GetTitle(), "Open");
    EXPECT_FALSE(dlg.GetHelpButton()->IsShown());
    // The filter shown is the converted form of `kFilter`.
    EXPECT_EQ(dlg.GetFileCtrl()->GetWildcard(), "Vilk files (*.vilk)|*.vilk|All files (*.*)|*");
    EXPECT_EQ(dlg.GetFileCtrl()->GetPath(), kValid);
    CSelectorSheet* sheet = dlg.GetSheet();
    ASSERT_EQ(sheet->GetPageCount(), 5u);  // their captions: ClassicSelectorScreenshotTest
    EXPECT_EQ(sheet->GetSelection(), 0);
    EXPECT_TRUE(OkEnabled());

    wxGrid* grid = SelectGrid();
    // One row per request, with the request names in column 0.
    ASSERT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(grid->GetColLabelValue(1), "Item");
    EXPECT_EQ(Column(grid, 0),
              (std::vector<wxString>{"Water level for the boundary",
                                     "Current Speed or Flow Velocity", "Any Item Type"}));
    EXPECT_EQ(Entries(grid, 0),
              (std::vector<wxString>{wxString::FromUTF8("1 Water level [m] (-1 \u2026 1)")}));
    // Row 1 alone offers "Don't use", as entry 0, ahead of its one item.
    EXPECT_EQ(Entries(grid, 1),
              (std::vector<wxString>{"Don't use",
                                     wxString::FromUTF8("2 Current speed [m/s] (0 \u2026 1.2)")}));
    EXPECT_EQ(Entries(grid, 2),
              (std::vector<wxString>{wxString::FromUTF8("1 Water level [m] (-1 \u2026 1)"),
                                     wxString::FromUTF8("2 Current speed [m/s] (0 \u2026 1.2)")}));
    // Column 1 holds the index of the chosen entry. All start at 0, which puts row 1 on "Don't
    // use".
    EXPECT_EQ(Column(grid, 1), (std::vector<wxString>{"0", "0", "0"}));
    auto* title = wxDynamicCast(dlg.FindWindow(CSelectItemPage::IDC_TITLE), wxStaticText);
    EXPECT_EQ(title->GetLabelText(), "Equidistant calendar, float, one grid");
    EXPECT_STREQ(vilkGetFileTitle(selector.GetVilkFile()), "Equidistant calendar, float, one grid");
}

TEST_F(ClassicSelectorDlgTest, WithoutItemRequestsTheSheetHasFourPages) {
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter));
    CClassicSelectorDlg& dlg = Open(selector, false);
    // Without item requests the select page is never made. The sheet drops to four pages and opens
    // on the period page.
    EXPECT_EQ(dlg.GetSheet()->GetPageCount(), 4u);
    EXPECT_EQ(dlg.GetSelectItemPage(), nullptr);
    EXPECT_EQ(dlg.GetSheet()->GetPageText(0), "Period Info.");
    EXPECT_TRUE(OkEnabled());
}

TEST_F(ClassicSelectorDlgTest, SelectingAnInvalidFileDisablesOkAndShowsWhatIsMissing) {
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter));
    vqtest::AddBoundaryRequests(selector);
    Open(selector);

    // The invalid file disables OK and updates the file title in the selector itself, not only in
    // the dialog.
    vqtest::SelectFile(*m_dlg, kInvalid);
    EXPECT_FALSE(OkEnabled());
    EXPECT_STREQ(vilkGetFileTitle(selector.GetVilkFile()), "Flood inundation");
    wxGrid* grid = SelectGrid();
    ASSERT_EQ(grid->GetNumberRows(), 3);
    for (int row : {0, 2}) {
        EXPECT_EQ(grid->GetCellValue(row, 1), "No valid items");
        // Rows with nothing to offer show "No valid items" on a pure red background.
        EXPECT_EQ(grid->GetCellBackgroundColour(row, 1), wxColour(255, 0, 0));
    }
    // Row 1 still offers "Don't use" plus the invalid file's own item 2.
    EXPECT_EQ(Entries(grid, 1),
              (std::vector<wxString>{"Don't use",
                                     wxString::FromUTF8("2 Flow velocity [m/s] (0 \u2026 2.5)")}));

    // Choosing the valid file again restores OK and the entries.
    vqtest::SelectFile(*m_dlg, kValid);
    EXPECT_TRUE(OkEnabled());
    EXPECT_EQ(Entries(grid, 0),
              (std::vector<wxString>{wxString::FromUTF8("1 Water level [m] (-1 \u2026 1)")}));
}

TEST_F(ClassicSelectorDlgTest, PagesFirstShownLaterShowTheLatestFileOnly) {
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter));
    vqtest::AddBoundaryRequests(selector);
    CClassicSelectorDlg& dlg = Open(selector);
    // Three file changes while only the first page has been shown.
    for (const std::string& path : {kInvalid, kValid, kInvalid}) vqtest::SelectFile(dlg, path);
    // Pages that were never shown have not been built and ignored every file change.
    EXPECT_EQ(dlg.GetInfoPage()->GetGrid(), nullptr);
    EXPECT_EQ(dlg.GetConstrPage()->GetGrid(), nullptr);

    vqtest::ShowPage(dlg, 3);
    wxGrid* messages = dlg.GetConstrPage()->GetGrid();
    ASSERT_NE(messages, nullptr);
    const std::vector<wxString> texts = Column(messages, 1);
    // Exactly one "Item Request No. 1" shows that messages from earlier files were not kept on top
    // of the latest one.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Item Request No. 1"), 1);
    EXPECT_EQ(texts[1], "Item type=Water Level");
    // Row 1's marker reads 6608 for the invalid file; for the valid file it reads 6610, as checked
    // further down.
    EXPECT_EQ(messages->GetCellValue(1, 0), "#BMP(6608)");

    vqtest::ShowPage(dlg, 2);
    wxGrid* items = dlg.GetInfoPage()->GetGrid();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(Column(items, CItemInfoTable::COL_NAME),
              (std::vector<wxString>{"Water depth", "Flow velocity"}));
    auto* total = wxDynamicCast(dlg.FindWindow(CInfoPage::IDC_TOTAL), wxStaticText);
    EXPECT_EQ(total->GetLabelText(), "2");

    vqtest::ShowPage(dlg, 1);
    CPeriodPage* period = dlg.GetPeriodPage();
    // The period page shows the required period and the latest file's period; here both come from
    // `kInvalid`.
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_REQUIRED_START), "2020-01-01");
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_REQUIRED_END), "2020-01-01 12:00:00");
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_FILE_START), "2020-01-01");
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_FILE_END), "2020-01-01 12:00:00");

    // Once built, the pages follow every change.
    vqtest::SelectFile(dlg, kValid);
    // Once built, the period, info and constraint pages change with the file without being shown
    // again.
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_FILE_END), "2020-01-02");
    EXPECT_EQ(items->GetCellValue(0, CItemInfoTable::COL_NAME), "Water level");
    EXPECT_EQ(messages->GetCellValue(1, 0), "#BMP(6610)");
}

TEST_F(ClassicSelectorDlgTest, NoFileShowsNotAVilkFileNoneAndBlanks) {
    // An empty initial path: no file is open and `GetVilkFile` returns null.
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", "", kFilter));
    CVqRqVilkItem* optional = selector.AddRequest();
    // Row 0 is optional, so without a file its only entry is "Don't use"; row 1 shows "No valid
    // items".
    optional->SetItemRequestOptional(1);
    selector.AddRequestItemType(100001);
    CClassicSelectorDlg& dlg = Open(selector, false);
    EXPECT_FALSE(OkEnabled());
    EXPECT_EQ(selector.GetVilkFile(), nullptr);
    auto text = [&dlg](int id) {
        return wxDynamicCast(dlg.FindWindow(id), wxStaticText)->GetLabelText();
    };
    EXPECT_EQ(text(CSelectItemPage::IDC_FILE_TYPE), "NOT A VILK FILE");
    // Blanks differ: the title and period fields hold a single space, while the info total is the
    // empty string.
    EXPECT_EQ(text(CSelectItemPage::IDC_TITLE), " ");
    EXPECT_EQ(Entries(SelectGrid(), 0), (std::vector<wxString>{"Don't use"}));
    EXPECT_EQ(SelectGrid()->GetCellValue(1, 1), "No valid items");

    vqtest::ShowPage(dlg, 1);
    CPeriodPage* period = dlg.GetPeriodPage();
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_REQUIRED_START), "None");
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_REQUIRED_END), "None");
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_FILE_START), " ");
    EXPECT_EQ(period->GetFieldText(CPeriodPage::IDC_FILE_END), " ");
    vqtest::ShowPage(dlg, 2);
    EXPECT_EQ(dlg.GetInfoPage()->GetGrid()->GetNumberRows(), 0);
    EXPECT_EQ(text(CInfoPage::IDC_TOTAL), "");
}

TEST_F(ClassicSelectorDlgTest, ItemInfoShowsPointCountsCellSizesAndUnits) {
    // The user wants current speeds in km/h; the file stores m/s.
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::create_directories(config + "/VqVilkSelection");
    std::ofstream(config + "/VqVilkSelection/rimo-user-units") << "100004 1101\n";

    // Runs once without conversion and once with it. `Close` at the end of each pass lets the
    // second `Open` start on a fresh dialog; both selectors stay owned until the test ends.
    for (int conversion : {0, 1}) {
        SCOPED_TRACE(conversion);
        CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter));
        selector.EnableUBGconversion(conversion);
        CClassicSelectorDlg& dlg = Open(selector);
        vqtest::ShowPage(dlg, 1);
        wxGrid* items = dlg.GetInfoPage()->GetGrid();
        using T = CItemInfoTable;
        // Only the converted item's unit changes; the water level stays in m.
        EXPECT_EQ(items->GetCellValue(1, T::COL_UNIT), conversion ? "km/h" : "m/s");
        EXPECT_EQ(items->GetCellValue(0, T::COL_UNIT), "m");
        EXPECT_EQ(items->GetCellValue(1, T::COL_TYPE), "Current Speed");
        EXPECT_EQ(items->GetCellValue(1, T::COL_MAXIMUM), "1.2");
        EXPECT_EQ(items->GetCellValue(1, T::COL_DATA_TYPE), "Float");
        EXPECT_EQ(items->GetCellValue(1, T::COL_X_CELL_SIZE), "20");
        EXPECT_EQ(items->GetCellValue(1, T::COL_Z_CELL_SIZE), "-");
        EXPECT_EQ(items->GetCellValue(1, T::COL_Y_POINTS), "30");
        EXPECT_EQ(items->GetCellValue(1, T::COL_F_POINTS), "-");

        // A curvilinear grid has point counts but no cell sizes.
        vqtest::SelectFile(dlg, SamplePath("harbour_curvilinear.vilk"));
        EXPECT_EQ(items->GetCellValue(0, T::COL_X_POINTS), "12");
        EXPECT_EQ(items->GetCellValue(0, T::COL_Y_POINTS), "8");
        // Relies on the cell-size columns `COL_X_CELL_SIZE` through `COL_F_CELL_SIZE` being
        // consecutive values.
        for (int col = T::COL_X_CELL_SIZE; col <= T::COL_F_CELL_SIZE; ++col)
            EXPECT_EQ(items->GetCellValue(0, col), "-");
        Close();
    }
    // Removes the units file so later tests in the same process see no user units.
    std::filesystem::remove(config + "/VqVilkSelection/rimo-user-units");
}

TEST_F(ClassicSelectorDlgTest, CheckBoxClicksRevalidateWithoutChangingTheSelectedItems) {
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter));
    vqtest::AddAnyNumberRequest(selector);
    CClassicSelectorDlg& dlg = Open(selector);
    wxGrid* grid = SelectGrid();
    // With an any-number request the page shows one checkbox row per item, labelled by item name.
    ASSERT_TRUE(dlg.GetSelectItemPage()->IsCheckBoxMode());
    EXPECT_EQ(Column(grid, 0), (std::vector<wxString>{"Water level", "Current speed"}));
    EXPECT_EQ(grid->GetColLabelValue(1), "Any Item Type");
    EXPECT_FALSE(OkEnabled());  // at least one item must be ticked

    // Ticking row 1 validates again and enables OK. The selector's selected items stay empty until
    // the dialog is confirmed.
    vqtest::ClickCell(grid, 1, 1);
    EXPECT_EQ(grid->GetCellValue(1, 1), "1");
    EXPECT_TRUE(OkEnabled());
    EXPECT_TRUE(Items(selector.GetSelectedItems()).empty());
    vqtest::ShowPage(dlg, 3);
    // Showing page 3 builds the constraint page, whose marker now reads 6610.
    EXPECT_EQ(dlg.GetConstrPage()->GetGrid()->GetCellValue(1, 0), "#BMP(6610)");

    vqtest::ShowPage(dlg, 0);
    vqtest::ClickCell(grid, 1, 1);
    EXPECT_EQ(grid->GetCellValue(1, 1), "0");
    EXPECT_FALSE(OkEnabled());
    // The page built earlier follows the untick without being shown again; its marker is back to
    // 6608.
    EXPECT_EQ(dlg.GetConstrPage()->GetGrid()->GetCellValue(1, 0), "#BMP(6608)");
}

TEST_F(ClassicSelectorDlgTest, CheckBoxFileWithoutMatchShowsOneRedRowAndNoChoice) {
    CVqFileSelectorDlg& selector = Own(
        new CVqFileSelectorDlg("vilk", SamplePath("bathymetry_static_only.vilk").c_str(), kFilter));
    vqtest::AddAnyNumberRequest(selector);
    Open(selector, false);
    wxGrid* grid = SelectGrid();
    ASSERT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GetCellValue(0, 1), "No valid items");
    CUIntArray chosen;
    // Pre-filled with 7 to show that `GetSelectedItemNumbers` empties the array rather than
    // appending to it.
    chosen.Add(7);
    m_dlg->GetSelectItemPage()->GetSelectedItemNumbers(&chosen);
    EXPECT_TRUE(Items(&chosen).empty());
}

TEST_F(ClassicSelectorDlgTest, HostRejectionKeepsOkDisabledAlsoAfterAClick) {
    CRejectingSelector& selector = Own(new CRejectingSelector("vilk", kValid.c_str(), kFilter));
    vqtest::AddAnyNumberRequest(selector);
    CUIntArray one;
    one.Add(1);
    // Preselects item 1, so the first checkbox starts ticked.
    selector.SetSelectedItems(one);
    CClassicSelectorDlg& dlg = Open(selector);
    EXPECT_EQ(SelectGrid()->GetCellValue(0, 1), "1");  // the preselection is ticked
    // The host is asked once when the dialog opens, and again after each click, and says no each
    // time.
    EXPECT_EQ(selector.calls, 1);
    EXPECT_FALSE(OkEnabled());
    vqtest::ClickCell(SelectGrid(), 1, 1);
    EXPECT_EQ(selector.calls, 2);
    EXPECT_FALSE(OkEnabled());
    // The host is not asked about a file that fails the requests.
    vqtest::SelectFile(dlg, SamplePath("broken_truncated.vilk"));
    // The broken file fails the requests, so the host is not asked again and the count stays at 2.
    EXPECT_EQ(selector.calls, 2);
}

TEST_F(ClassicSelectorDlgTest, PreselectedItemsAreChosenAndAWrongCountIsReportedPerRefresh) {
    CUIntArray preselected;
    // {1, 2, 2} gives one item per boundary row.
    for (UINT n : {1u, 2u, 2u}) preselected.Add(n);
    {
        CVqFileSelectorDlg& selector =
            Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter, preselected, 1));
        vqtest::AddBoundaryRequests(selector);
        Open(selector, false);
        // Each item is matched to its row's entry index: 1 is entry 0 in row 0, and 2 is entry 1
        // in rows 1 and 2 (entry 0 there being "Don't use" in row 1, item 1 in row 2). The result
        // is "0","1","1".
        EXPECT_EQ(Column(SelectGrid(), 1), (std::vector<wxString>{"0", "1", "1"}));
        Close();
    }
    // Two items for three rows is a wrong count.
    preselected.RemoveAt(2);
    CVqFileSelectorDlg& selector =
        Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter, preselected, 1));
    vqtest::AddBoundaryRequests(selector);
    // `wxTEST_DIALOG` expects the modal message box and answers it with OK; without it the modal
    // box would block the test. The rows then stay at 0.
    wxTEST_DIALOG(Open(selector), wxExpectModal<wxMessageDialog>(wxOK));
    EXPECT_EQ(Column(SelectGrid(), 1), (std::vector<wxString>{"0", "0", "0"}));
    // Changing the file reports the wrong count again, once per refresh.
    wxTEST_DIALOG(vqtest::SelectFile(*m_dlg, kInvalid), wxExpectModal<wxMessageDialog>(wxOK));
}

TEST_F(ClassicSelectorDlgTest, OkTakesTheChoiceIncludingDontUse) {
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kInvalid.c_str(), kFilter));
    vqtest::AddBoundaryRequests(selector);
    CClassicSelectorDlg& dlg = Open(selector);
    vqtest::SelectFile(dlg, kValid);
    // Arguments are row, column and entry index. Row 1 goes to entry 1 and back to 0 ("Don't
    // use"), and row 2 goes to entry 1, giving "0","0","1".
    vqtest::ChooseEntry(SelectGrid(), 1, 1, 1);
    vqtest::ChooseEntry(SelectGrid(), 2, 1, 1);
    vqtest::ChooseEntry(SelectGrid(), 1, 1, 0);
    EXPECT_EQ(Column(SelectGrid(), 1), (std::vector<wxString>{"0", "0", "1"}));
    // A changed entry is no reason to validate again: every entry offered satisfies its request.
    EXPECT_TRUE(OkEnabled());

    vqtest::ClickButton(dlg.GetOkButton());
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dlg.IsShown());
    // Indices become items: row 0 entry 0 is item 1, row 1 entry 0 is `kDontUseItem`, and row 2
    // entry 1 is item 2.
    EXPECT_EQ(Items(selector.GetSelectedItems()),
              (std::vector<UINT>{1, CVqRqVilkItem::kDontUseItem, 2}));
    EXPECT_EQ(selector.GetPathName().str(), kValid);
}

TEST_F(ClassicSelectorDlgTest, AnInvalidFileIsNeverConfirmed) {
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter));
    vqtest::AddBoundaryRequests(selector);
    CClassicSelectorDlg& dlg = Open(selector);
    // Activating the invalid file neither closes the dialog nor sets a return code.
    vqtest::ActivateFile(dlg, kInvalid);
    EXPECT_TRUE(dlg.IsShown());
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    // Not even when the confirmation comes from OK (a host or a key, the button being disabled).
    selector.OnOK();
    EXPECT_TRUE(dlg.IsShown());
    // The refused file is not taken over: the path is still `kValid`.
    EXPECT_TRUE(selector.GetPathName().str() == kValid);

    vqtest::ClickButton(dlg.GetCancelButton());
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
}

TEST_F(ClassicSelectorDlgTest, DoubleClickConfirmsWithTheTickedItems) {
    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kValid.c_str(), kFilter));
    vqtest::AddAnyNumberRequest(selector);
    CClassicSelectorDlg& dlg = Open(selector);
    // Ticks row 1, the second item; activating the file confirms with that tick, giving item 2.
    vqtest::ClickCell(SelectGrid(), 1, 1);
    vqtest::ActivateFile(dlg, kValid);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{2}));
}

TEST_F(ClassicSelectorDlgTest, PathsLongerThan260CharactersAreNoSpecialCase) {
    const vqtest::TestFolder base;
    std::filesystem::path folder = base.Dir();
    // Three directories of 100 characters each push the full path past 300 characters.
    for (char c : {'a', 'b', 'c'}) folder /= std::string(100, c);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "tavlor_ready.vilk").string();
    ASSERT_GT(path.size(), 300u);
    std::filesystem::copy_file(kValid, path, std::filesystem::copy_options::overwrite_existing);

    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kInvalid.c_str(), kFilter));
    vqtest::AddBoundaryRequests(selector);
    CClassicSelectorDlg& dlg = Open(selector);
    vqtest::SelectFile(dlg, path);
    EXPECT_TRUE(OkEnabled());
    vqtest::ActivateFile(dlg, path);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(selector.GetPathName().str(), path);
}

// The file server holds every open of one file for a while (bench/server/SlowServer.c, preloaded
// by the test entry ClassicSelectorDlgTest.StalledFile, which names the file and its folder).
TEST_F(ClassicSelectorDlgTest, AStalledFileShowsAsStillReadingWhileTheWindowAnswers) {
    const char* folder = std::getenv("VQ_SLOW_DIR");
    const char* name = std::getenv("VQ_HANG_NAMES");
    // The test needs both variables; without them it is skipped.
    if (!folder || !name) GTEST_SKIP() << "runs on the simulated file server";
    const std::filesystem::path stalled = std::filesystem::path(folder) / name;
    // Written under another name: an open of the stalled name would be held too.
    std::filesystem::create_directories(folder);
    const std::filesystem::path copy = stalled.string() + ".part";
    std::filesystem::copy_file(kValid, copy, std::filesystem::copy_options::overwrite_existing);
    // Renaming within the folder makes the complete file appear under the stalled name without the
    // name itself being opened for writing.
    std::filesystem::rename(copy, stalled);

    CVqFileSelectorDlg& selector = Own(new CVqFileSelectorDlg("vilk", kInvalid.c_str(), kFilter));
    vqtest::AddBoundaryRequests(selector);
    CClassicSelectorDlg& dlg = Open(selector);
    // Showing page 3 builds the constraint page, so it can show the reading state too; the test
    // then returns to the select page.
    vqtest::ShowPage(dlg, 3);
    vqtest::ShowPage(dlg, 0);
    const CVqSelectorAccess access(selector);
    auto label = [&dlg](int id) {
        return wxDynamicCast(dlg.FindWindow(id), wxStaticText)->GetLabelText();
    };
    const wxString reading = wxString::FromUTF8("still reading\u2026");

    // The selection returns while the file is held; the window goes on handling its events.
    vqtest::SelectFile(dlg, stalled.string());
    // `SelectFile` has returned while the read is still pending.
    ASSERT_TRUE(access.IsFileBeingRead());
    EXPECT_EQ(label(CSelectItemPage::IDC_FILE_TYPE), reading);
    EXPECT_EQ(SelectGrid()->GetNumberRows(), 3);
    EXPECT_FALSE(OkEnabled());
    EXPECT_EQ(dlg.GetConstrPage()->GetGrid()->GetCellValue(0, 1), reading);
    bool handled = false;
    // A queued call must run while the file is held, which shows the event loop is not blocked by
    // the read.
    dlg.CallAfter([&handled] { handled = true; });
    vqtest::WaitUntil([&handled] { return handled; }, "a queued call while the file is held");
    EXPECT_TRUE(access.IsFileBeingRead());

    // Once the file answers, the pages show it as any file.
    vqtest::WaitUntil([&access] { return !access.IsFileBeingRead(); }, "the held file to answer");
    EXPECT_TRUE(OkEnabled());
    EXPECT_EQ(label(CSelectItemPage::IDC_TITLE), "Equidistant calendar, float, one grid");
    EXPECT_EQ(Entries(SelectGrid(), 0),
              (std::vector<wxString>{wxString::FromUTF8("1 Water level [m] (-1 \u2026 1)")}));
    EXPECT_EQ(dlg.GetConstrPage()->GetGrid()->GetCellValue(1, 0), "#BMP(6610)");

    // A dialog that starts on the held file (a browse control's file) is there at once; another
    // file chosen meanwhile drops the held one, and the dialog goes without waiting for it.
    Close();
    CVqFileSelectorDlg& second = Own(new CVqFileSelectorDlg("vilk", stalled.c_str(), kFilter));
    vqtest::AddBoundaryRequests(second);
    Open(second, false);
    ASSERT_TRUE(CVqSelectorAccess(second).IsFileBeingRead());
    EXPECT_FALSE(OkEnabled());
    // Choosing another file drops the pending read at once; OK and the title come from `kValid`
    // without waiting for the held file.
    vqtest::SelectFile(*m_dlg, kValid);
    EXPECT_FALSE(CVqSelectorAccess(second).IsFileBeingRead());
    EXPECT_TRUE(OkEnabled());
    EXPECT_STREQ(vilkGetFileTitle(second.GetVilkFile()), "Equidistant calendar, float, one grid");
    Close();
    std::filesystem::remove(stalled);
}

}  // namespace
