// The demo host: `--open` answering through the window-test harness, its project as the
// component's dialogs see it, and its windows.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/display.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "apps/vilk-demo/BrowseDemoDlg.h"
#include "apps/vilk-demo/DemoApp.h"
#include "apps/vilk-demo/DemoFrame.h"
#include "apps/vilk-demo/DemoHost.h"
#include "apps/vilk-demo/DemoTexts.h"
#include "apps/vilk-demo/MessagesDialog.h"
#include "apps/vilk-demo/ShownDialog.h"
#include "apps/vilk-demo/ValidationReportFrame.h"
#include "project/HulmSelectorAccess.h"
#include "project/HulmSelectorDlg.h"
#include "project/VilkSelectorDlg.h"
#include "projecthost/ProjectHost.h"
#include "tests/support/TestFolder.h"
#include "tests/ui/ModalTesting.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kValid = vqtest::ValidSample();

/// The user of the next modal dialog: waits until it is shown (and, to confirm, until its OK
/// button is enabled), lets `look` see it, then presses OK or Cancel.
void AnswerNextDialog(bool confirm, std::function<void(wxDialog*)> look = nullptr) {
    wxTheApp->CallAfter([confirm, look] {
        wxDialog* dialog = nullptr;
        if (!vqtest::WaitUntil([&dialog] { return (dialog = ShownModalDialog()) != nullptr; },
                               "a modal dialog"))
            return;
        wxButton* ok = nullptr;
        if (confirm)
            vqtest::WaitUntil(
                [&] {
                    ok = FindOkButton(dialog);
                    return ok && ok->IsEnabled();
                },
                "the dialog's OK button to be enabled");
        vqtest::Settle();
        if (look) look(dialog);
        if (confirm)
            PressButton(ok);
        else if (auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_CANCEL)))
            PressButton(cancel);
        else
            dialog->EndModal(wxID_CANCEL);
    });
}

/// What RunDemoOpen writes, and its status.
std::pair<int, std::string> Open(CDemoHost& host, DemoDialog dialog) {
    std::FILE* out = std::tmpfile();
    const int status = RunDemoOpen(host, dialog, out);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return {status, text};
}

class VilkDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        vqtest::UseTempConfigHome();
        unsetenv("VQPROJECT");
        CVqFileSelectorDlg::InitInstance();
    }
    void TearDown() override {
        CVqFileSelectorDlg::ExitInstance();
        unsetenv("VQPROJECT");
    }

    /// A demo host on the sample project (or on `project`) with the boundary requests, starting
    /// at `file`.
    std::unique_ptr<CDemoHost> StartHost(const std::string& file = kValid,
                                         const std::string& project = std::string()) {
        DemoOptions options;
        std::string error;
        const char* argv[] = {"vilk-demo", "--file", file.c_str(), "--project", project.c_str()};
        EXPECT_TRUE(ParseDemoOptions(project.empty() ? 3 : 5, argv, options, error)) << error;
        auto host = std::make_unique<CDemoHost>(options);
        EXPECT_TRUE(host->Start(error)) << error;
        return host;
    }
};

TEST_F(VilkDemoTest, OpenSelectorPrintsTheChosenFileAndItsItemsOrCancelled) {
    auto host = StartHost();
    ASSERT_NE(std::getenv("VQPROJECT"), nullptr);  // DoModal sees the demo's project ...
    bool projectAware = false;
    AnswerNextDialog(true, [&projectAware](wxDialog* dialog) {
        projectAware = dynamic_cast<CVilkSelectorDlg*>(dialog) != nullptr;
    });
    const auto [status, line] = Open(*host, DemoDialog::Selector);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(projectAware);  // ... and shows the project-aware dialog
    // One item per request of boundary.json: the water level is item 1; the optional request
    // left unanswered prints as the selector's word.
    EXPECT_EQ(line, "chosen: " + kValid + " items: 1,Don't use,1\n");

    AnswerNextDialog(false);
    EXPECT_EQ(Open(*host, DemoDialog::Selector), std::make_pair(1, std::string("cancelled\n")));
}

TEST_F(VilkDemoTest, ABadRequestFileIsToldInTheUsersWordsInAMessageBox) {
    const vqtest::TestFolder folder;
    folder.Put("boundary.json", "{\n  \"items\": [\n    {,\n");
    DemoOptions options;
    std::string error;
    const std::string request = folder.Dir() + "/boundary.json";
    const char* argv[] = {"vilk-demo", "--request", request.c_str()};
    ASSERT_TRUE(ParseDemoOptions(3, argv, options, error));
    CDemoHost host(options);
    EXPECT_FALSE(host.Start(error));
    EXPECT_EQ(error, "The request file " + request + " is not valid JSON: line 3, column 6.");
    wxString shown;
    wxTEST_DIALOG(ShowDemoError(error), vqtest::MessageBox(&shown));
    EXPECT_EQ(shown.utf8_string(), error);
}

TEST_F(VilkDemoTest, TheFileTheDemoWasStartedWithIsListedAndChosen) {
    const vqtest::TestFolder elsewhere;
    const std::string outside = elsewhere.Dir() + "/opened.vilk";
    fs::copy_file(kValid, outside);
    // Inside the project: its row is chosen.
    auto host = StartHost();
    auto* frame = new CDemoFrame(*host);
    frame->ShowStartFile();
    wxListCtrl* list = frame->GetFileList();
    const auto chosen = [&list] {
        return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    };
    const CStringArray& files = host->GetProject()->GetFiles();
    ASSERT_GE(chosen(), 0);
    EXPECT_EQ(files[int(chosen())].str(), kValid);
    vqtest::DestroyNow(frame);

    // Outside it: offered to the project; Yes adds it, and it is chosen.
    host = StartHost(outside);
    frame = new CDemoFrame(*host);
    list = frame->GetFileList();
    wxString question;
    wxTEST_DIALOG(frame->ShowStartFile(), vqtest::MessageBox(&question, wxID_YES));
    EXPECT_NE(question.Find("opened.vilk"), wxNOT_FOUND);
    EXPECT_TRUE(host->GetProject()->IsAddedFile(outside.c_str()));
    ASSERT_GE(chosen(), 0);
    EXPECT_EQ(host->GetProject()->GetFiles()[int(chosen())].str(), outside);
    vqtest::DestroyNow(frame);

    // No keeps it out of the project, in a row of its own, chosen.
    host = StartHost(outside);
    frame = new CDemoFrame(*host);
    list = frame->GetFileList();
    wxTEST_DIALOG(frame->ShowStartFile(), vqtest::MessageBox(&question, wxID_NO));
    EXPECT_FALSE(host->GetProject()->IsAddedFile(outside.c_str()));
    EXPECT_EQ(list->GetItemCount(), host->GetProject()->GetFiles().GetSize() + 1);
    EXPECT_EQ(chosen(), list->GetItemCount() - 1);
    EXPECT_EQ(list->GetItemText(chosen()), "opened.vilk");
    vqtest::DestroyNow(frame);
}

TEST_F(VilkDemoTest, OpenClassicAndProjectFileDialogs) {
    auto host = StartHost();
    AnswerNextDialog(true);
    const auto classic = Open(*host, DemoDialog::Classic);
    EXPECT_EQ(classic.first, 0);
    EXPECT_EQ(classic.second.rfind("chosen: " + kValid + " items: 1,", 0), 0u) << classic.second;

    // The project file dialog lists what the demo serves and starts on the last choice.
    size_t rows = 0;
    AnswerNextDialog(true, [&rows](wxDialog* dialog) {
        rows = static_cast<size_t>(
            CHulmSelectorAccess(*dynamic_cast<CHulmSelectorDlg*>(dialog)).GetRows().GetCount());
    });
    EXPECT_EQ(Open(*host, DemoDialog::ProjectFile),
              std::make_pair(0, "chosen: " + kValid + " items: \n"));
    EXPECT_EQ(rows, static_cast<size_t>(host->GetProject()->GetFiles().GetSize()));
}

TEST_F(VilkDemoTest, TheProjectServesItsFilesAndTakesTheOnesTheComponentAdds) {
    const vqtest::TestFolder folder;
    const fs::path dir = folder.Dir();
    for (const char* file :
         {"b.vilk", "a.vilk", "results/run1.vilk", "notes.txt", ".hidden/x.vilk"}) {
        fs::create_directories((dir / file).parent_path());
        std::ofstream(dir / file) << "x";
    }
    CDemoProject project;
    std::string error;
    ASSERT_TRUE(project.Open(dir.string(), error)) << error;
    project.Register();

    CStringArray files, results;
    ASSERT_EQ(VqGetProjectFileList(files), 1);
    ASSERT_EQ(files.GetSize(), 4);  // sorted, hidden folders left out
    EXPECT_EQ(files[0].str(), (dir / "a.vilk").string());
    EXPECT_EQ(files[3].str(), (dir / "results/run1.vilk").string());
    ASSERT_EQ(VqGetProjectResultFileList(results), 1);
    ASSERT_EQ(results.GetSize(), 1);
    EXPECT_EQ(results[0].str(), (dir / "results/run1.vilk").string());
    EXPECT_EQ(VqGetProjectFolder().str(), dir.string());
    EXPECT_EQ(project.GetFolderText((dir / "results/run1.vilk").c_str()), "./results");
    EXPECT_EQ(project.GetFolderText("/elsewhere/c.vilk"), "/elsewhere");

    int changes = 0;
    project.onChanged = [&changes] { ++changes; };
    EXPECT_EQ(VqAddFileToProject("/elsewhere/c.vilk"), 1);
    EXPECT_EQ(VqIsFileIncludedInProject("/elsewhere/c.vilk"), 1);
    EXPECT_TRUE(project.IsAddedFile("/elsewhere/c.vilk"));
    EXPECT_FALSE(project.AddFile("/elsewhere/c.vilk"));  // once only
    EXPECT_EQ(changes, 1);
    project.SetResultFile((dir / "a.vilk").c_str(), true);
    EXPECT_TRUE(project.IsResultFile((dir / "a.vilk").c_str()));
    EXPECT_EQ(changes, 2);

    // Each request reads the folder anew (F5 in the dialogs): a file copied in since is there,
    // the added file and the result file stay.
    std::ofstream(dir / "c_copied.vilk") << "x";
    files.RemoveAll();
    ASSERT_EQ(VqGetProjectFileList(files), 1);
    ASSERT_EQ(files.GetSize(), 6);
    EXPECT_EQ(files[2].str(), (dir / "c_copied.vilk").string());
    EXPECT_EQ(files[5].str(), "/elsewhere/c.vilk");
    EXPECT_TRUE(project.IsResultFile((dir / "a.vilk").c_str()));
    EXPECT_EQ(changes, 3);  // the main window lists it too

    project.Unregister();
    EXPECT_EQ(std::getenv("VQPROJECT"), nullptr);
    EXPECT_EQ(VqAddFileToProject("/elsewhere/d.vilk"), 0);

    // VQPROJECT separates its fields with "&": such a folder cannot be a project.
    fs::create_directories(dir / "R&D");
    EXPECT_FALSE(project.Open((dir / "R&D").string(), error));
    EXPECT_NE(error.find("\"&\""), std::string::npos);
}

TEST_F(VilkDemoTest, MainWindowBrowseControlsAndValidationReport) {
    auto host = StartHost();
    auto* frame = new CDemoFrame(*host);
    frame->Show();
    vqtest::Settle();
    EXPECT_EQ(frame->GetFileList()->GetItemCount(), host->GetProject()->GetFiles().GetSize());
    vqtest::ExpectDrawn(frame, "vilk-demo-main", {frame->GetFileList()});

    // The selector through the window's own command; its answer shows under the list.
    AnswerNextDialog(true);
    wxCommandEvent command(wxEVT_MENU, CDemoFrame::ID_SELECTOR);
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(frame->GetChoiceText()->GetLabel().rfind("chosen: " + kValid, 0), 0u);

    // The water-level control: the dialog configures its selector through the setup event and
    // shows what the control holds after OK.
    CBrowseDemoDlg* browse = frame->OpenBrowseDialog();
    vqtest::Settle();
    EXPECT_TRUE(browse->GetSaveControl()->GetFileSaveMode());
    // The setup and OK events the dialog logged; whether a text box loses the focus to the
    // selector (6756) depends on the X server's focus, not on the demo.
    const auto events = [browse] {
        std::vector<std::string> kinds;
        for (const wxString& line : browse->GetEventLog()->GetStrings())
            if (!line.StartsWith("6756")) kinds.push_back(line.Left(4).ToStdString());
        return kinds;
    };
    AnswerNextDialog(true);
    browse->GetLevelControl()->OnBrowse();
    EXPECT_EQ(events(), (std::vector<std::string>{"6754", "6755"}));
    EXPECT_NE(browse->GetHoldsText(CBrowseDemoDlg::ID_LEVEL).Find("items: 1"), wxNOT_FOUND);
    EXPECT_EQ(browse->GetLevelControl()->GetSelectedItems().GetSize(), 1);
    // The other control asks for any number of items: check boxes, at least one.
    AnswerNextDialog(false);
    browse->GetAnyControl()->OnBrowse();
    EXPECT_EQ(events(), (std::vector<std::string>{"6754", "6755", "6754"}));  // the setup only
    vqtest::ExpectDrawn(
        browse, "vilk-demo-browse-controls",
        {browse->GetLevelControl(), browse->GetAnyControl(), browse->GetSaveControl()});
    browse->Destroy();

    // The report through the window's own command (its rows: ReportShowsEachFileWhenValidated...).
    CValidationReportFrame* report = frame->OpenValidationReport();
    vqtest::WaitUntil([report] { return report->GetFileCount() > 0; }, "the report's first row");
    EXPECT_GT(report->GetFileCount(), 0);
    vqtest::ExpectDrawn(report, "vilk-demo-validation-report",
                        {report->GetFileList(), report->GetGrid()});
    vqtest::DestroyNow(report);
    vqtest::DestroyNow(frame);
}

/// A project of `count` copies of the sample files (hard links where possible) in four folders,
/// removed when the test ends.
class CopiedProject {
public:
    explicit CopiedProject(int count) {
        std::vector<fs::path> samples;
        for (const auto& entry : fs::directory_iterator(fs::path(kValid).parent_path()))
            if (entry.path().extension() == ".vilk") samples.push_back(entry.path());
        std::sort(samples.begin(), samples.end());
        for (int i = 0; i < count; ++i) {
            const fs::path& sample = samples[size_t(i) % samples.size()];
            const fs::path file = fs::path(m_dir.Dir()) / ("run" + std::to_string(i % 4)) /
                                  (std::to_string(i) + "_" + sample.filename().string());
            fs::create_directories(file.parent_path());
            std::error_code code;
            fs::create_hard_link(sample, file, code);
            if (code) fs::copy_file(sample, file);
        }
    }
    std::string Folder() const { return m_dir.Dir(); }

private:
    vqtest::TestFolder m_dir;
};

/// Lets the report work until it has every row.
void AwaitReport(CValidationReportFrame* report) {
    vqtest::WaitUntil([report] { return report->IsComplete(); },
                      "the report to validate every file", 60);
}

std::string Text(const wxString& text) {
    return text.utf8_string();
}

TEST_F(VilkDemoTest, ReportShowsEachFileWhenValidatedAndEndsWithTheCountsOfAll) {
    CopiedProject project(120);
    auto host = StartHost(kValid, project.Folder());
    auto* report = new CValidationReportFrame(nullptr, *host);
    // Nothing is validated while the window opens: the rows come in steps, in the project's
    // order, each step at least one file.
    EXPECT_EQ(report->GetTotalCount(), 120);
    EXPECT_EQ(report->GetFileCount(), 0);
    EXPECT_EQ(Text(report->GetStatusText()), "0 of 120 files validated");
    EXPECT_FALSE(report->ValidateUntil(CValidationReportFrame::Clock::now()));
    EXPECT_EQ(report->GetFileCount(), 1);
    EXPECT_EQ(report->GetFileList()->GetItemCount(), 1);
    EXPECT_EQ(Text(report->GetStatusText()), "1 of 120 files validated");
    EXPECT_TRUE(report->GetStopButton()->IsEnabled());

    report->Show();
    AwaitReport(report);
    ASSERT_TRUE(report->IsComplete());
    EXPECT_FALSE(report->IsStopped());
    wxListCtrl* list = report->GetFileList();
    ASSERT_EQ(list->GetItemCount(), 120);
    EXPECT_EQ(Text(report->GetStatusText()), "120 of 120 files validated");
    EXPECT_FALSE(report->GetStopButton()->IsEnabled());

    // Every row says what a validation of its file with all messages says, in the project's
    // order; the counts add up.
    const CStringArray& files = host->GetProject()->GetFiles();
    int valid = 0;
    for (int row = 0; row < files.GetSize(); ++row) {
        CValidationMessageBuffer messages;
        const bool expected = host->Validate(files[row], messages);
        valid += expected ? 1 : 0;
        const std::string path = files[row].str();
        EXPECT_EQ(Text(list->GetItemText(row)), fs::path(path).filename().string());
        EXPECT_EQ(Text(list->GetItemText(row, 1)), expected ? "valid" : "invalid") << path;
        EXPECT_EQ(Text(list->GetItemText(row, 2)), host->GetProject()->GetFolderText(files[row]));
    }
    EXPECT_GT(valid, 0);
    EXPECT_LT(valid, 120);
    EXPECT_EQ(report->GetValidCount(), valid);
    const wxWindow* summary = report->FindWindowByLabel(
        wxString::Format(DemoT(DemoText::ReportSummary), valid, 120, "boundary.json"));
    EXPECT_NE(summary, nullptr);

    // The first row is chosen and its messages shown; another row shows its own.
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    EXPECT_GT(report->GetGrid()->GetNumberRows(), 0);
    int validRow = -1;
    for (int row = 0; row < list->GetItemCount() && validRow < 0; ++row)
        if (list->GetItemText(row, 1) == "valid") validRow = row;
    ASSERT_GE(validRow, 0);
    list->SetItemState(validRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    vqtest::Settle();
    CValidationMessageBuffer expected;
    host->Validate(files[validRow], expected);
    int messages = 0;
    for (POSITION pos = expected.GetHeadPosition(); pos;) {
        const CValidationItem* item = expected.GetNext(pos);
        messages += item->m_kind == CValidationItem::kLines ? item->m_lines.GetSize() : 1;
    }
    EXPECT_EQ(report->GetGrid()->GetNumberRows(), messages);

    vqtest::DestroyNow(report);
}

TEST_F(VilkDemoTest, StopKeepsTheRowsSoFarAndTheReportClosesWhileItWorks) {
    CopiedProject project(400);
    auto host = StartHost(kValid, project.Folder());
    auto* report = new CValidationReportFrame(nullptr, *host);
    for (int i = 0; i < 3; ++i) report->ValidateUntil(CValidationReportFrame::Clock::now());
    const int valid = report->GetValidCount();
    PressButton(report->GetStopButton());
    EXPECT_TRUE(report->IsStopped());
    EXPECT_TRUE(report->IsComplete());
    report->Show();
    // No more files are validated: idle turns enough for a few files.
    vqtest::Pump(100);
    EXPECT_EQ(report->GetFileCount(), 3);
    EXPECT_EQ(report->GetFileList()->GetItemCount(), 3);
    EXPECT_EQ(report->GetValidCount(), valid);
    EXPECT_EQ(Text(report->GetStatusText()), "Stopped after 3 of 400 files");
    EXPECT_FALSE(report->GetStopButton()->IsEnabled());
    EXPECT_EQ(Text(report->GetFileList()->GetItemText(2, 0)),
              fs::path(host->GetProject()->GetFiles()[2].str()).filename().string());
    report->Close();
    vqtest::WaitUntilDeleted(report);

    // Closed in the middle of its work, with files being opened ahead: the readers stop, and
    // the loop goes on without the window.
    report = new CValidationReportFrame(nullptr, *host, 4, true);
    EXPECT_TRUE(report->IsReadingAhead());
    report->Show();
    vqtest::WaitUntil([report] { return report->GetFileCount() > 0; }, "the report at work");
    report->Close();
    vqtest::WaitUntilDeleted(report);
    // What the readers still had under way must find no window.
    vqtest::Pump(100);
}

TEST_F(VilkDemoTest, TheReportFitsTheScreenAndCloseEscapeAndCtrlWCloseIt) {
    auto host = StartHost();
    wxUIActionSimulator keys;
    for (int way = 0; way < 3; ++way) {
        auto* report = new CValidationReportFrame(nullptr, *host);
        report->Show();
        report->Raise();
        vqtest::Settle();
        EXPECT_TRUE(wxDisplay(report).GetClientArea().Contains(report->GetScreenRect()));
        report->GetFileList()->SetFocus();
        vqtest::Settle();
        if (way == 0)
            PressButton(report->GetCloseButton());
        else if (way == 1)
            keys.Char(WXK_ESCAPE);
        else
            keys.Char('w', wxMOD_CONTROL);
        vqtest::WaitUntilDeleted(report);
        EXPECT_EQ(wxTopLevelWindows.Find(report), nullptr) << "way " << way;
    }
}

TEST_F(VilkDemoTest, TheKeyboardReachesStop) {
    CopiedProject project(400);
    auto host = StartHost(kValid, project.Folder());
    // The report works in idle steps: held back here, so that it is still at work when the keys
    // arrive, however fast the machine.
    struct HoldIdleSteps {
        HoldIdleSteps() { wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED); }
        ~HoldIdleSteps() { wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL); }
    } hold;
    auto* report = new CValidationReportFrame(nullptr, *host);
    for (int i = 0; i < 3; ++i) report->ValidateUntil(CValidationReportFrame::Clock::now());
    report->Show();
    report->Raise();
    vqtest::Settle();
    report->GetFileList()->SetFocus();
    vqtest::Settle();
    ASSERT_FALSE(report->IsComplete());

    // Shift+Tab from the list, then Space.
    wxUIActionSimulator keys;
    keys.Char(WXK_TAB, wxMOD_SHIFT);
    vqtest::WaitUntil([report] { return wxWindow::FindFocus() == report->GetStopButton(); },
                      "the focus on Stop");
    ASSERT_EQ(wxWindow::FindFocus(), report->GetStopButton());
    keys.Char(WXK_SPACE);
    vqtest::WaitUntil([report] { return report->IsStopped(); }, "the report to stop");
    EXPECT_TRUE(report->IsStopped());
    EXPECT_EQ(report->GetFileCount(), 3);
    // The disabled button gives the focus back to the list.
    EXPECT_EQ(wxWindow::FindFocus(), report->GetFileList());
    vqtest::DestroyNow(report);

    // Alt and the button's underlined letter, from anywhere in the window.
    report = new CValidationReportFrame(nullptr, *host);
    report->Show();
    report->Raise();
    vqtest::Settle();
    report->GetGrid()->SetFocus();
    vqtest::Settle();
    keys.Char('s', wxMOD_ALT);
    vqtest::WaitUntil([report] { return report->IsStopped(); }, "the report to stop");
    EXPECT_TRUE(report->IsStopped());
    EXPECT_EQ(report->GetFileCount(), 0);
    vqtest::DestroyNow(report);
}

/// The cells of a grid, row by row, columns joined by " | ".
std::vector<std::string> Cells(wxGrid* grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        std::string line;
        for (int col = 0; col < grid->GetNumberCols(); ++col)
            line += (col ? " | " : "") + grid->GetCellValue(row, col).utf8_string();
        rows.push_back(line);
    }
    return rows;
}

TEST_F(VilkDemoTest, DoubleClickOnARowShowsItsMessagesInADialog) {
    auto host = StartHost();
    auto* report = new CValidationReportFrame(nullptr, *host);
    report->Show();
    AwaitReport(report);
    wxListCtrl* list = report->GetFileList();
    int row = -1;
    for (int i = 0; i < list->GetItemCount() && row < 0; ++i)
        if (list->GetItemText(i, 1) == "invalid") row = i;
    ASSERT_GE(row, 0);

    wxString title;
    std::vector<std::string> shown;
    wxTEST_DIALOG(
        {
            vqtest::ClickListRow(list, row, 2);
            vqtest::WaitUntil([&title] { return !title.empty(); }, "the messages dialog");
        },
        vqtest::Expect<CMessagesDialog>([&](CMessagesDialog* dialog) {
            title = dialog->GetTitle();
            shown = Cells(dialog->GetGrid());
            return wxID_OK;
        }));
    // The row's messages, as the report's grid shows them beside the list.
    EXPECT_EQ(title, "Messages for " + list->GetItemText(row));
    EXPECT_EQ(shown, Cells(report->GetGrid()));
    EXPECT_GT(shown.size(), 3u);
    EXPECT_EQ(report->ShowMessages(report->GetFileCount()), wxID_NONE);  // no such row
    vqtest::DestroyNow(report);
}

// The messages of a file that cannot be read say why, in the column of what the file has, as
// the selector's dialogs say it.
TEST_F(VilkDemoTest, TheReportSaysWhyAFileCannotBeRead) {
    CopiedProject project(2);
    std::ofstream(project.Folder() + "/empty.vilk").close();
    auto host = StartHost(kValid, project.Folder());
    auto* report = new CValidationReportFrame(nullptr, *host);
    report->Show();
    AwaitReport(report);
    wxListCtrl* list = report->GetFileList();
    const long row = list->FindItem(-1, "empty.vilk");
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->GetItemText(row, 1), "invalid");
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    vqtest::Settle();
    EXPECT_EQ(Cells(report->GetGrid()),
              std::vector<std::string>{"#BMP(6608) | A vilk file required | empty"});
    vqtest::DestroyNow(report);
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Answers the report's file dialog with `path` (and the file type `type`: 0 HTML, 1 CSV).
vqtest::Expect<wxFileDialog> SaveTo(const std::string& path, int type = 0) {
    return vqtest::Expect<wxFileDialog>([path, type](wxFileDialog* dialog) {
        dialog->SetPath(wxString::FromUTF8(path));
        dialog->SetFilterIndex(type);
        return wxID_OK;
    });
}

/// A report on three sample copies and an empty file, every row validated.
CValidationReportFrame* FinishedReport(CDemoHost& host) {
    auto* report = new CValidationReportFrame(nullptr, host);
    report->Show();
    AwaitReport(report);
    return report;
}

// The saved report holds every row: every file with its verdict, a file that cannot be read
// named with its cause, the demo and the request file as its source; it is written on the
// window's thread while reader threads open the files again.
TEST_F(VilkDemoTest, TheSavedReportHoldsEveryRow) {
    CopiedProject project(3);
    std::ofstream(project.Folder() + "/empty.vilk").close();
    auto host = StartHost(kValid, project.Folder());
    CValidationReportFrame* report = FinishedReport(*host);
    ASSERT_EQ(report->GetFileCount(), 4);
    const std::string csv = project.Folder() + "/report.csv";
    std::string reason;
    ASSERT_TRUE(report->SaveReport(csv, &reason)) << reason;
    const std::string table = FileText(csv);
    EXPECT_EQ(table.rfind("file,file_status,", 0), 0u) << table.substr(0, 80);
    for (int row = 0; row < report->GetFileCount(); ++row) {
        const std::string name = Text(report->GetFileList()->GetItemText(row, 0));
        EXPECT_NE(table.find("/" + name + ","), std::string::npos) << name;
    }
    EXPECT_NE(table.find("/empty.vilk,unreadable,"), std::string::npos);

    const std::string html = project.Folder() + "/report.html";
    ASSERT_TRUE(report->SaveReport(html, &reason)) << reason;
    const std::string page = FileText(html);
    EXPECT_NE(page.find(host->GetRequestName()), std::string::npos);
    EXPECT_NE(page.find("vilk-demo"), std::string::npos);
    EXPECT_NE(page.find("could not be read"), std::string::npos);
    EXPECT_NE(page.find("empty.vilk"), std::string::npos);
    EXPECT_FALSE(report->SaveReport(project.Folder() + "/report.txt", &reason));
    vqtest::DestroyNow(report);
}

// "Save As…" asks where: a name without a report's extension takes the type chosen; a report
// that cannot be written is told in a message box and leaves nothing.
TEST_F(VilkDemoTest, SaveAsAsksWhereAndTellsWhatFailed) {
    CopiedProject project(2);
    auto host = StartHost(kValid, project.Folder());
    CValidationReportFrame* report = FinishedReport(*host);
    ASSERT_TRUE(report->GetSaveButton()->IsEnabled());
    // The keyboard reaches it: Shift+Tab from Close.
    report->Raise();
    report->GetCloseButton()->SetFocus();
    vqtest::Settle();
    wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT);
    vqtest::WaitUntil([report] { return wxWindow::FindFocus() == report->GetSaveButton(); },
                      "the focus on Save As");
    const std::string out = project.Folder() + "/checked";
    wxTEST_DIALOG(report->SaveAs(), SaveTo(out, 1));
    EXPECT_EQ(FileText(out + ".csv").rfind("file,file_status,", 0), 0u);

    const std::string nowhere = project.Folder() + "/missing/report.csv";
    wxString told;
    wxTEST_DIALOG(report->SaveAs(), SaveTo(nowhere), vqtest::MessageBox(&told));
    // The system's words for the cause, not the writer's.
    EXPECT_TRUE(told.EndsWith("/missing/report.csv: " + wxString::FromUTF8(std::strerror(ENOENT))))
        << told;
    EXPECT_FALSE(fs::exists(nowhere));
    vqtest::DestroyNow(report);
}

TEST_F(VilkDemoTest, MessagesDialogGrowsWithItsGridAndEscapeClosesIt) {
    auto host = StartHost();
    // The texts are the grid's own: the buffer may go while the dialog is open.
    auto scratch = std::make_unique<CValidationMessageBuffer>();
    host->Validate(vqtest::InvalidSample().c_str(), *scratch);
    CMessagesDialog dialog(nullptr, "flood_map.vilk", *scratch);
    scratch.reset();
    wxGrid* grid = dialog.GetGrid();
    ASSERT_EQ(grid->GetNumberCols(), 3);  // status, constraints, what the file has
    EXPECT_GT(grid->GetNumberRows(), 3);

    const auto fills = [&] {
        // The grid takes the dialog's width and all its height above the button; the columns
        // take the grid's width.
        const wxRect client(dialog.GetClientSize());
        const wxRect area = grid->GetRect(), ok = dialog.GetOkButton()->GetRect();
        EXPECT_TRUE(client.Contains(area));
        EXPECT_TRUE(client.Contains(ok));
        EXPECT_LE(ok.GetTop(), client.GetBottom() - 4);
        EXPECT_GE(ok.GetTop(), area.GetBottom());
        EXPECT_LE(ok.GetTop() - area.GetBottom(), 3 * ok.height / 2);
        EXPECT_LT(client.width - area.width, 40);
        int columns = 0;
        for (int col = 0; col < grid->GetNumberCols(); ++col) columns += grid->GetColSize(col);
        EXPECT_LE(columns, grid->GetClientSize().x);
        EXPECT_GE(columns, grid->GetClientSize().x - 40);
    };
    wxTheApp->CallAfter([&] {
        vqtest::WaitUntil([&dialog] { return ShownModalDialog() == &dialog; },
                          "the messages dialog on the screen");
        ASSERT_EQ(ShownModalDialog(), &dialog);
        vqtest::Settle();
        fills();
        vqtest::ExpectDrawn(&dialog, "vilk-demo-messages", {grid});
        const wxSize before = grid->GetSize();
        vqtest::ResizeTo(&dialog, dialog.GetSize().x + 160, dialog.GetSize().y + 120);
        vqtest::Settle();
        EXPECT_EQ(grid->GetSize(), before + wxSize(160, 120));
        fills();
        // Tab goes from OK into the table and out of it again, back to OK.
        wxUIActionSimulator keys;
        const auto inGrid = [&] {
            for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
                if (w == grid) return true;
            return false;
        };
        EXPECT_EQ(wxWindow::FindFocus(), dialog.GetOkButton());
        keys.Char(WXK_TAB);
        vqtest::WaitUntil(inGrid, "Tab to move the focus into the table");
        EXPECT_TRUE(inGrid());
        keys.Char(WXK_TAB);
        vqtest::WaitUntil([&] { return !inGrid(); }, "Tab to move the focus out of the table");
        EXPECT_EQ(wxWindow::FindFocus(), dialog.GetOkButton());
        // Escape closes it; nothing else is left to do.
        keys.Char(WXK_ESCAPE);
        vqtest::WaitUntil([&dialog] { return !dialog.IsModal(); }, "Escape to close the dialog");
        if (dialog.IsModal()) {
            ADD_FAILURE() << "Escape left the dialog open";
            dialog.EndModal(wxID_CANCEL);
        }
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);  // Escape answers as OK does
}

}  // namespace
