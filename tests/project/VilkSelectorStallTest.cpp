// The project-aware dialog on a file server whose files stop answering after they were listed
// (bench/server/SlowServer.c, preloaded by the CTest entry): what the user asks of such a file
// waits for it while the dialog goes on answering, and ends when the file answers.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <wx/timer.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/VqRqVilkItem.h"
#include "tests/project/VilkProjectSupport.h"
#include "tests/ui/ModalTesting.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using Dlg = CVilkSelectorDlg;
using vqtest::AddSample;
using vqtest::ClickId;

/// While this file exists, the opens of the files named below, in a test project, do not answer.
const std::string kSwitch = "/tmp/vq-stall-switch-" + std::to_string(getpid());

// The server, set before any thread runs: the test projects' files answer at once; the opens of
// the files named here hang while the switch exists, far longer than a test waits for anything.
const bool kServer = [] {
    setenv("VQ_SLOW_DIR", (std::filesystem::temp_directory_path() / "vq-test-").c_str(), 1);
    setenv("VQ_SLOW_US", "0", 1);
    setenv("VQ_HANG_NAMES", "hang.vilk:hangbad.vilk", 1);
    setenv("VQ_HANG_OPENS", "1", 1);
    setenv("VQ_HANG_US", "120000000", 1);
    setenv("VQ_HANG_WHILE", kSwitch.c_str(), 1);
    return true;
}();

const wxString kReading = wxString::FromUTF8("still reading\u2026");

/// A timer of the test's own fires again and again: no handler of the dialog holds the event
/// loop while a file hangs.
void ExpectTheLoopAnswers() {
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
    timer.Start(5);
    EXPECT_TRUE(
        vqtest::WaitUntil([&ticks] { return ticks >= 5; }, "a timer to fire while a file hangs"));
}

class VilkSelectorStallTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* preload = getenv("LD_PRELOAD");
        ASSERT_TRUE(kServer && preload &&
                    std::string(preload).find("vq_slow_server") != std::string::npos)
            << "run by CTest, which preloads the simulated server";
        VqDialogHook::isShown = [](wxDialog* d) { return dynamic_cast<CVilkSelectorDlg*>(d); };
        vqtest::UseTempConfigHome();
        CVqFileSelectorDlg::InitInstance();
        vqtest::AddBoundaryRequests(m_selector);
    }
    void TearDown() override {
        Hang(false);
        if (m_dlg) vqtest::DestroyNow(m_dlg);
    }
    void Hang(bool on) {
        if (on)
            std::ofstream{kSwitch};
        else
            std::filesystem::remove(kSwitch);
    }
    /// Creates and shows the dialog; its list starts filling.
    Dlg& Open() {
        m_dlg = new Dlg(m_selector.GetDefaultExtension(), m_selector.GetPathName(),
                        m_selector.GetFilter());
        m_dlg->SetFileSelector(&m_selector);
        EXPECT_TRUE(m_dlg->Create());
        m_dlg->Show();
        return *m_dlg;
    }
    void WaitForTheFill() {
        vqtest::WaitUntil([this] { return !m_dlg->IsFilling(); }, "the list to fill");
        vqtest::Settle();
    }

    vqtest::HostSelector m_selector;
    vqtest::TestProject m_project;
    VqDialogHook m_strayDialogs;
    Dlg* m_dlg = nullptr;
};

// A row still being read by the fill can be chosen: it shows no items and OK stays off until
// its file answers, then it shows them. The reason of a refused row waits for its file.
TEST_F(VilkSelectorStallTest, ARowChosenWhileItsFileHangsGetsItsItemsAndItsReasonWhenItAnswers) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "hang.vilk");
    AddSample(m_project, "flood_map.vilk", "hangbad.vilk");
    Hang(true);
    Dlg& dlg = Open();
    const CVilkFileRows& rows = dlg.GetRows();
    ASSERT_TRUE(
        vqtest::WaitUntil([&rows] { return rows.GetCount() == 3 && rows.GetRow(1).reading; },
                          "the hanging file's row still being read"));
    vqtest::ClickFileRow(dlg, 1);
    EXPECT_EQ(dlg.GetCurrentRow(), 1);
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel(), kReading);
    EXPECT_EQ(dlg.GetItemView()->GetRowCount(), 0);
    EXPECT_FALSE(dlg.GetOkButton()->IsEnabled());
    ExpectTheLoopAnswers();
    EXPECT_TRUE(dlg.IsFilling());
    Hang(false);
    EXPECT_TRUE(vqtest::WaitUntil(
        [&dlg] { return dlg.GetItemView()->GetRowCount() > 0 && dlg.GetOkButton()->IsEnabled(); },
        "the chosen row's items once its file answers"));
    WaitForTheFill();
    EXPECT_EQ(dlg.GetCurrentRow(), 1);

    Hang(true);
    vqtest::ClickFileRow(dlg, 2);
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel(), kReading);
    EXPECT_TRUE(dlg.IsWaitingForFiles());
    ExpectTheLoopAnswers();
    Hang(false);
    EXPECT_TRUE(vqtest::WaitUntil(
        [&dlg] { return dlg.GetStatusLine()->GetLabel().StartsWith("Request 1 (Water level"); },
        "the refused row's reason once its file answers"));
    EXPECT_FALSE(dlg.IsWaitingForFiles());
}

// OK on a file that hangs keeps the dialog open with OK off, and ends it when the file answers.
TEST_F(VilkSelectorStallTest, OkWaitsForItsFileAndEndsTheDialogWhenItAnswers) {
    AddSample(m_project, "tavlor_ready.vilk", "hang.vilk");
    Dlg& dlg = Open();
    WaitForTheFill();
    ASSERT_TRUE(dlg.GetOkButton()->IsEnabled());
    Hang(true);
    ClickId(&dlg, Dlg::IDC_OK);
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    EXPECT_FALSE(dlg.GetOkButton()->IsEnabled());
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel(), kReading);
    ExpectTheLoopAnswers();
    EXPECT_TRUE(dlg.IsShown());
    Hang(false);
    EXPECT_TRUE(vqtest::WaitUntil([&dlg] { return dlg.GetReturnCode() == wxID_OK; },
                                  "OK to end the dialog once its file answers"));
    EXPECT_EQ(vqtest::Items(m_selector.GetSelectedItems()),
              (std::vector<UINT>{1, CVqRqVilkItem::kDontUseItem, 1}));
}

// A file changed on disk that hangs when it is read again makes its row a row still being read
// until it answers; the row chosen then gets its items and OK back. An entry chosen while the
// file hangs waits for it, and Cancel drops it.
TEST_F(VilkSelectorStallTest, AChangedFileReadsAgainAndCancelDropsTheEntryWaitingForIt) {
    const std::string hang = AddSample(m_project, "tavlor_ready.vilk", "hang.vilk");
    Dlg& dlg = Open();
    WaitForTheFill();
    ASSERT_TRUE(vqtest::WaitUntil(
        [&dlg] { return dlg.GetFolderWatch() && !dlg.GetFolderWatch()->GetFolders().empty(); },
        "the watch of the list's folder"));
    ASSERT_TRUE(dlg.GetOkButton()->IsEnabled());
    Hang(true);
    // Written as simulations write: a new file renamed over the old one.
    std::filesystem::copy_file(vqtest::SamplePath("tavlor_ready.vilk"), hang + ".new");
    std::filesystem::rename(hang + ".new", hang);
    ASSERT_TRUE(vqtest::WaitUntil([&dlg] { return dlg.GetRows().GetRow(0).reading; },
                                  "the changed file's row to read it again"));
    EXPECT_FALSE(dlg.GetOkButton()->IsEnabled());
    EXPECT_EQ(dlg.GetItemView()->GetRowCount(), 0);
    ExpectTheLoopAnswers();
    Hang(false);
    EXPECT_TRUE(vqtest::WaitUntil(
        [&dlg] { return !dlg.GetRows().GetRow(0).reading && dlg.GetOkButton()->IsEnabled(); },
        "the changed file's row and OK once it answers"));
    EXPECT_GT(dlg.GetItemView()->GetRowCount(), 0);

    Hang(true);
    dlg.GetItemView()->PickEntry(1, 1);
    EXPECT_FALSE(dlg.GetOkButton()->IsEnabled());
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel(), kReading);
    EXPECT_TRUE(dlg.IsWaitingForFiles());
    ClickId(&dlg, Dlg::IDC_CANCEL);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(dlg.IsWaitingForFiles());
    EXPECT_TRUE(m_selector.GetSelectedItems()->IsEmpty());
}

}  // namespace
