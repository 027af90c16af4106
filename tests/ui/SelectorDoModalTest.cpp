// DoModal: which dialog a host gets, and what it reads back after OK and after Cancel.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <vector>

#include "libs/quarb/QuarbRegistry.h"
#include "selector/SelectorAccess.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/SelectItemPage.h"

namespace {

using vqtest::Items;
using vqtest::SamplePath;

const std::string kValid = vqtest::ValidSample();
const std::string kInvalid = vqtest::InvalidSample();
const char kFilter[] = "Vilk files (*.vilk)|*.vilk||";

/// Runs DoModal while `user` works the classic dialog from inside its modal loop.
INT_PTR RunClassic(CVqFileSelectorDlg& selector, std::function<void(CClassicSelectorDlg&)> user) {
    // The callback must be queued before DoModal, which blocks in its modal loop; the queued call
    // runs inside that loop once the classic dialog is up.
    vqtest::WhenClassicDialogOpens(std::move(user));
    return selector.DoModal();
}

class SelectorDoModalTest : public ::testing::Test {
protected:
    // Each test starts with an empty settings store and no project, and InitInstance runs so that
    // DoModal has an app to show dialogs with.
    void SetUp() override {
        vqtest::UseTempConfigHome();
        unsetenv("VQPROJECT");
        CVqFileSelectorDlg::InitInstance();
    }
    // The runners are cleared because the lambdas registered in the tests capture locals by
    // reference that die with the test.
    void TearDown() override {
        CFileDialog::SetDialogRunner(nullptr);
        CVqSelectorAccess::SetProjectDialogRunner(nullptr);
        unsetenv("VQPROJECT");
    }
    // Writes the setting into the VqVilkSelection store; an ASSERT failure here returns only from
    // this helper, not from the calling test.
    static void WriteSetting(const char* value) {
        CQuarbRegistry registry;
        ASSERT_TRUE(registry.Open("VqVilkSelection", 1));
        ASSERT_TRUE(registry.Write("useNewVilkSelectionDlg", value));
    }
};

TEST_F(SelectorDoModalTest, OkHandsPathItemsFileAndMessagesToTheHost) {
    // The selector starts on the invalid sample, and the user switches to the valid one inside the
    // dialog.
    CVqFileSelectorDlg selector("vilk", kInvalid.c_str(), kFilter);
    vqtest::AddBoundaryRequests(selector);
    const INT_PTR result = RunClassic(selector, [](CClassicSelectorDlg& dlg) {
        vqtest::SelectFile(dlg, kValid);
        vqtest::ChooseEntry(dlg.GetSelectItemPage()->GetGrid(), 1, 1, 1);
        vqtest::ClickButton(dlg.GetOkButton());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(selector.GetPathName().str(), kValid);
    // Choosing entry index 1 in row 1 gives item 2 for the second request, while the first and
    // third requests keep item 1.
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{1, 2, 1}));
    ASSERT_NE(selector.GetVilkFile(), nullptr);
    EXPECT_STREQ(vilkGetFileTitle(selector.GetVilkFile()), "Equidistant calendar, float, one grid");
    EXPECT_EQ(selector.GetNameOfItem(2).str(), "Current speed");
    const CString messages = selector.GetValidMessBuffer()->GetBufferAsText();
    // The validation messages name the third request and contain no ": Invalid" line for the file
    // that was taken.
    EXPECT_NE(messages.Find("Item Request No. 3"), -1);
    EXPECT_EQ(messages.Find(": Invalid"), -1);
}

TEST_F(SelectorDoModalTest, CancelLeavesFileItemsAndPathAsTheyWere) {
    CUIntArray preselected;
    for (UINT n : {1u, 2u, 1u}) preselected.Add(n);
    CVqFileSelectorDlg selector("vilk", kValid.c_str(), kFilter, preselected, 1);
    vqtest::AddBoundaryRequests(selector);
    // A first OK opens the valid file, so later the header pointer can be compared by identity.
    ASSERT_EQ(RunClassic(selector,
                         [](CClassicSelectorDlg& dlg) { vqtest::ClickButton(dlg.GetOkButton()); }),
              IDOK);
    VilkHeader* chosen = selector.GetVilkFile();
    ASSERT_NE(chosen, nullptr);

    const INT_PTR result = RunClassic(selector, [](CClassicSelectorDlg& dlg) {
        vqtest::SelectFile(dlg, kInvalid);
        vqtest::ChooseEntry(dlg.GetSelectItemPage()->GetGrid(), 1, 1, 0);
        // A double click takes the choice into the selected items, then refuses the file.
        vqtest::ActivateFile(dlg, kInvalid);
        EXPECT_TRUE(dlg.IsShown());
        vqtest::ClickButton(dlg.GetCancelButton());
    });
    EXPECT_EQ(result, IDCANCEL);
    // The same header object is still returned after Cancel, so Cancel neither reopens nor
    // replaces the file.
    EXPECT_EQ(selector.GetVilkFile(), chosen);
    EXPECT_STREQ(vilkGetFileTitle(selector.GetVilkFile()), "Equidistant calendar, float, one grid");
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{1, 2, 1}));
    EXPECT_EQ(selector.GetPathName().str(), kValid);
}

TEST_F(SelectorDoModalTest, TheSettingZeroForcesTheClassicDialogInsideAProject) {
    int classic = 0, project = 0;
    CFileDialog::SetDialogRunner([&classic](CFileDialog&) {
        ++classic;
        return INT_PTR(IDCANCEL);
    });
    // Both runners count their calls and cancel, so DoModal returns IDCANCEL whichever runner it
    // picks.
    CVqSelectorAccess::SetProjectDialogRunner([&project](CVqFileSelectorDlg&, CString&) {
        ++project;
        return INT_PTR(IDCANCEL);
    });
    CVqFileSelectorDlg selector("vilk", kValid.c_str(), kFilter);
    // Per case: a setting of "0" gives the classic dialog with or without a project; no setting
    // with a project, "1" with a project, and empty strings for both all give the project dialog.
    struct Case {
        const char* setting;  // null: no setting
        const char* project;  // null: no project
        bool classic;
    } const cases[] = {
        {nullptr, nullptr, true}, {nullptr, "&/projects/harbour&&1a2b", false},
        {"0", "&/p&&1", true},    {"1", "&/p&&1", false},
        {"", "", false},          {"0", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.setting ? c.setting : "(none)") << " / "
                                        << (c.project ? c.project : "(none)"));
        // A fresh store per case keeps one case's setting from leaking into the next.
        vqtest::UseTempConfigHome();
        if (c.setting) WriteSetting(c.setting);
        if (c.project)
            setenv("VQPROJECT", c.project, 1);
        else
            unsetenv("VQPROJECT");
        classic = project = 0;
        EXPECT_EQ(selector.DoModal(), IDCANCEL);
        EXPECT_EQ(classic, c.classic ? 1 : 0);
        EXPECT_EQ(project, c.classic ? 0 : 1);
        // DoOriginalModal looks at neither.
        classic = project = 0;
        // DoOriginalModal is expected to call the classic runner once in every case, whatever the
        // setting or the project.
        selector.DoOriginalModal();
        EXPECT_EQ(classic, 1);
        EXPECT_EQ(project, 0);
    }
    // Until a project-aware dialog is registered, a project gets the classic dialog.
    CVqSelectorAccess::SetProjectDialogRunner(nullptr);
    // Only the classic count is reset here; the environment left by the last case, setting "0" and
    // no project, still applies.
    classic = 0;
    selector.DoModal();
    EXPECT_EQ(classic, 1);
}

TEST_F(SelectorDoModalTest, TheProjectDialogsChoiceIsOpenedAfterOkOnly) {
    setenv("VQPROJECT", "&/projects/harbour&&1a2b", 1);
    INT_PTR answer = IDCANCEL;
    // The runner writes the valid path whatever it answers; the expectations below show the path
    // and file are taken only when it answers IDOK.
    CVqSelectorAccess::SetProjectDialogRunner([&answer](CVqFileSelectorDlg&, CString& path) {
        path = kValid.c_str();
        return answer;
    });
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    EXPECT_EQ(selector.DoModal(), IDCANCEL);
    EXPECT_EQ(selector.GetVilkFile(), nullptr);
    EXPECT_EQ(selector.GetPathName().str(), "");
    answer = IDOK;
    EXPECT_EQ(selector.DoModal(), IDOK);
    EXPECT_EQ(selector.GetPathName().str(), kValid);
    ASSERT_NE(selector.GetVilkFile(), nullptr);
    EXPECT_STREQ(vilkGetFileTitle(selector.GetVilkFile()), "Equidistant calendar, float, one grid");
}

}  // namespace
