// CHulmSelectorDlg under a virtual X server with a test host window serving a temporary project:
// rows, icons, paths, filters, sorting, choosing, the outside file, the fallback, sizing, help,
// and the fill in steps while a file's status does not come.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpwnd.h>
#include <wx/uiaction.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "core/ComponentResources.h"
#include "project/HulmSelectorAccess.h"
#include "project/HulmSelectorDlg.h"
#include "tests/project/TestProject.h"
#include "tests/support/ComponentLanguage.h"
#include "tests/ui/ModalTesting.h"
#include "tests/ui/PreviewTestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// A file server that stalls for one file: while a path is held, its status waits until the test
// lets it go. A status of it asked on the window's thread is not held (the test would hang) but
// counted: the dialog must never ask one there.
struct Stall {
    std::mutex mutex;
    std::condition_variable released;
    std::string held;
    int onWindowThread = 0;
    std::thread::id windowThread;

    void Hold(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        windowThread = std::this_thread::get_id();
        held = path;
    }
    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            held.clear();
        }
        released.notify_all();
    }
};
Stall g_stall;

// The program's own stat stands before the C library's for every caller in the process, the
// read-ahead's readers among them, under both of its names (a unit built for large files calls
// stat64).
int HeldStat(const char* name, const char* path, struct stat* status) {
    {
        std::unique_lock<std::mutex> lock(g_stall.mutex);
        if (!g_stall.held.empty() && g_stall.held == path) {
            if (std::this_thread::get_id() == g_stall.windowThread)
                ++g_stall.onWindowThread;
            else
                // A dialog that waits for this status fails the test instead of hanging it.
                g_stall.released.wait_for(lock, std::chrono::seconds(vqtest::kWaitSeconds),
                                          [path] { return g_stall.held != path; });
        }
    }
    using Call = int (*)(const char*, struct stat*);
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name))(path, status);
}

}  // namespace

extern "C" int VqTestStat(const char* path, struct stat* status) noexcept __asm__("stat");
extern "C" int VqTestStat64(const char* path, struct stat* status) noexcept __asm__("stat64");
int VqTestStat(const char* path, struct stat* status) noexcept {
    return HeldStat("stat", path, status);
}
int VqTestStat64(const char* path, struct stat* status) noexcept {
    return HeldStat("stat64", path, status);
}

namespace {

const char kVilkFilter[] = "VILK Files (*.vilk)|*.vilk|All Files (*.*)|*.*||";
constexpr std::time_t kJan2 = 1577923200;  // 02/01/2020 00:00 UTC

/// Header clicks of this process: one direction flag serves every dialog, so the direction of a
/// click follows from how many came before it.
int g_headerClicks = 0;

class HulmSelectorDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        VqDialogHook::isShown = [](wxDialog* d) { return dynamic_cast<CHulmSelectorDlg*>(d); };
        setenv("TZ", "UTC", 1);
        tzset();
        vqtest::UseTempConfigHome();
    }

    /// Waits until the list has filled: it fills in steps while the dialog runs.
    static bool Filled(CHulmSelectorDlg& dlg) {
        return vqtest::WaitUntil([&dlg] { return !CHulmSelectorAccess(dlg).IsFilling(); },
                                 "the list to fill");
    }
    /// Builds the dialog (its window, without showing it) and waits until its list has filled.
    static bool Create(CHulmSelectorDlg& dlg) {
        return CHulmSelectorAccess(dlg).Create() && Filled(dlg);
    }
    static std::vector<std::string> Column(CHulmSelectorDlg& dlg, int column = 0) {
        return vqtest::ListColumn(CHulmSelectorAccess(dlg).GetFileList(), column);
    }
    /// Clicks header `column`; true when the click sorted ascending.
    static bool ClickHeader(CHulmSelectorDlg& dlg, int column) {
        vqtest::ClickListHeader(CHulmSelectorAccess(dlg).GetFileList(), column);
        return ++g_headerClicks % 2 == 1;
    }
    static void Click(CHulmSelectorDlg& dlg, int id) { vqtest::ClickId(&dlg, id); }
    static void MouseOnRow(CHulmSelectorDlg& dlg, int row, int clicks) {
        vqtest::ClickListRow(CHulmSelectorAccess(dlg).GetFileList(), row, clicks);
    }
    /// Waits until the filter box holds `text` typed with the keyboard (in either case: the
    /// simulated keyboard may type capitals small), and what it filters has been handled.
    static void WaitForFilter(CHulmSelectorDlg& dlg, const std::string& text) {
        vqtest::WaitUntil(
            [&dlg, &text] {
                return CHulmSelectorAccess(dlg).GetFilterBox()->GetValue().Lower() ==
                       wxString::FromUTF8(text).Lower();
            },
            "\"" + text + "\" in the filter box");
        vqtest::Settle();
    }
    /// Waits until the modal dialog is on the screen and settled.
    static void ShownAndSettled(CHulmSelectorDlg& dlg) {
        vqtest::WaitUntil([&dlg] { return dlg.IsShown(); }, "the dialog on the screen");
        vqtest::Settle();
    }
    static bool OkEnabled(CHulmSelectorDlg& dlg) {
        dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return dlg.FindWindow(wxID_OK)->IsEnabled();
    }

    vqtest::TestProject m_project;
};

TEST_F(HulmSelectorDlgTest, ListsTheAdmittedFilesInTheHostsOrder) {
    m_project.Add("b.vilk");
    m_project.Add("d/e/c.vilk", kJan2);
    m_project.Add("../Q/x.vilk");
    m_project.Add("../y.vilk");
    m_project.Add("notes.txt");  // refused by the filter
    m_project.files.Add((m_project.Folder() + "/missing.vilk").c_str());
    m_project.Add("folder.vilk/inner.vilk");
    m_project.files.Add((m_project.Folder() + "/folder.vilk").c_str());  // a folder, not a file
    const std::string chosen = m_project.Add("A.VILK");
    CHulmSelectorDlg dlg("vilk", (m_project.Folder() + "/a.vilk").c_str(), kVilkFilter);
    ASSERT_TRUE(Create(dlg));
    EXPECT_EQ(Column(dlg), (std::vector<std::string>{"b.vilk", "c.vilk", "x.vilk", "y.vilk",
                                                     "inner.vilk", "A.VILK"}));
    EXPECT_EQ(Column(dlg, 1),
              (std::vector<std::string>{"./", "./d/e", "../Q", "../", "./folder.vilk", "./"}));
    EXPECT_EQ(Column(dlg, 2)[0], "15/12/2019 08:30");
    EXPECT_EQ(Column(dlg, 2)[1], "02/01/2020 00:00");
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetRows().GetRow(5).param,
              8);  // the index in the host's list
    // The initial file, given with other case, is preselected.
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetCurrentRow(), 5);
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetFileList()->GetSelectedRow(), 5);
    EXPECT_TRUE(OkEnabled(dlg));
    EXPECT_EQ(dlg.GetPathName(), chosen);
    EXPECT_EQ(dlg.GetFileExt(), "VILK");
    // Every row of one type shares one 16 x 16 icon of the theme.
    for (int row = 0; row < CHulmSelectorAccess(dlg).GetRows().GetCount(); ++row)
        EXPECT_EQ(CHulmSelectorAccess(dlg).GetRows().GetRow(row).image, 0);
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetFileList()->GetRowBitmap(0).GetSize(), wxSize(16, 16));
    // At 200 % the row shows the icon drawn at 32 pixels, not the small one blown up.
    const wxBitmapBundle icon = CHulmSelectorAccess(dlg).GetFileList()->GetRowBundle(0);
    EXPECT_EQ(icon.GetBitmap(wxSize(32, 32)).GetSize(), wxSize(32, 32));
    EXPECT_FALSE(
        vqtest::SamePixels(wxBitmap(icon.GetBitmap(wxSize(16, 16)).ConvertToImage().Scale(32, 32)),
                           icon.GetBitmap(wxSize(32, 32))));
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, DefaultExtensionCallbackAndLabel) {
    for (const char* name : {"a.vilk", "b.VILK", "skip.vilk", "c.txt", "d.vilk"})
        m_project.Add(name);
    CHulmSelectorDlg dlg("vilk");
    dlg.SetCallBack([](const char* path) { return std::strstr(path, "skip") ? 0 : 1; });
    dlg.SetFileListLabel("Input files of the model");
    ASSERT_TRUE(Create(dlg));
    EXPECT_EQ(Column(dlg), (std::vector<std::string>{"a.vilk", "d.vilk"}));
    EXPECT_EQ(dlg.FindWindow(CHulmSelectorDlg::IDC_FILE_LIST_LABEL)->GetLabel(),
              "Input files of the model");
    // Nothing preselected: no row chosen, OK disabled, the folder as the path so far.
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetCurrentRow(), -1);
    EXPECT_FALSE(OkEnabled(dlg));
    EXPECT_EQ(dlg.GetPathName(), m_project.Folder() + "/");
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, ClickChoosesOkAndDoubleClickConfirm) {
    m_project.Add("a.vilk");
    const std::string outside = m_project.Add("../Q/b.vilk");
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    dlg.CallAfter([&] {
        Filled(dlg);
        MouseOnRow(dlg, 1, 1);
        EXPECT_EQ(dlg.GetPathName(), outside);
        EXPECT_EQ(dlg.GetFileName(), "b.vilk");
        EXPECT_TRUE(OkEnabled(dlg));
        Click(dlg, wxID_OK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), outside);

    // Cancel ends with IDCANCEL; the results keep what the last click put there.
    CHulmSelectorDlg cancelled("vilk", nullptr, kVilkFilter);
    cancelled.CallAfter([&] {
        Filled(cancelled);
        MouseOnRow(cancelled, 1, 1);
        Click(cancelled, wxID_CANCEL);
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetPathName(), outside);

    CHulmSelectorDlg twice("vilk", nullptr, kVilkFilter);
    twice.CallAfter([&] {
        Filled(twice);
        MouseOnRow(twice, 0, 2);
    });
    EXPECT_EQ(twice.DoModal(), IDOK);
    EXPECT_EQ(twice.GetPathName(), m_project.Folder() + "/a.vilk");
    // Run again, the dialog lists the project as it is then.
    m_project.Add("c.vilk");
    twice.CallAfter([&] {
        Filled(twice);
        EXPECT_EQ(Column(twice), (std::vector<std::string>{"a.vilk", "b.vilk", "c.vilk"}));
        Click(twice, wxID_CANCEL);
    });
    EXPECT_EQ(twice.DoModal(), IDCANCEL);
}

TEST_F(HulmSelectorDlgTest, SortingTwiceKeepsTheChosenFile) {
    m_project.Add("e.vilk");
    m_project.Add("d/C.vilk");
    m_project.Add("b.vilk");
    m_project.Add("a.vilk");
    CHulmSelectorDlg dlg("vilk", (m_project.Folder() + "/b.vilk").c_str(), kVilkFilter);
    ASSERT_TRUE(Create(dlg));
    const std::vector<std::string> up = {"a.vilk", "b.vilk", "C.vilk", "e.vilk"},
                                   down(up.rbegin(), up.rend());
    CProjectFileListCtrl* list = CHulmSelectorAccess(dlg).GetFileList();
    EXPECT_EQ(list->GetSortIndicator(), -1);  // the host's order
    // Each header click sorts, and the header shows the direction.
    for (int click = 0; click < 2; ++click) {
        const bool sortedUp = ClickHeader(dlg, 0);
        EXPECT_EQ(Column(dlg), sortedUp ? up : down);  // case does not count
        bool ascending = !sortedUp;
        EXPECT_EQ(list->GetSortIndicator(&ascending), 0);
        EXPECT_EQ(ascending, sortedUp);
    }
    // After every sort the chosen file is selected again, wherever it went.
    EXPECT_EQ(Column(dlg).at(size_t(CHulmSelectorAccess(dlg).GetCurrentRow())), "b.vilk");
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetFileList()->GetSelectedRow(),
              CHulmSelectorAccess(dlg).GetCurrentRow());
    EXPECT_EQ(dlg.GetPathName(), m_project.Folder() + "/b.vilk");
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, FilterBoxNarrowsTheRowsAndEscapeClearsIt) {
    m_project.Add("alpha.vilk");
    m_project.Add("Data/beta.vilk");
    m_project.Add("gamma.vilk");
    CHulmSelectorDlg dlg("vilk", (m_project.Folder() + "/gamma.vilk").c_str(), kVilkFilter);
    ASSERT_TRUE(Create(dlg));
    dlg.Show();
    vqtest::PointInto(&dlg);
    wxSearchCtrl* box = CHulmSelectorAccess(dlg).GetFilterBox();
    ASSERT_TRUE(vqtest::WaitUntil(
        [&dlg] { return vqtest::HasFocusIn(&dlg, CHulmSelectorAccess(dlg).GetFileList()); },
        "the list to take the focus"));
    // Typed in the list, the text goes to the filter box; the chosen row and OK stay.
    wxUIActionSimulator keys;
    keys.Text("gam");
    WaitForFilter(dlg, "gam");
    EXPECT_TRUE(vqtest::HasFocusIn(&dlg, box));
    EXPECT_EQ(Column(dlg), std::vector<std::string>{"gamma.vilk"});
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetCurrentRow(), 0);
    EXPECT_TRUE(OkEnabled(dlg));
    keys.Char(WXK_ESCAPE);
    WaitForFilter(dlg, "");
    EXPECT_TRUE(dlg.IsShown());
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetCurrentRow(), 2);
    EXPECT_TRUE(OkEnabled(dlg));

    box->SetFocus();
    vqtest::Settle();
    keys.Text("ALP");
    WaitForFilter(dlg, "ALP");
    EXPECT_EQ(Column(dlg), std::vector<std::string>{"alpha.vilk"});
    // The chosen file is out of view: nothing selected, OK off, the choice kept.
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetCurrentRow(), -1);
    EXPECT_FALSE(OkEnabled(dlg));
    EXPECT_EQ(dlg.GetFileName(), "gamma.vilk");
    CHulmSelectorAccess(dlg).GetFilterBox()->ChangeValue("");
    keys.Text("data");  // the "Path" column counts too
    WaitForFilter(dlg, "data");
    EXPECT_EQ(Column(dlg), std::vector<std::string>{"beta.vilk"});
    keys.Char(WXK_ESCAPE);
    WaitForFilter(dlg, "");
    EXPECT_TRUE(CHulmSelectorAccess(dlg).GetFilterBox()->GetValue().empty());
    EXPECT_TRUE(dlg.IsShown());  // Escape emptied the box and did not cancel the dialog
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetCurrentRow(), 2);
    EXPECT_TRUE(OkEnabled(dlg));
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, ExternalFileInsideOrOutsideTheProject) {
    const std::string inside = m_project.Add("a.vilk");
    const std::string outside = m_project.Add("../elsewhere/o.vilk", kJan2, false);
    {
        // Cancelled: the dialog stays open and nothing changes.
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        ASSERT_TRUE(Create(dlg));
        dlg.Show();
        wxTEST_DIALOG(Click(dlg, CHulmSelectorDlg::IDC_EXTERNAL_FILE),
                      wxExpectDismissableModal<wxFileDialog>(wxCANCEL));
        EXPECT_TRUE(dlg.IsShown());
        EXPECT_EQ(dlg.GetPathName(), m_project.Folder() + "/");
        dlg.Destroy();
    }
    // A project file closes the dialog without a question; an outside one asks, and Yes adds it.
    for (const auto& [file, answer] : {std::pair(inside, 0), std::pair(outside, int(wxID_NO)),
                                       std::pair(outside, int(wxID_YES))}) {
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        dlg.CallAfter([&dlg] { Click(dlg, CHulmSelectorDlg::IDC_EXTERNAL_FILE); });
        INT_PTR result = 0;
        wxString question;
        if (answer) {
            wxTEST_DIALOG(result = dlg.DoModal(), wxExpectModal<wxFileDialog>(file),
                          vqtest::MessageBox(&question, answer));
        } else {
            wxTEST_DIALOG(result = dlg.DoModal(), wxExpectModal<wxFileDialog>(file));
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.GetPathName(), file);
        EXPECT_EQ(question,
                  answer ? "File selected: " + outside +
                               "\nThis file is not included in the project. Do you want to add it?"
                         : "");
        EXPECT_EQ(m_project.added, (answer == wxID_YES ? decltype(m_project.added){{1, outside}}
                                                       : decltype(m_project.added){}));
    }
}

TEST_F(HulmSelectorDlgTest, WithoutReachableHostNoRowsAndWithoutProjectThePlainFileDialog) {
    const std::string file = m_project.Add("data.vilk");
    m_project.Publish("host&" + m_project.Folder() + "&");  // three fields
    {
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        ASSERT_TRUE(Create(dlg));
        EXPECT_EQ(CHulmSelectorAccess(dlg).GetFileList()->GetRowCount(), 0);
        EXPECT_FALSE(OkEnabled(dlg));
        EXPECT_EQ(dlg.AddFileToProject("/elsewhere/a.vilk"), 0);
        EXPECT_EQ(dlg.GetPathName(), "");
        dlg.Destroy();
    }
    unsetenv("VQPROJECT");
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    INT_PTR result = 0;
    wxTEST_DIALOG(result = dlg.DoModal(), wxExpectModal<wxFileDialog>(file));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetPathName(), file);
    EXPECT_EQ(dlg.GetFileName(), "data.vilk");
    EXPECT_EQ(dlg.GetFileExt(), "vilk");
    EXPECT_FALSE(dlg.GetHandle());  // the project dialog was never built
    wxTEST_DIALOG(result = dlg.DoModal(), wxExpectDismissableModal<wxFileDialog>(wxCANCEL));
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(m_project.messages.empty());
}

TEST_F(HulmSelectorDlgTest, ResizingMovesButtonsAndWidensTheList) {
    m_project.Add("a.vilk");
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    ASSERT_TRUE(Create(dlg));
    dlg.Show();
    vqtest::Settle();
    CProjectFileListCtrl* list = CHulmSelectorAccess(dlg).GetFileList();
    const wxRect listBefore = list->GetRect();
    const int ids[] = {CHulmSelectorDlg::IDC_EXTERNAL_FILE, CHulmSelectorDlg::IDC_HELP_BUTTON,
                       wxID_OK, wxID_CANCEL};
    std::vector<wxPoint> before;
    for (int id : ids) before.push_back(dlg.FindWindow(id)->GetPosition());
    const wxSize client = dlg.GetClientSize(), frame = dlg.GetSize() - client;
    for (const wxSize change : {wxSize(150, 90), wxSize(40, 300)}) {
        vqtest::ResizeTo(&dlg, frame.x + client.x + change.x, frame.y + client.y + change.y);
        ASSERT_EQ(dlg.GetClientSize() - client, change);
        EXPECT_EQ(list->GetRect(), wxRect(listBefore.GetPosition(), listBefore.GetSize() + change));
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(dlg.FindWindow(ids[i])->GetPosition(),
                      before[i] + wxPoint(change.x, change.y));
        EXPECT_FALSE(dlg.FindWindow(1027)->IsShown());  // the fill's progress line: none runs
    }
    // The grip in the lower right corner resizes the dialog by the distance dragged.
    const wxSize size = dlg.GetSize();
    const wxPoint corner =
        dlg.ClientToScreen(wxPoint(dlg.GetClientSize().x - 4, dlg.GetClientSize().y - 4));
    wxUIActionSimulator mouse;
    vqtest::MouseTo(corner);
    mouse.MouseDown();
    vqtest::Settle();
    vqtest::MouseTo(corner + wxPoint(60, 40));
    mouse.MouseUp();
    vqtest::Settle();
    EXPECT_EQ(dlg.GetSize(), size + wxSize(60, 40));
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, TipShowsTheFullPathAndHelpOpensTheDialogsTopic) {
    m_project.Add("a.vilk");
    const std::string second =
        m_project.Add("a rather long folder name/with a long file name.vilk");
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    ASSERT_TRUE(Create(dlg));
    dlg.Show();
    vqtest::Settle();
    MouseOnRow(dlg, 1, 0);
    EXPECT_EQ(vqtest::ListTip(CHulmSelectorAccess(dlg).GetFileList()), second);

    wxString page;
    wxTEST_DIALOG(Click(dlg, CHulmSelectorDlg::IDC_HELP_BUTTON),
                  vqtest::Expect<wxHtmlHelpDialog>([&page](wxHtmlHelpDialog* help) {
                      page = help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
                      return wxID_CANCEL;
                  }));
    EXPECT_TRUE(page.EndsWith("en/6758.html")) << page;
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, TabReachesEveryControlInReadingOrderAndBack) {
    m_project.Add("a.vilk");
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    ASSERT_TRUE(Create(dlg));
    dlg.Show();
    vqtest::Settle();
    CHulmSelectorAccess(dlg).GetFilterBox()->SetFocus();
    vqtest::Settle();
    ASSERT_EQ(vqtest::FocusedControlId(&dlg), CHulmSelectorDlg::IDC_FILTER);
    // Into the list, the toolkit's list view puts its cursor on the first row, which chooses it:
    // OK is on the way then. Backwards the list's column headers come first (Enter on one
    // sorts), then the box.
    EXPECT_EQ(
        vqtest::TabWalk(&dlg, 5),
        (std::vector<int>{CHulmSelectorDlg::IDC_FILE_LIST, CHulmSelectorDlg::IDC_EXTERNAL_FILE,
                          CHulmSelectorDlg::IDC_HELP_BUTTON, wxID_OK, wxID_CANCEL}));
    EXPECT_TRUE(OkEnabled(dlg));
    EXPECT_EQ(
        vqtest::TabWalk(&dlg, 6, true),
        (std::vector<int>{wxID_OK, CHulmSelectorDlg::IDC_HELP_BUTTON,
                          CHulmSelectorDlg::IDC_EXTERNAL_FILE, CHulmSelectorDlg::IDC_FILE_LIST,
                          CHulmSelectorDlg::IDC_FILE_LIST, CHulmSelectorDlg::IDC_FILTER}));
    dlg.Destroy();
}

TEST_F(HulmSelectorDlgTest, TheSizeIsRememberedAndTheColumnsFollowIt) {
    m_project.Add("a file with a rather long name of its own.vilk");
    wxSize opened, resized;
    {
        CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
        dlg.CallAfter([&] {
            ShownAndSettled(dlg);
            opened = dlg.GetSize();
            vqtest::ResizeTo(&dlg, opened.x + 200, opened.y + 60);
            resized = dlg.GetSize();
            Click(dlg, wxID_CANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    ASSERT_NE(resized, opened);
    CHulmSelectorDlg dlg("vilk", nullptr, kVilkFilter);
    int nameWidth = 0, listWidth = 0;
    dlg.CallAfter([&] {
        ShownAndSettled(dlg);
        EXPECT_EQ(dlg.GetSize(), resized);
        nameWidth = CHulmSelectorAccess(dlg).GetFileList()->GetColumn(VQ_COLUMN_NAME)->GetWidth();
        listWidth = CHulmSelectorAccess(dlg).GetFileList()->GetSize().x;
        Click(dlg, wxID_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The name column takes its share of the larger list.
    EXPECT_GT(nameWidth, listWidth / 5);
    EXPECT_GT(listWidth, resized.x - opened.x);
}

TEST_F(HulmSelectorDlgTest, Screenshots) {
    m_project.Add("Scenario 2020/rainfall.vilk", kJan2);
    m_project.Add("Scenario 2020/water levels.vilk");
    m_project.Add("boundary.vilk");
    m_project.Add("../Shared/bathymetry.vilk");
    m_project.Add("notes.txt");
    for (const char* language : {"en", "de"}) {
        vqtest::ComponentLanguage scope(language);
        CHulmSelectorDlg dlg("vilk", (m_project.Folder() + "/boundary.vilk").c_str(),
                             "VILK|*.vilk|Text|*.txt||");
        ASSERT_TRUE(Create(dlg));
        dlg.Show();
        vqtest::Settle();
        vqtest::ExpectDrawn(&dlg, std::string("project-file-selection-") + language,
                            {CHulmSelectorAccess(dlg).GetFileList()});
        vqtest::ExpectNothingClipped(&dlg, CHulmSelectorAccess(dlg).GetFileList());
        dlg.Destroy();
    }
}

// F5 asks the host for its list again: a file added since shows, a file taken out goes, and the
// chosen file stays chosen.
TEST_F(HulmSelectorDlgTest, F5ListsTheHostsFilesAgainKeepingTheChosenOne) {
    m_project.Add("a.vilk");
    const std::string chosen = m_project.Add("b.vilk");
    CHulmSelectorDlg dlg("vilk", chosen.c_str(), kVilkFilter);
    ASSERT_TRUE(Create(dlg));
    dlg.Show();
    vqtest::Settle();
    m_project.Add("c.vilk");
    m_project.files.RemoveAt(0);
    CHulmSelectorAccess(dlg).GetFileList()->SetFocus();
    vqtest::MouseTo(dlg.GetScreenPosition() + wxPoint(5, 5));
    wxUIActionSimulator().Char(WXK_F5);
    vqtest::WaitUntil(
        [&dlg] {
            return Column(dlg) != std::vector<std::string>{"a.vilk", "b.vilk"};
        },
        "F5 to list the files again");
    Filled(dlg);
    vqtest::Settle();
    EXPECT_EQ(Column(dlg), (std::vector<std::string>{"b.vilk", "c.vilk"}));
    EXPECT_EQ(dlg.GetPathName(), chosen);
    EXPECT_EQ(CHulmSelectorAccess(dlg).GetCurrentRow(), 0);
    dlg.Destroy();
}

// While the dialog is open its list follows the files on disk: a listed file written shows its
// new time, a listed file deleted leaves the list, a file the host does not list changes nothing;
// the filter text, the sort, the focus and the chosen row stay as the user left them.
TEST_F(HulmSelectorDlgTest, TheListFollowsTheFilesOnDiskKeepingFilterSortFocusAndChoice) {
    m_project.Add("a_run.vilk");
    const std::string chosen = m_project.Add("b_run.vilk");
    const std::string gone = m_project.Add("c_run.vilk");
    m_project.Add("base.vilk");
    CHulmSelectorDlg dlg("vilk", chosen.c_str(), kVilkFilter);
    CHulmSelectorAccess access(dlg);
    ASSERT_TRUE(Create(dlg));
    dlg.Show();
    ASSERT_TRUE(vqtest::WaitUntil(
        [&access] {
            return access.GetFolderWatch() && !access.GetFolderWatch()->GetFolders().empty();
        },
        "the change on disk to show"));
    // Descending by name, whichever direction the process's flag gives the first click.
    if (!ClickHeader(dlg, VQ_COLUMN_NAME)) ClickHeader(dlg, VQ_COLUMN_NAME);
    ClickHeader(dlg, VQ_COLUMN_NAME);
    access.GetFilterBox()->SetValue("run");
    ASSERT_EQ(Column(dlg), (std::vector<std::string>{"c_run.vilk", "b_run.vilk", "a_run.vilk"}));
    MouseOnRow(dlg, 1, 1);
    ASSERT_EQ(dlg.GetPathName(), chosen);
    access.GetFilterBox()->SetFocus();
    const wxWindow* focus = wxWindow::FindFocus();

    const size_t asked = m_project.messages.size();
    const struct timespec times[2] = {{kJan2, 0}, {kJan2, 0}};
    utimensat(AT_FDCWD, chosen.c_str(), times, 0);
    m_project.Add("scratch.vilk", kJan2, false);
    ASSERT_TRUE(vqtest::WaitUntil([&] { return Column(dlg, 2)[1] == "02/01/2020 00:00"; },
                                  "the change on disk to show"));
    std::filesystem::remove(gone);
    ASSERT_TRUE(
        vqtest::WaitUntil([&] { return Column(dlg).size() == 2; }, "the change on disk to show"));
    Filled(dlg);

    EXPECT_EQ(Column(dlg), (std::vector<std::string>{"b_run.vilk", "a_run.vilk"}));
    EXPECT_EQ(access.GetFilterBox()->GetValue(), "run");
    EXPECT_EQ(wxWindow::FindFocus(), focus);
    EXPECT_EQ(access.GetFileList()->GetSelectedRow(), 0);
    EXPECT_EQ(dlg.GetPathName(), chosen);
    EXPECT_TRUE(OkEnabled(dlg));
    // The host was asked its list twice: for the file it does not list, and to list its files
    // again after one went.
    EXPECT_EQ(m_project.messages.size() - asked, 2u);

    // The chosen file goes while the list has the focus: no row is chosen in its place.
    access.GetFileList()->SetFocus();
    vqtest::Settle();
    std::filesystem::remove(chosen);
    ASSERT_TRUE(
        vqtest::WaitUntil([&] { return Column(dlg).size() == 1; }, "the change on disk to show"));
    Filled(dlg);
    vqtest::Settle();
    EXPECT_EQ(access.GetFileList()->GetSelectedRow(), -1);
    EXPECT_EQ(access.GetCurrentRow(), -1);
    EXPECT_FALSE(OkEnabled(dlg));
    dlg.Destroy();
}

// The list fills in steps and never waits for a status: a file that does not answer shows a row
// "still reading…" that cannot be chosen and becomes the file's when its status comes; the
// initial file is chosen when its row is there; Escape returns while a status is still out.
TEST_F(HulmSelectorDlgTest, AFileThatDoesNotAnswerIsStillReadingAndHoldsNothingUp) {
    m_project.Add("a.vilk");
    m_project.Add("b.vilk");
    const std::string slow = m_project.Add("c.vilk");
    g_stall.Hold(slow);
    CHulmSelectorDlg dlg("vilk", slow.c_str(), kVilkFilter);
    CHulmSelectorAccess access(dlg);
    const auto key = [&dlg](int code) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = code;
        event.SetEventObject(&dlg);
        dlg.GetEventHandler()->ProcessEvent(event);
    };
    const auto reading = [&dlg] {
        return Column(dlg, 2) == std::vector<std::string>{"15/12/2019 08:30", "15/12/2019 08:30",
                                                          "still reading\u2026"};
    };
    const auto steps = [&] {
        ShownAndSettled(dlg);
        ASSERT_TRUE(vqtest::WaitUntil(reading, "the rows, the last still reading"));
        EXPECT_TRUE(access.IsFilling());
        EXPECT_EQ(access.GetFileList()->GetRowTip(2), wxString::FromUTF8("still reading\u2026"));
        EXPECT_EQ(access.GetCurrentRow(), -1);
        EXPECT_FALSE(OkEnabled(dlg));
        const wxWindow* progress = dlg.FindWindow(1027);
        ASSERT_TRUE(progress);
        EXPECT_TRUE(vqtest::WaitUntil(
            [progress] {
                return progress->IsShown() &&
                       progress->GetLabel() == "Reading files: 3 of 3, 1 still reading";
            },
            "the progress to count the file still reading"));

        g_stall.Release();
        ASSERT_TRUE(Filled(dlg));
        EXPECT_EQ(Column(dlg, 2)[2], "15/12/2019 08:30");
        EXPECT_FALSE(progress->IsShown());
        EXPECT_EQ(access.GetCurrentRow(), 2);
        EXPECT_EQ(access.GetFileList()->GetSelectedRow(), 2);
        EXPECT_TRUE(OkEnabled(dlg));

        // Listed again, the file stalls once more: its row can be selected but not chosen.
        g_stall.Hold(slow);
        key(WXK_F5);
        ASSERT_TRUE(vqtest::WaitUntil(reading, "the rows listed again"));
        MouseOnRow(dlg, 2, 1);
        EXPECT_FALSE(OkEnabled(dlg));
        MouseOnRow(dlg, 2, 2);
        EXPECT_TRUE(dlg.IsShown());
    };
    // Escape with the status still out (or after a failed step).
    dlg.CallAfter([&] {
        steps();
        key(WXK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(access.IsFilling());
    g_stall.Release();
    EXPECT_EQ(g_stall.onWindowThread, 0);
}

}  // namespace
