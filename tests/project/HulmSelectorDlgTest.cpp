// CHulmSelectorDlg under a virtual X server with a test host window serving a temporary project:
// rows, icons, paths, filters, sorting, choosing, the outside file, the fallback dialog, sizing.
#include <gtest/gtest.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpwnd.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

#include "core/ComponentResources.h"
#include "project/HulmFileListCtrl.h"
#include "project/HulmSelectorDlg.h"
#include "tests/project/HulmTestProject.h"
#include "tests/ui/UiTestSupport.h"

// Nested dialogs are answered by the test; the project dialog itself is shown for real.
class HulmDialogHook;
#define wxTEST_DIALOG_HOOK_CLASS HulmDialogHook
#include <wx/testing.h>

class HulmDialogHook : public wxTestingModalHook {
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    int Enter(wxDialog* dialog) override {
        if (wxDynamicCast(dialog, CHulmSelectorDlg)) return wxID_NONE;
        return wxTestingModalHook::Enter(dialog);
    }
};

namespace {

/// Answers the Yes/No question and keeps its text.
class AnswerQuestion : public wxExpectModalBase<wxMessageDialog, AnswerQuestion> {
public:
    AnswerQuestion(int answer, wxString* text) : m_answer(answer), m_text(text) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        *m_text = dialog->GetMessage();
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxYES_NO);
        return m_answer == wxYES ? wxID_YES : wxID_NO;
    }

private:
    int m_answer;
    wxString* m_text;
};

/// Closes the help window and keeps the page it showed.
class ReadHelp : public wxExpectModalBase<wxHtmlHelpDialog, ReadHelp> {
public:
    explicit ReadHelp(wxString* page) : m_page(page) {}

protected:
    int OnInvoked(wxHtmlHelpDialog* dialog) const override {
        *m_page = dialog->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
        return wxID_CANCEL;
    }

private:
    wxString* m_page;
};

const char kVilkFilter[] = "VILK Files (*.vilk)|*.vilk|All Files (*.*)|*.*||";
constexpr std::time_t kDec15 = 1576398600;  // 15/12/2019 08:30 UTC
constexpr std::time_t kJan2 = 1577923200;   // 02/01/2020 00:00 UTC

/// Header clicks of this process: the sort direction flag is shared by all dialogs, so the
/// direction of a click follows from how many came before it.
int g_headerClicks = 0;

class HulmSelectorDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        // A failed toolkit check fails the test instead of waiting in a message box.
        wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond,
                              const wxString& message) {
            ADD_FAILURE_AT(file.utf8_str(), line) << cond << ": " << message;
        });
    }

    static std::vector<std::string> Column(CHulmSelectorDlg& dlg, int column) {
        std::vector<std::string> texts;
        for (long row = 0; row < dlg.GetFileList()->GetItemCount(); ++row)
            texts.push_back(dlg.GetFileList()->GetItemText(row, column).utf8_string());
        return texts;
    }
    static std::vector<std::string> Names(CHulmSelectorDlg& dlg) { return Column(dlg, 0); }

    /// Clicks header `column`; true when the click sorted ascending.
    static bool ClickHeader(CHulmSelectorDlg& dlg, int column) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, dlg.GetFileList()->GetId());
        event.SetEventObject(dlg.GetFileList());
        event.m_col = column;
        dlg.GetFileList()->GetEventHandler()->ProcessEvent(event);
        return ++g_headerClicks % 2 == 1;
    }

    /// Clicks (or double-clicks) row `row` with the mouse.
    static void ClickRow(CHulmSelectorDlg& dlg, long row, bool twice = false) {
        wxRect rect;
        ASSERT_TRUE(dlg.GetFileList()->GetItemRect(row, rect));
        const wxPoint at =
            dlg.GetFileList()->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2));
        wxUIActionSimulator mouse;
        mouse.MouseMove(at);
        vqtest::Pump(30);
        if (twice) {
            mouse.MouseDblClick();
        } else {
            mouse.MouseClick();
        }
        vqtest::Pump(80);
    }

    static bool OkEnabled(CHulmSelectorDlg& dlg) {
        dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return dlg.FindWindow(wxID_OK)->IsEnabled();
    }
};

TEST_F(HulmSelectorDlgTest, RowsInTheHostsOrderWithRelativePathsTimesAndIcons) {
    vqtest::TestProject project;
    project.Add("b.vilk");
    project.Add("d/e/c.vilk", kJan2);
    project.Add("../Q/x.vilk");
    project.Add("../y.vilk");
    project.Add("notes.txt");  // refused by the filter
    project.files.Add((project.Folder() + "/missing.vilk").c_str());
    project.Add("folder.vilk/inner.vilk");
    project.files.Add((project.Folder() + "/folder.vilk").c_str());  // a folder, not a file
    project.Add("A.VILK");
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetFileList()->GetColumnCount(), 3);
    EXPECT_EQ(Names(dlg), (std::vector<std::string>{"b.vilk", "c.vilk", "x.vilk", "y.vilk",
                                                    "inner.vilk", "A.VILK"}));
    EXPECT_EQ(Column(dlg, 1),
              (std::vector<std::string>{"./", "./d/e", "../Q", "../", "./folder.vilk", "./"}));
    EXPECT_EQ(Column(dlg, 2)[0], "15/12/2019 08:30");
    EXPECT_EQ(Column(dlg, 2)[1], "02/01/2020 00:00");
    // Each row keeps its index in the host's list.
    EXPECT_EQ(dlg.GetRows().GetRow(5).param, 8);
    // Nothing preselected: no row chosen, OK disabled, the folder as the path so far.
    EXPECT_EQ(dlg.GetCurrentRow(), -1);
    EXPECT_FALSE(OkEnabled(dlg));
    EXPECT_EQ(dlg.GetPathName(), project.Folder() + "/");
    EXPECT_EQ(dlg.GetFileName(), "");

    // Every row of one type shares one icon of the theme, 16 pixels square.
    const wxImageList* images = dlg.GetFileList()->GetImageList(wxIMAGE_LIST_SMALL);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetImageCount(), 1);
    EXPECT_EQ(images->GetBitmap(0).GetSize(), wxSize(16, 16));
    for (int row = 0; row < dlg.GetRows().GetCount(); ++row)
        EXPECT_EQ(dlg.GetRows().GetRow(row).image, 0);
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, FileTypesGetTheirOwnIcons) {
    vqtest::TestProject project;
    project.Add("a.vilk");
    project.Add("b.txt");
    project.Add("c.png");
    project.Add("d.txt");
    CHulmSelectorDlg dlg;  // no filter, no default extension: every file with a dot
    ASSERT_TRUE(dlg.Create());
    ASSERT_EQ(dlg.GetRows().GetCount(), 4);
    const CHulmFileList& rows = dlg.GetRows();
    EXPECT_NE(rows.GetRow(0).image, rows.GetRow(1).image);
    EXPECT_NE(rows.GetRow(1).image, rows.GetRow(2).image);
    EXPECT_EQ(rows.GetRow(1).image, rows.GetRow(3).image);
    EXPECT_EQ(dlg.GetFileList()->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 3);
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, DefaultExtensionAndCallbackDecideWithoutFilter) {
    vqtest::TestProject project;
    project.Add("a.vilk");
    project.Add("b.VILK");
    project.Add("skip.vilk");
    project.Add("c.vilk");
    CHulmSelectorDlg dlg("vilk", nullptr, nullptr);
    dlg.SetCallBack([](const char* path) {
        return std::string(path).find("skip") == std::string::npos ? 1 : 0;
    });
    dlg.SetFileListLabel("Input files of the model");
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(Names(dlg), (std::vector<std::string>{"a.vilk", "c.vilk"}));
    EXPECT_EQ(dlg.FindWindow(CHulmSelectorDlg::IDC_FILE_LIST_LABEL)->GetLabel(),
              "Input files of the model");
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, InitialFileIsPreselectedIgnoringCaseButExactFirst) {
    vqtest::TestProject project;
    project.Add("a.vilk");
    const std::string chosen = project.Add("d/Chosen.vilk");
    project.Add("b.vilk");
    {
        CHulmSelectorDlg dlg("vilk", (project.Folder() + "/d/CHOSEN.VILK").c_str(), kVilkFilter);
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetCurrentRow(), 1);
        EXPECT_EQ(dlg.GetFileList()->GetItemState(1, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
        EXPECT_TRUE(OkEnabled(dlg));
        EXPECT_EQ(dlg.GetPathName(), chosen);
        EXPECT_EQ(dlg.GetFileName(), "Chosen.vilk");
        EXPECT_EQ(dlg.GetFileExt(), "vilk");
        dlg.Destroy();
    }
    // Two files differing only in case: the exact one wins.
    project.Add("d/chosen.vilk");
    CHulmSelectorDlg dlg("vilk", chosen.c_str(), kVilkFilter);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetCurrentRow(), 1);
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, ClickChoosesDoubleClickConfirms) {
    vqtest::TestProject project;
    project.Add("a.vilk");
    const std::string outside = project.Add("../Q/b.vilk");
    {
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        ASSERT_TRUE(dlg.Create());
        dlg.Show();
        vqtest::Pump(100);
        ClickRow(dlg, 1);
        EXPECT_EQ(dlg.GetCurrentRow(), 1);
        EXPECT_EQ(dlg.GetPathName(), outside);
        EXPECT_EQ(dlg.GetFileName(), "b.vilk");
        EXPECT_TRUE(OkEnabled(dlg));
        dlg.Destroy();
    }

    // A double click is OK: the modal run ends with IDOK and the file.
    CHulmSelectorDlg modal("vilk", nullptr, kVilkFilter);
    modal.CallAfter([&] {
        vqtest::Pump(100);
        ClickRow(modal, 0, true);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_EQ(modal.GetPathName(), project.Folder() + "/a.vilk");
}

TEST_F(HulmSelectorDlgTest, OkTakesTheSelectedRow) {
    vqtest::TestProject project;
    project.Add("a.vilk");
    project.Add("d/b.vilk");
    CHulmSelectorDlg dlg("vilk", (project.Folder() + "/d/b.vilk").c_str(), kVilkFilter);
    dlg.CallAfter([&] {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dlg.FindWindow(wxID_OK));
        dlg.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), project.Folder() + "/d/b.vilk");
    EXPECT_EQ(dlg.GetFileName(), "b.vilk");
}

TEST_F(HulmSelectorDlgTest, SortingTwiceAndAcrossColumnsKeepsTheChosenFile) {
    vqtest::TestProject project;
    project.Add("b.vilk", kDec15);
    project.Add("d/C.vilk", kJan2);
    project.Add("a.vilk", kJan2);
    project.Add("e.vilk", kDec15);
    const std::vector<std::string> byName = {"a.vilk", "b.vilk", "C.vilk", "e.vilk"};
    const std::vector<std::string> byNameDown = {"e.vilk", "C.vilk", "b.vilk", "a.vilk"};
    CHulmSelectorDlg dlg("vilk", (project.Folder() + "/b.vilk").c_str(), kVilkFilter);
    ASSERT_TRUE(dlg.Create());
    dlg.Show();

    const bool ascending = ClickHeader(dlg, 0);
    EXPECT_EQ(Names(dlg), ascending ? byName : byNameDown);
    EXPECT_EQ(Names(dlg), !ClickHeader(dlg, 0) ? byNameDown : byName);
    // After every sort the chosen file is selected again, wherever it went.
    EXPECT_EQ(dlg.GetFileList()->GetItemText(dlg.GetCurrentRow()), "b.vilk");
    EXPECT_EQ(dlg.GetFileList()->GetItemState(dlg.GetCurrentRow(), wxLIST_STATE_SELECTED),
              wxLIST_STATE_SELECTED);
    EXPECT_EQ(dlg.GetFileList()->GetSelectedItemCount(), 1);
    EXPECT_EQ(dlg.GetPathName(), project.Folder() + "/b.vilk");

    // "Modified" sorts by its text, day first: 02/01/2020 before 15/12/2019. Equal texts go in
    // the reverse of their present order ascending, and keep it descending.
    std::vector<std::string> before = Names(dlg);
    const bool up = ClickHeader(dlg, 2);
    auto position = [&](const std::vector<std::string>& order, const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    const std::vector<std::string> after = Names(dlg);
    const std::string firstJan =
        position(before, "C.vilk") < position(before, "a.vilk") ? "C.vilk" : "a.vilk";
    const std::string secondJan = firstJan == "C.vilk" ? "a.vilk" : "C.vilk";
    const std::string firstDec =
        position(before, "b.vilk") < position(before, "e.vilk") ? "b.vilk" : "e.vilk";
    const std::string secondDec = firstDec == "b.vilk" ? "e.vilk" : "b.vilk";
    if (up) {
        EXPECT_EQ(after, (std::vector<std::string>{secondJan, firstJan, secondDec, firstDec}));
    } else {
        EXPECT_EQ(after, (std::vector<std::string>{firstDec, secondDec, firstJan, secondJan}));
    }
    EXPECT_EQ(dlg.GetFileList()->GetItemText(dlg.GetCurrentRow()), "b.vilk");

    // Exactly reversed by the next click on another column with the same texts: "Path".
    before = Names(dlg);
    const bool pathUp = ClickHeader(dlg, 1);
    EXPECT_EQ(Column(dlg, 1), pathUp ? (std::vector<std::string>{"./", "./", "./", "./d"})
                                     : (std::vector<std::string>{"./d", "./", "./", "./"}));
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, FilterBoxNarrowsTheRowsAndEscapeClearsIt) {
    vqtest::TestProject project;
    project.Add("alpha.vilk");
    project.Add("Data/beta.vilk");
    project.Add("gamma.vilk");
    CHulmSelectorDlg dlg("vilk", (project.Folder() + "/gamma.vilk").c_str(), kVilkFilter);
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    vqtest::Pump(100);
    dlg.GetFilterBox()->SetFocus();
    vqtest::Pump(50);
    wxUIActionSimulator keys;
    keys.Text("ALP");
    vqtest::Pump(100);
    EXPECT_EQ(Names(dlg), std::vector<std::string>{"alpha.vilk"});
    // The chosen file is out of view: nothing is selected, OK is off, the choice is kept.
    EXPECT_EQ(dlg.GetCurrentRow(), -1);
    EXPECT_FALSE(OkEnabled(dlg));
    EXPECT_EQ(dlg.GetFileName(), "gamma.vilk");

    dlg.GetFilterBox()->ChangeValue("");
    keys.Text("data");  // the "Path" column counts too
    vqtest::Pump(100);
    EXPECT_EQ(Names(dlg), std::vector<std::string>{"beta.vilk"});

    keys.Char(WXK_ESCAPE);
    vqtest::Pump(100);
    EXPECT_TRUE(dlg.GetFilterBox()->GetValue().empty());
    EXPECT_TRUE(dlg.IsShown());  // Escape emptied the box and did not cancel the dialog
    EXPECT_EQ(Names(dlg).size(), 3u);
    EXPECT_EQ(dlg.GetCurrentRow(), 2);  // the chosen file is selected again
    EXPECT_TRUE(OkEnabled(dlg));
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, HostThatCannotBeReachedLeavesTheListEmpty) {
    vqtest::TestProject project;
    project.Add("a.vilk");
    setenv("VQPROJECT", ("host&" + project.Folder() + "&1f4").c_str(), 1);  // three fields
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetFileList()->GetItemCount(), 0);
    EXPECT_FALSE(OkEnabled(dlg));
    EXPECT_TRUE(dlg.FindWindow(CHulmSelectorDlg::IDC_EXTERNAL_FILE)->IsEnabled());
    EXPECT_EQ(dlg.AddFileToProject("/elsewhere/a.vilk"), 0);
    EXPECT_EQ(dlg.GetPathName(), "");
    EXPECT_TRUE(project.added.empty());
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, ExternalFileInsideOrOutsideTheProject) {
    vqtest::TestProject project;
    const std::string inside = project.Add("a.vilk");
    const std::string outside = project.Add("../elsewhere/o.vilk", kDec15, false);
    auto clickExternal = [](CHulmSelectorDlg& dlg) {
        dlg.CallAfter([&dlg] {
            wxCommandEvent click(wxEVT_BUTTON, CHulmSelectorDlg::IDC_EXTERNAL_FILE);
            dlg.FindWindow(CHulmSelectorDlg::IDC_EXTERNAL_FILE)
                ->GetEventHandler()
                ->ProcessEvent(click);
        });
    };
    {
        // A project file: the dialog closes with it and asks nothing.
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        clickExternal(dlg);
        INT_PTR result = 0;
        wxTEST_DIALOG(result = dlg.DoModal(), wxExpectModal<wxFileDialog>(inside));
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.GetPathName(), inside);
    }
    {
        // Cancelled: the dialog stays open and nothing changes.
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        ASSERT_TRUE(dlg.Create());
        dlg.Show();
        wxTEST_DIALOG(
            {
                wxCommandEvent click(wxEVT_BUTTON, CHulmSelectorDlg::IDC_EXTERNAL_FILE);
                dlg.FindWindow(CHulmSelectorDlg::IDC_EXTERNAL_FILE)
                    ->GetEventHandler()
                    ->ProcessEvent(click);
            },
            wxExpectDismissableModal<wxFileDialog>(wxCANCEL));
        EXPECT_TRUE(dlg.IsShown());
        EXPECT_EQ(dlg.GetPathName(), project.Folder() + "/");
        dlg.Destroy();
    }
    for (const int answer : {wxNO, wxYES}) {
        SCOPED_TRACE(answer == wxYES ? "Yes" : "No");
        project.added.clear();
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        clickExternal(dlg);
        INT_PTR result = 0;
        wxString question;
        wxTEST_DIALOG(result = dlg.DoModal(), wxExpectModal<wxFileDialog>(outside),
                      AnswerQuestion(answer, &question));
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(question, "File selected: " + outside +
                                "\nThis file is not included in the project. Do you want to "
                                "add it?");
        EXPECT_EQ(dlg.GetPathName(), outside);
        EXPECT_EQ(dlg.GetFileName(), "o.vilk");
        if (answer == wxYES) {
            ASSERT_EQ(project.added.size(), 1u);
            EXPECT_EQ(project.added[0].first, 1u);
            EXPECT_EQ(project.added[0].second, outside);
        } else {
            EXPECT_TRUE(project.added.empty());
        }
    }
}

TEST_F(HulmSelectorDlgTest, WithoutProjectThePlainFileDialogDecides) {
    unsetenv("VQPROJECT");
    vqtest::TestProject project;
    const std::string file = project.Add("data.vilk");
    unsetenv("VQPROJECT");
    {
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        INT_PTR result = 0;
        wxTEST_DIALOG(result = dlg.DoModal(), wxExpectModal<wxFileDialog>(file));
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.GetPathName(), file);
        EXPECT_EQ(dlg.GetFileName(), "data.vilk");
        EXPECT_EQ(dlg.GetFileExt(), "vilk");
        EXPECT_FALSE(dlg.GetHandle());  // the project dialog was never built
    }
    CHulmSelectorDlg dlg("vilk", file.c_str(), kVilkFilter);
    INT_PTR result = 0;
    wxTEST_DIALOG(result = dlg.DoModal(), wxExpectDismissableModal<wxFileDialog>(wxCANCEL));
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.GetPathName(), "");
}

TEST_F(HulmSelectorDlgTest, ResizingMovesButtonsAndWidensTheList) {
    vqtest::TestProject project;
    project.Add("a.vilk");
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    vqtest::Pump(100);
    wxListCtrl* list = dlg.GetFileList();
    // At opening the columns share the width 2 : 5 : 2.
    const int width = list->GetSize().x;
    EXPECT_EQ(list->GetColumnWidth(0), 2 * width / 9 - 1);
    EXPECT_EQ(list->GetColumnWidth(1), 5 * width / 9 - 2);
    EXPECT_EQ(list->GetColumnWidth(2), 2 * width / 9 - 1);

    const wxRect listBefore = list->GetRect();
    std::vector<wxRect> before;
    const int ids[] = {CHulmSelectorDlg::IDC_EXTERNAL_FILE, CHulmSelectorDlg::IDC_HELP_BUTTON,
                       wxID_OK, wxID_CANCEL};
    for (int id : ids) before.push_back(dlg.FindWindow(id)->GetRect());
    const wxSize client = dlg.GetClientSize();
    for (const wxSize change : {wxSize(150, 90), wxSize(40, 300), wxSize(0, 0)}) {
        vqtest::ResizeTo(&dlg, dlg.GetSize().x - (dlg.GetClientSize().x - client.x) + change.x,
                         dlg.GetSize().y - (dlg.GetClientSize().y - client.y) + change.y);
        const wxSize d = dlg.GetClientSize() - client;
        SCOPED_TRACE(testing::Message() << "change " << d.x << "," << d.y);
        EXPECT_EQ(d, change);
        EXPECT_EQ(list->GetRect(), wxRect(listBefore.x, listBefore.y, listBefore.width + d.x,
                                          listBefore.height + d.y));
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(dlg.FindWindow(ids[i])->GetPosition(),
                      before[i].GetPosition() + wxPoint(d.x, d.y));
        if (d.x || d.y) {
            const int third = list->GetSize().x / 3;
            EXPECT_EQ(list->GetColumnWidth(0), third - 1);
            EXPECT_EQ(list->GetColumnWidth(1), third - 2);
            EXPECT_EQ(list->GetColumnWidth(2), third - 1);
        }
    }
    // The grip in the lower right corner resizes the dialog by the distance dragged.
    const wxSize size = dlg.GetSize();
    const wxPoint corner =
        dlg.ClientToScreen(wxPoint(dlg.GetClientSize().x - 4, dlg.GetClientSize().y - 4));
    wxUIActionSimulator mouse;
    mouse.MouseMove(corner);
    vqtest::Pump(30);
    mouse.MouseDown();
    vqtest::Pump(30);
    mouse.MouseMove(corner + wxPoint(60, 40));
    vqtest::Pump(60);
    mouse.MouseUp();
    vqtest::Pump(100);
    EXPECT_EQ(dlg.GetSize(), size + wxSize(60, 40));
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, TipShowsTheFullPathAndHelpOpensTheDialogsTopic) {
    vqtest::TestProject project;
    project.Add("a.vilk");
    const std::string second = project.Add("a rather long folder name/with a long file name.vilk");
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    vqtest::Pump(100);
    wxRect rect;
    ASSERT_TRUE(dlg.GetFileList()->GetItemRect(1, rect));
    wxUIActionSimulator mouse;
    mouse.MouseMove(
        dlg.GetFileList()->ClientToScreen(rect.GetPosition() + wxPoint(30, rect.height / 2)));
    vqtest::Pump(100);
    wxString tip;
    for (wxWindow* child : dlg.GetFileList()->GetChildren())
        if (!child->GetToolTipText().empty()) tip = child->GetToolTipText();
    EXPECT_EQ(tip, second);

    for (const char* language : {"en", "de"}) {
        const HINSTANCE english = VqGetComponentResourceHandle();
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", language));
        wxString page;
        wxTEST_DIALOG(
            {
                wxCommandEvent click(wxEVT_BUTTON, CHulmSelectorDlg::IDC_HELP_BUTTON);
                dlg.FindWindow(CHulmSelectorDlg::IDC_HELP_BUTTON)
                    ->GetEventHandler()
                    ->ProcessEvent(click);
            },
            ReadHelp(&page));
        VqSetComponentResourceHandle(english);
        EXPECT_TRUE(page.EndsWith(wxString(language) + "/6758.html")) << page;
    }
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, Screenshots) {
    vqtest::TestProject project;
    project.Add("Scenario 2020/rainfall.vilk", kJan2);
    project.Add("Scenario 2020/water levels.vilk");
    project.Add("boundary.vilk");
    project.Add("../Shared/bathymetry.vilk");
    project.Add("notes.txt");
    const HINSTANCE english = VqGetComponentResourceHandle();
    for (const char* language : {"en", "de"}) {
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", language));
        CHulmSelectorDlg dlg("vilk", (project.Folder() + "/boundary.vilk").c_str(),
                             "VILK (*.vilk)|*.vilk|Text (*.txt)|*.txt||");
        ASSERT_TRUE(dlg.Create());
        dlg.Show();
        vqtest::Pump(150);
        vqtest::Screenshot(&dlg, std::string("project-file-selection-") + language);
        dlg.Destroy();
    }
    VqSetComponentResourceHandle(english);
}

}  // namespace
