// CVilkSelectorDlg under a virtual X server, with a test host window serving a temporary project
// of sample copies: rows, marks and icons, sorting, a row's messages and reason, the item modes,
// the keyboard, the results in the selector, the outside file, a long fill, DoModal's choice.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpwnd.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "libs/quarb/QuarbRegistry.h"
#include "project/VilkFileImages.h"
#include "project/VilkSelectorPreview.h"
#include "project/VilkTimelinePane.h"
#include "project/VilkUnreadableDlg.h"
#include "selector/SelectorAccess.h"
#include "tests/project/VilkProjectSupport.h"
#include "tests/ui/ModalTesting.h"
#include "tests/ui/PreviewTestSupport.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/VilkSelectorValidationDlg.h"

namespace {

using vqtest::AddSample;
using vqtest::ClickId;
using vqtest::Expect;
using vqtest::FileColumn;
using vqtest::HostSelector;
using vqtest::Items;
using vqtest::MessageBox;
using vqtest::ReasoningHost;
using Dlg = CVilkSelectorDlg;

const char kFilter[] = "VILK Files (*.vilk)|*.vilk;*.vilk2|All Files (*.*)|*.*||";

constexpr std::time_t kDec15 = 1576398600;  // 2019-12-15 08:30:00 UTC

/// The rows of the grid of "I..." for the selected file: status, text and what the file has;
/// the dialog's title in `title`.
std::vector<std::string> InfoRows(Dlg& dlg, wxString* title = nullptr) {
    std::vector<std::string> rows;
    wxTEST_DIALOG(
        ClickId(&dlg, Dlg::IDC_INFO),
        Expect<CVilkSelectorValidationDlg>([&rows, title](CVilkSelectorValidationDlg* d) {
            if (title) *title = d->GetTitle();
            wxGrid* grid = d->GetGrid();
            for (int row = 0; row < grid->GetNumberRows(); ++row)
                rows.push_back((grid->GetCellValue(row, 0) + " | " + grid->GetCellValue(row, 1) +
                                " | " + grid->GetCellValue(row, 2))
                                   .utf8_string());
            return wxID_OK;
        }));
    return rows;
}

/// The item texts of column 1 (names) of the item list.
std::vector<std::string> ItemNames(Dlg& dlg) {
    return vqtest::ItemColumn(dlg, 1);
}

/// Whether the icon part of a row image (from `fromX` on) has coloured pixels, not only greys.
bool HasColour(const wxImage& image, int fromX) {
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = fromX; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y) > 0 && image.GetRed(x, y) != image.GetBlue(x, y)) return true;
    return false;
}

/// Runs the selector's DoModal while `user` works the project-aware dialog from inside it.
INT_PTR RunDialog(CVqFileSelectorDlg& selector, std::function<void(Dlg&)> user) {
    wxTheApp->CallAfter([user] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dlg = dynamic_cast<CVilkSelectorDlg*>(window)) {
                vqtest::WaitUntil([dlg] { return dlg->IsShown() && !dlg->IsFilling(); },
                                  "the project-aware dialog to fill its list");
                dlg->GetModel()->SetFileWait(std::chrono::seconds(vqtest::kWaitSeconds));
                vqtest::Settle();
                user(*dlg);
                return;
            }
        ADD_FAILURE() << "the project-aware dialog is not open";
    });
    return selector.DoModal();
}

class VilkSelectorDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        VqDialogHook::isShown = [](wxDialog* d) { return dynamic_cast<CVilkSelectorDlg*>(d); };
        setenv("TZ", "UTC", 1);
        tzset();
        vqtest::UseTempConfigHome();
        CVqFileSelectorDlg::InitInstance();
    }
    void TearDown() override {
        if (m_dlg) vqtest::DestroyNow(m_dlg);
        CFileDialog::SetDialogRunner(nullptr);
        CVqSelectorAccess::SetProjectDialogRunner(nullptr);
    }
    /// Opens the dialog on `selector`'s request and waits for the list; TearDown destroys it.
    Dlg& Open(CVqFileSelectorDlg& selector) {
        m_dlg =
            new Dlg(selector.GetDefaultExtension(), selector.GetPathName(), selector.GetFilter());
        vqtest::OpenAndFill(*m_dlg, selector);
        return *m_dlg;
    }
    /// Keeps `selector` until after TearDown has destroyed the dialog that asks it.
    HostSelector& Own(HostSelector* selector) {
        m_selectors.emplace_back(selector);
        return *selector;
    }
    std::vector<std::unique_ptr<HostSelector>> m_selectors;
    Dlg* m_dlg = nullptr;
    VqDialogHook m_strayDialogs;
    vqtest::TestProject m_project;
};

TEST_F(VilkSelectorDlgTest, ListsResultFilesFirstAndEveryFileOnceWithItsMark) {
    const std::string result = AddSample(m_project, "tavlor_ready.vilk", "Results/r.vilk", true);
    AddSample(m_project, "flood_map.vilk", "b invalid.vilk", false, kDec15);
    AddSample(m_project, "tavlor_ready.vilk", "a valid.VILK");
    AddSample(m_project, "many_items.vilk", "x.vilk2");
    m_project.files.Add(result.c_str());  // a result file that is also a project file
    HostSelector& selector = Own(new HostSelector((m_project.Folder() + "/A VALID.vilk").c_str()));
    vqtest::AddBoundaryRequests(selector);
    Dlg& dlg = Open(selector);

    EXPECT_EQ(FileColumn(dlg),
              (std::vector<std::string>{"r.vilk", "b invalid.vilk", "a valid.VILK", "x.vilk2"}));
    EXPECT_EQ(FileColumn(dlg, 1), (std::vector<std::string>{"./Results", "./", "./", "./"}));
    EXPECT_EQ(FileColumn(dlg, 2)[1], "2019-12-15 08:30:00");
    EXPECT_EQ(selector.calls, 2);  // the host is asked about the files that passed: r and a
    const CVilkFileRows& rows = dlg.GetRows();
    EXPECT_FALSE(rows.GetRow(3).valid);  // many_items has no water level
    // The initial file, named with other case, is selected; its items are shown and OK works.
    EXPECT_EQ(dlg.GetFileList()->GetSelectedRow(), 2);
    EXPECT_TRUE(dlg.GetOkButton()->IsEnabled());
    EXPECT_EQ(dlg.GetItemView()->GetRowCount(), 3);

    // Marks: green for a valid file, red for an invalid one; a result file has an icon of its
    // own, in colour, and its tip says what it is.
    CProjectFileListCtrl* list = dlg.GetFileList();
    const wxImage valid = list->GetRowBitmap(2).ConvertToImage();
    const wxImage invalid = list->GetRowBitmap(1).ConvertToImage();
    EXPECT_GT(valid.GetGreen(8, 2), valid.GetRed(8, 2));
    EXPECT_GT(invalid.GetRed(8, 2), invalid.GetGreen(8, 2));
    EXPECT_NE(rows.GetRow(0).image, rows.GetRow(2).image);
    const wxImage resultImage = list->GetRowBitmap(0).ConvertToImage();
    const wxImage fileImage = list->GetRowBitmap(2).ConvertToImage();
    EXPECT_TRUE(HasColour(resultImage, CVilkFileImages::kMarkSize));
    EXPECT_FALSE(vqtest::SamePixels(wxBitmap(resultImage.GetSubImage(wxRect(
                                        CVilkFileImages::kMarkSize + CVilkFileImages::kGap, 0,
                                        CVilkFileImages::kIconSize, CVilkFileImages::kIconSize))),
                                    wxBitmap(fileImage.GetSubImage(wxRect(
                                        CVilkFileImages::kMarkSize + CVilkFileImages::kGap, 0,
                                        CVilkFileImages::kIconSize, CVilkFileImages::kIconSize)))));
    const wxString resultTip = list->GetRowTip(0);
    EXPECT_TRUE(
        resultTip.StartsWith(vqtest::Language() == "de" ? "Ergebnisdatei\n" : "Result file\n"))
        << resultTip;
    EXPECT_FALSE(list->GetRowTip(2).Contains("\n"));
    // At 200 % the rows show the same images drawn twice as large, not blown up.
    const wxSize single(CVilkFileImages::kWidth, CVilkFileImages::kMarkSize);
    const wxSize doubled = single * 2;
    for (int row : {0, 1, 2}) {
        const wxBitmapBundle bundle = list->GetRowBundle(row);
        const wxImage small = bundle.GetBitmap(single).ConvertToImage();
        const wxImage large = bundle.GetBitmap(doubled).ConvertToImage();
        ASSERT_EQ(large.GetSize(), doubled);
        EXPECT_EQ(small.GetSize(), single);
        EXPECT_TRUE(vqtest::SamePixels(bundle.GetBitmap(single), list->GetRowBitmap(row)));
        EXPECT_FALSE(
            vqtest::SamePixels(wxBitmap(small.Scale(doubled.x, doubled.y)), wxBitmap(large)));
    }
    const wxImage validLarge = list->GetRowBundle(2).GetBitmap(doubled).ConvertToImage();
    EXPECT_GT(validLarge.GetGreen(16, 4), validLarge.GetRed(16, 4));
    EXPECT_TRUE(HasColour(list->GetRowBundle(0).GetBitmap(doubled).ConvertToImage(),
                          2 * CVilkFileImages::kMarkSize));
}

TEST_F(VilkSelectorDlgTest, SortingIsByteWiseWithOneFlagAndFollowsTheChosenFile) {
    for (const char* name : {"b.vilk", "C.vilk", "a.vilk", "refused.vilk"})
        AddSample(m_project, "many_items.vilk", name);
    HostSelector& selector = Own(new HostSelector((m_project.Folder() + "/a.vilk").c_str()));
    Dlg& dlg = Open(selector);
    auto header = [&dlg](int column) { vqtest::ClickListHeader(dlg.GetFileList(), column); };
    bool ascending = false;
    EXPECT_EQ(dlg.GetFileList()->GetSortIndicator(), -1);  // the host's order
    // A header click sorts the rows shown, the header shows it, and the selection follows the
    // chosen file.
    header(0);
    EXPECT_EQ(FileColumn(dlg),
              (std::vector<std::string>{"C.vilk", "a.vilk", "b.vilk", "refused.vilk"}));
    EXPECT_EQ(dlg.GetFileList()->GetSelectedRow(), 1);
    EXPECT_EQ(dlg.GetFileList()->GetSortIndicator(&ascending), 0);
    EXPECT_TRUE(ascending);

    // A file the host refuses shows the reason, no items and a disabled OK; a sort (here
    // descending) then selects the chosen file again, with its items.
    vqtest::ClickFileRow(dlg, 3);
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel(), "The application does not accept this file.");
    EXPECT_EQ(dlg.GetItemView()->GetRowCount(), 0);
    EXPECT_FALSE(dlg.GetOkButton()->IsEnabled());
    header(0);
    EXPECT_EQ(FileColumn(dlg),
              (std::vector<std::string>{"refused.vilk", "b.vilk", "a.vilk", "C.vilk"}));
    EXPECT_EQ(dlg.GetFileList()->GetSortIndicator(&ascending), 0);
    EXPECT_FALSE(ascending);
    EXPECT_EQ(dlg.GetCurrentRow(), 2);
    EXPECT_EQ(dlg.GetFileList()->GetSelectedRow(), 2);
    EXPECT_TRUE(dlg.GetOkButton()->IsEnabled());
    EXPECT_GT(dlg.GetItemView()->GetRowCount(), 0);

    // The filter box narrows the rows shown.
    dlg.GetFilterBox()->SetValue("REF");
    EXPECT_EQ(FileColumn(dlg), (std::vector<std::string>{"refused.vilk"}));
    dlg.GetFilterBox()->SetValue("");
    // A double click chooses a row like a click and does not confirm.
    vqtest::ClickFileRow(dlg, 1, 2);
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    EXPECT_EQ(dlg.GetPathName().str(), m_project.Folder() + "/b.vilk");
}

// What the dialog says of a refused row, in its tip and the status line: a file the requests
// refuse names the request by its place, its first failed condition and what the file has; a
// file the requests pass but the host refuses names the host's message with what the file has;
// a file refused without a word gets the dialog's own sentence. "I..." shows the file's full check
// under its name, the host's messages after the file's own, and the host's note on a file it
// accepts. Help opens the dialog's topic.
TEST_F(VilkSelectorDlgTest, ReasonsTipsAndMessagesOfTheRowsAndHelp) {
    const std::string valid = AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    AddSample(m_project, "mixed_grids.vilk", "b.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "daily.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "refused.vilk");
    HostSelector& selector = Own(new ReasoningHost);
    vqtest::AddBoundaryRequests(selector);
    Dlg& dlg = Open(selector);
    ASSERT_EQ(FileColumn(dlg),
              (std::vector<std::string>{"a.vilk", "b.vilk", "daily.vilk", "refused.vilk"}));

    vqtest::ClickFileRow(dlg, 1);
    const wxString reason = dlg.GetStatusLine()->GetLabel();
    EXPECT_TRUE(
        reason.StartsWith("Request 3 (Any Item Type): item 1 (Water level): X-Axis interval"))
        << reason;
    EXPECT_NE(reason.Find(wxString::FromUTF8("\u2014 in the file: X interval ")), wxNOT_FOUND)
        << reason;
    vqtest::ClickFileRow(dlg, 1, 0);
    EXPECT_EQ(vqtest::ListTip(dlg.GetFileList()), reason);
    wxString title;
    std::string check;
    for (const std::string& row : InfoRows(dlg, &title)) check += row + "\n";
    EXPECT_TRUE(title.EndsWith("b.vilk")) << title;
    for (const char* text : {"Item Request No. 3", "X-Axis interval", "Validation of Data Period"})
        EXPECT_NE(check.find(text), std::string::npos) << text << "\n" << check;

    const std::string hourly = "The boundary needs hourly steps \u2014 in the file: daily steps";
    vqtest::ClickFileRow(dlg, 2);
    EXPECT_FALSE(dlg.GetRows().GetRow(2).valid);
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel().utf8_string(), hourly);
    EXPECT_EQ(dlg.GetStatusLine()->GetToolTipText().utf8_string(), hourly);
    vqtest::ClickFileRow(dlg, 2, 0);
    EXPECT_EQ(vqtest::ListTip(dlg.GetFileList()).utf8_string(), hourly);
    const std::vector<std::string> refused = InfoRows(dlg);
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(refused.back(), "#BMP(6608) | The boundary needs hourly steps | daily steps");
    EXPECT_EQ(refused.front(), " | Item Request No. 1 | ");  // the file's own messages first

    vqtest::ClickFileRow(dlg, 3);
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel(), "The application does not accept this file.");
    vqtest::ClickFileRow(dlg, 0);
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel(), "");
    EXPECT_TRUE(dlg.GetOkButton()->IsEnabled());
    vqtest::ClickFileRow(dlg, 0, 0);
    EXPECT_EQ(vqtest::ListTip(dlg.GetFileList()), valid);
    const std::vector<std::string> accepted = InfoRows(dlg);
    ASSERT_FALSE(accepted.empty());
    EXPECT_EQ(accepted.back(), "#BMP(6610) | Boundary file of the project | ");

    wxString page;
    wxTEST_DIALOG(ClickId(&dlg, Dlg::IDC_HELP_BUTTON),
                  Expect<wxHtmlHelpDialog>([&page](wxHtmlHelpDialog* help) {
                      page = help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
                      return wxID_CANCEL;
                  }));
    EXPECT_TRUE(page.EndsWith("en/6759.html")) << page;
}

// Files of the host's lists that cannot be read are counted under the list; the line opens a
// window that lists each with its reason, and copies the list: a line per file, path and reason.
TEST_F(VilkSelectorDlgTest, FilesThatCannotBeReadAreCountedAndListed) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    std::filesystem::resize_file(m_project.Add("empty.vilk"), 0);
    const std::string truncated = AddSample(m_project, "tavlor_ready.vilk", "cut.vilk");
    std::filesystem::resize_file(truncated, 30);
    const std::string gone = AddSample(m_project, "tavlor_ready.vilk", "gone.vilk");
    std::filesystem::remove(gone);
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    Dlg& dlg = Open(selector);
    EXPECT_EQ(dlg.GetRows().GetCount(), 1);
    wxHyperlinkCtrl* line = dlg.GetUnreadableLine();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->IsShown());
    EXPECT_EQ(line->GetLabel(), "3 files could not be read");
    const wxString list = dlg.GetUnreadableList();
    for (const char* reason :
         {"/empty.vilk\tempty\n", "/cut.vilk\tdamaged or truncated\n", "/gone.vilk\tnot found\n"})
        EXPECT_NE(list.Find(reason), wxNOT_FOUND) << reason << "\n" << list;
    std::vector<std::string> rows;
    wxHyperlinkEvent click(line, line->GetId(), "");
    wxTEST_DIALOG(
        line->GetEventHandler()->ProcessEvent(click),
        Expect<CVilkUnreadableDlg>([&rows](CVilkUnreadableDlg* window) {
            wxDataViewListCtrl* files = window->GetList();
            for (unsigned row = 0; row < unsigned(files->GetItemCount()); ++row)
                rows.push_back((files->GetTextValue(row, 0) + " | " + files->GetTextValue(row, 1))
                                   .utf8_string());
            ClickId(window, CVilkUnreadableDlg::IDC_COPY);
            return wxID_CANCEL;
        }));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], truncated + " | damaged or truncated");
    wxTextDataObject copied;
    {
        wxClipboardLocker clipboard;
        ASSERT_TRUE(wxTheClipboard->GetData(copied));
    }
    EXPECT_EQ(copied.GetText(), list);
    // The line, set up once the rows are drawn, is reached with Tab after the item area and its
    // preview, before "External File...".
    dlg.GetItemView()->SetFocus();
    vqtest::Settle();
    const std::vector<int> walk = vqtest::TabWalk(&dlg, 3);
    EXPECT_EQ(walk[1], Dlg::IDC_UNREADABLE);
    EXPECT_EQ(walk[2], Dlg::IDC_EXTERNAL_FILE);
}

// However many files cannot be read, their window fits the screen and its rows scroll; Escape
// closes it.
TEST_F(VilkSelectorDlgTest, TheWindowOfFilesThatCannotBeReadFitsTheScreenAndEscapeClosesIt) {
    VqDialogHook::isShown = [](wxDialog* d) { return dynamic_cast<CVilkUnreadableDlg*>(d); };
    std::vector<CVilkUnreadableDlg::Entry> entries;
    for (int i = 0; i < 700; ++i)
        entries.push_back({wxString::Format("/data/projects/flood/run %03d/levels.vilk", i),
                           "damaged or truncated"});
    CVilkUnreadableDlg window(nullptr, "700 files could not be read", entries);
    wxTheApp->CallAfter([&window, &entries] {
        vqtest::WaitUntil([&window] { return window.IsShown(); }, "the window on the screen");
        vqtest::Settle();
        const wxRect screen = wxDisplay(0u).GetClientArea();
        // Within the screen, with room left for a window frame.
        EXPECT_TRUE(screen.Contains(window.GetScreenRect()));
        EXPECT_LT(window.GetSize().y, screen.height - 40);
        const wxRect client(window.GetClientSize());
        EXPECT_TRUE(client.Contains(window.GetList()->GetRect()));
        EXPECT_TRUE(client.Contains(window.GetCopyButton()->GetRect()));
        EXPECT_EQ(window.GetList()->GetItemCount(), 700);
        // The paths are read whole where the screen has the room.
        EXPECT_GE(window.GetList()->GetColumn(0)->GetWidth(),
                  window.GetList()->GetTextExtent(entries.back().path).x);
        EXPECT_FALSE(vqtest::Screenshot(&window, "vilk-selector-unreadable-700").empty());
        vqtest::PointInto(&window);
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    EXPECT_EQ(window.ShowModal(), wxID_CANCEL);
}

// "Only usable files" narrows the list as the filter text does, reached with Tab from the filter
// box; the count above the list counts every listed file. The next dialog opens as it was left.
TEST_F(VilkSelectorDlgTest, OnlyUsableFilesNarrowTheListAndTheNextDialogRemembers) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    AddSample(m_project, "flood_map.vilk", "b.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "refused.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "c.vilk");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    Dlg* dlg = &Open(selector);
    EXPECT_EQ(dlg->GetUsableCount()->GetLabel(), "2 of 4 files usable");
    EXPECT_FALSE(dlg->GetUsableToggle()->GetValue());
    // "Only usable files" follows "Timeline" after the filter box.
    dlg->GetFilterBox()->SetFocus();
    vqtest::PressTab(dlg);
    vqtest::PressTab(dlg);
    ASSERT_EQ(vqtest::FocusedControlId(dlg), Dlg::IDC_USABLE);
    wxUIActionSimulator().Char(WXK_SPACE);
    vqtest::WaitUntil([dlg] { return dlg->GetUsableToggle()->GetValue(); }, "Space to tick");
    EXPECT_EQ(FileColumn(*dlg), (std::vector<std::string>{"a.vilk", "c.vilk"}));
    EXPECT_EQ(dlg->GetUsableCount()->GetLabel(), "2 of 4 files usable");
    dlg->GetFilterBox()->SetValue("c");
    EXPECT_EQ(FileColumn(*dlg), (std::vector<std::string>{"c.vilk"}));

    vqtest::DestroyNow(m_dlg);
    m_dlg = nullptr;
    dlg = &Open(selector);
    EXPECT_TRUE(dlg->GetUsableToggle()->GetValue());
    EXPECT_EQ(FileColumn(*dlg), (std::vector<std::string>{"a.vilk", "c.vilk"}));
}

// The timeline shows a bar per listed row in list order: a click on a bar chooses its row and
// outlines the bar, Up moves the choice, the filter narrows the bars, and the next dialog shows
// the timeline again.
TEST_F(VilkSelectorDlgTest, TheTimelineFollowsTheListChoosesItsRowsAndIsRemembered) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    AddSample(m_project, "flood_map.vilk", "b.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "c.vilk");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    Dlg* dlg = &Open(selector);
    ASSERT_NE(dlg->GetTimeline(), nullptr);
    EXPECT_FALSE(dlg->GetTimelineToggle()->GetValue());
    EXPECT_FALSE(dlg->GetTimeline()->IsShown());

    vqtest::ShowTimeline(*dlg, 3);
    CVilkTimelinePane* pane = dlg->GetTimeline();
    // The pane lies under the list, which gave it room.
    EXPECT_GE(pane->GetRect().y, dlg->GetFileList()->GetRect().GetBottom());
    EXPECT_FALSE(vqtest::Screenshot(dlg, "vilk-selector-timeline").empty());

    const auto barOf = [pane](int row) {
        for (const VqTimelineLayout::Bar& bar : pane->GetLayout().bars)
            if (bar.row == row) return bar.box;
        return VqPreviewRect();
    };
    const VqPreviewRect last = barOf(2);
    ASSERT_GT(last.w, 0);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(pane);
    click.m_x = last.x + last.w / 2;
    click.m_y = last.y + last.h / 2;
    pane->ProcessWindowEvent(click);
    EXPECT_EQ(dlg->GetFileList()->GetSelectedRow(), 2);
    EXPECT_EQ(dlg->GetCurrentRow(), 2);
    EXPECT_EQ(pane->GetMarkedRow(), 2);
    EXPECT_TRUE(pane->GetRowTip(2).StartsWith("c.vilk"));
    // A screen reader hears the chosen bar's file and period as the pane's name.
    AtkObject* accessible = gtk_widget_get_accessible(pane->GetHandle());
    ASSERT_TRUE(accessible);
    const std::string heard = atk_object_get_name(accessible);
    EXPECT_EQ(heard.rfind("Timeline: c.vilk, ", 0), 0u) << heard;
    EXPECT_EQ(heard, pane->GetAccessibleText().utf8_string());

    pane->SetFocus();
    vqtest::WaitUntil([pane] { return pane->HasFocus(); }, "the timeline to take the focus");
    wxUIActionSimulator().Char(WXK_UP);
    vqtest::WaitUntil([dlg] { return dlg->GetCurrentRow() == 1; }, "Up to choose the row above");
    EXPECT_EQ(dlg->GetFileList()->GetSelectedRow(), 1);
    EXPECT_EQ(pane->GetMarkedRow(), 1);

    // A row chosen in the list outlines its bar; a sort puts the bars in the list's new order.
    vqtest::ClickFileRow(*dlg, 0);
    EXPECT_EQ(pane->GetMarkedRow(), 0);
    vqtest::ClickListHeader(dlg->GetFileList(), 0);
    vqtest::ClickListHeader(dlg->GetFileList(), 0);  // descending: c, b, a
    ASSERT_EQ(FileColumn(*dlg), (std::vector<std::string>{"c.vilk", "b.vilk", "a.vilk"}));
    EXPECT_TRUE(pane->GetRowTip(0).StartsWith("c.vilk"));
    EXPECT_TRUE(pane->GetRowTip(2).StartsWith("a.vilk"));
    EXPECT_EQ(pane->GetMarkedRow(), 2);  // a.vilk, still the chosen file

    dlg->GetFilterBox()->SetValue("c");
    ASSERT_EQ(pane->GetLayout().bars.size(), 1u);
    EXPECT_TRUE(pane->GetRowTip(0).StartsWith("c.vilk"));

    vqtest::DestroyNow(m_dlg);
    m_dlg = nullptr;
    dlg = &Open(selector);
    EXPECT_TRUE(dlg->GetTimelineToggle()->GetValue());
    EXPECT_TRUE(dlg->GetTimeline()->IsShown());
    EXPECT_EQ(dlg->GetTimeline()->GetLayout().bars.size(), 3u);
}

// The timeline zooms: to the requested period (a thin band across years becomes most of the
// axis), with the wheel about the pointer, and back to the whole with "0".
TEST_F(VilkSelectorDlgTest, TheTimelineZoomsToTheRequestedPeriodAndBack) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    AddSample(m_project, "wind_field_hourly.vilk", "b.vilk");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    selector.SetRequestPeriod(COleDateTime(2020, 1, 1, 6, 0, 0),
                              COleDateTime(2020, 1, 1, 18, 0, 0));
    Dlg* dlg = &Open(selector);
    vqtest::ShowTimeline(*dlg, 2);
    CVilkTimelinePane* pane = dlg->GetTimeline();
    const VqTimelineLayout& layout = pane->GetLayout();
    ASSERT_GT(layout.band.w, 0);
    EXPECT_LT(layout.band.w, layout.plot.w / 10) << "the band is not thin before the zoom";
    EXPECT_FALSE(pane->GetView().Any());

    ASSERT_TRUE(pane->ShowRequestedPeriod());
    EXPECT_GT(layout.band.w, layout.plot.w * 7 / 10);
    EXPECT_FALSE(vqtest::Screenshot(dlg, "vilk-selector-timeline-zoomed").empty());
    const double span = layout.axis.to - layout.axis.from;

    // One notch of the wheel at the band's left end zooms in and keeps that time in place.
    const int x = layout.band.x;
    const double under = layout.axis.from + double(x - layout.plot.x) / layout.plot.w * span;
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(pane);
    wheel.m_x = x;
    wheel.m_y = layout.plot.y + 2;
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    pane->ProcessWindowEvent(wheel);
    const double zoomed = layout.axis.to - layout.axis.from;
    EXPECT_LT(zoomed, span);
    EXPECT_NEAR(layout.axis.from + double(x - layout.plot.x) / layout.plot.w * zoomed, under,
                span / 100);

    pane->SetFocus();
    vqtest::WaitUntil([pane] { return pane->HasFocus(); }, "the timeline to take the focus");
    wxUIActionSimulator().Char('0');
    vqtest::WaitUntil([pane] { return !pane->GetView().Any(); }, "\"0\" to show all");
    EXPECT_LT(layout.band.w, layout.plot.w / 10);
    // Zooming out past the whole is the whole.
    pane->ZoomAt(0.5, layout.plot.x);
    pane->ZoomAt(4, layout.plot.x);
    EXPECT_FALSE(pane->GetView().Any());
}

// A refused file's items are not offered for choice and OK stays off; the preview pane lists
// them to look at, the one the reason is about first, and draws them. A file with static items
// only shows those.
TEST_F(VilkSelectorDlgTest, ARefusedFilesItemsShowInThePreviewOnly) {
    AddSample(m_project, "many_items.vilk", "many.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "tavlor.vilk");
    AddSample(m_project, "bathymetry_static_only.vilk", "bathymetry.vilk");
    HostSelector& selector = Own(new HostSelector);
    CVqRqVilkItem* speed = selector.AddRequest();
    speed->SetRimoType(100004, 0);
    speed->SetMaximum(2.0);  // tavlor's speed reaches only 1.2
    Dlg& dlg = Open(selector);
    CItemPreviewPanel* panel = dlg.GetPreview()->GetPanel();
    wxChoice* items = dlg.GetPreview()->GetItemChoice();
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_FALSE(items->IsShown());

    vqtest::ClickFileRow(dlg, 1);
    vqtest::WaitUntil([items] { return items->IsShown(); }, "the refused file's items");
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(dlg.GetItemView()->GetRowCount(), 0);
    EXPECT_FALSE(dlg.GetOkButton()->IsEnabled());
    ASSERT_EQ(items->GetCount(), 2u);
    EXPECT_EQ(items->GetString(0), "2 Current speed");
    EXPECT_EQ(panel->GetShownData().name, "Current speed");
    EXPECT_GT(vqtest::ColourCount(panel->GetPicture()), 50u);
    items->SetSelection(1);
    wxCommandEvent pick(wxEVT_CHOICE, items->GetId());
    pick.SetEventObject(items);
    items->ProcessWindowEvent(pick);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetShownData().name, "Water level");

    vqtest::ClickFileRow(dlg, 2);
    vqtest::WaitUntil([panel] { return panel->GetChoice().isStatic; }, "the static item");
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(items->GetString(0), "1 Bathymetry");
    EXPECT_GT(vqtest::ColourCount(panel->GetPicture()), 50u);
    vqtest::ClickFileRow(dlg, 0);
    vqtest::WaitUntil([items] { return !items->IsShown(); }, "the valid file's items");
    EXPECT_TRUE(dlg.GetOkButton()->IsEnabled());
}

// The selection moved with the keyboard chooses the file like a click: the items shown are
// always the selected file's, and Enter confirms that file, not the one clicked before.
TEST_F(VilkSelectorDlgTest, KeyboardMovesChooseTheFileThatEnterConfirms) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    const std::string second = AddSample(m_project, "many_items.vilk", "b.vilk");
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    CUIntArray preselected;
    preselected.Add(7);
    selector.SetSelectedItems(preselected);
    const INT_PTR result = RunDialog(selector, [](Dlg& dlg) {
        vqtest::ClickFileRow(dlg, 0);
        EXPECT_EQ(ItemNames(dlg), (std::vector<std::string>{"Water level", "Current speed"}));
        EXPECT_EQ(vqtest::ItemColumn(dlg, 0), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(vqtest::ItemColumn(dlg, 3), (std::vector<std::string>{"-1.000000", "0.000000"}));
        wxUIActionSimulator keys;
        keys.Char(WXK_DOWN);
        vqtest::WaitUntil([&dlg] { return dlg.GetCurrentRow() == 1; },
                          "Down to move the selection");
        vqtest::Settle();
        EXPECT_EQ(ItemNames(dlg).at(0), "Statistic 1");
        // A letter typed in the list goes to the filter box; the chosen file, its items and OK
        // stay. Escape empties the box without cancelling; Down goes back to the list.
        keys.Char('b');
        vqtest::WaitUntil([&dlg] { return dlg.GetFilterBox()->GetValue() == "b"; },
                          "the letter in the filter box");
        vqtest::Settle();
        EXPECT_TRUE(vqtest::HasFocusIn(&dlg, dlg.GetFilterBox()));
        EXPECT_EQ(FileColumn(dlg), std::vector<std::string>{"b.vilk"});
        EXPECT_EQ(dlg.GetFileList()->GetSelectedRow(), 0);
        EXPECT_TRUE(dlg.GetOkButton()->IsEnabled());
        EXPECT_EQ(ItemNames(dlg).at(0), "Statistic 1");
        keys.Char(WXK_ESCAPE);
        vqtest::WaitUntil([&dlg] { return dlg.GetFilterBox()->IsEmpty(); },
                          "Escape to empty the filter box");
        vqtest::Settle();
        EXPECT_TRUE(dlg.IsShown());
        EXPECT_EQ(dlg.GetFileList()->GetSelectedRow(), 1);
        keys.Char(WXK_DOWN);
        vqtest::WaitUntil([&dlg] { return vqtest::HasFocusIn(&dlg, dlg.GetFileList()); },
                          "Down to go back to the list");
        keys.Char(WXK_RETURN);
        vqtest::Settle();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(selector.GetPathName().str(), second);
    ASSERT_NE(selector.GetVilkFile(), nullptr);
    EXPECT_EQ(selector.GetNameOfItem(1).str(), "Statistic 1");
    EXPECT_EQ(Items(selector.GetSelectedItems()), std::vector<UINT>{7});  // no choice in this mode
}

TEST_F(VilkSelectorDlgTest, GridPreselectsOnceValidatesEditsAndHandsTheChoiceOver) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "b.vilk");
    HostSelector selector;
    vqtest::AddBoundaryRequests(selector);
    CUIntArray preselected;
    preselected.Add(1);
    preselected.Add(2);  // two numbers for three requests
    selector.SetSelectedItems(preselected);
    Dlg dlg(selector.GetDefaultExtension(), selector.GetPathName(), selector.GetFilter());
    wxString text;
    wxTEST_DIALOG(vqtest::OpenAndFill(dlg, selector), MessageBox(&text));
    EXPECT_TRUE(text.StartsWith("The number of preselected items is different")) << text;
    vqtest::ClickFileRow(dlg, 1);  // no second message for the same preselection
    CVilkItemView* grid = dlg.GetItemView();
    EXPECT_EQ(grid->GetCellText(0, 0), "Water level for the boundary");

    // A pick the host refuses is said in a box and turns OK off; a passing one turns it on.
    selector.accept = false;
    wxTEST_DIALOG(grid->PickEntry(1, 1), MessageBox(&text));
    EXPECT_FALSE(dlg.GetOkButton()->IsEnabled());
    selector.accept = true;
    grid->PickEntry(1, 0);
    EXPECT_TRUE(dlg.GetOkButton()->IsEnabled());
    ClickId(&dlg, Dlg::IDC_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(Items(selector.GetSelectedItems()),
              (std::vector<UINT>{1, CVqRqVilkItem::kDontUseItem, 1}));
    EXPECT_EQ(dlg.GetRows().GetTotalCount(), 0);  // the rows and their messages are gone
    dlg.Destroy();
}

TEST_F(VilkSelectorDlgTest, CheckListTicksFirstItemValidatesOnFocusLossAndOk) {
    AddSample(m_project, "many_items.vilk", "a.vilk");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddAnyNumberRequest(selector);
    Dlg& dlg = Open(selector);
    CVilkItemView* list = dlg.GetItemView();
    // The first item is ticked from the start.
    EXPECT_EQ(vqtest::ItemColumn(dlg, 0).at(0), "1");
    EXPECT_EQ(vqtest::ItemColumn(dlg, 0).at(1), "0");

    list->ToggleItem(0);
    list->SetFocus();
    vqtest::Settle();
    wxString text;
    wxTEST_DIALOG(
        {
            dlg.GetFileList()->SetFocus();
            vqtest::WaitUntil([&text] { return !text.empty(); },
                              "the message box of the item list losing the focus");
        },
        MessageBox(&text));
    // With no tick the user reads what to do, in one box.
    EXPECT_EQ(text, "Tick at least one item for 'Any Item Type'.");
    text.clear();
    wxTEST_DIALOG(ClickId(&dlg, Dlg::IDC_OK), MessageBox(&text));
    EXPECT_EQ(text, "Tick at least one item for 'Any Item Type'.");
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    // A click on OK with the mouse takes the focus from the list on its way: still one box, in
    // front of the dialog (a second one would be unexpected here).
    list->SetFocus();
    vqtest::Settle();
    wxWindow* boxParent = nullptr;
    wxTEST_DIALOG(
        {
            vqtest::MouseTo(dlg.GetOkButton()->GetScreenRect().GetPosition() + wxPoint(8, 8));
            vqtest::Click();
            vqtest::Settle();
        },
        Expect<wxMessageDialog>([&boxParent](wxMessageDialog* box) {
            boxParent = box->GetParent();
            return wxID_OK;
        }));
    EXPECT_EQ(boxParent, &dlg);
    EXPECT_EQ(dlg.GetReturnCode(), 0);

    list->ToggleItem(2);
    list->ToggleItem(4);
    ClickId(&dlg, Dlg::IDC_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{3, 5}));
}

TEST_F(VilkSelectorDlgTest, CancelEscapeOkAndTheOutsideFileInTheSelector) {
    const std::string inside = AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    const std::string outside = AddSample(m_project, "many_items.vilk", "../Q/out.vilk");
    m_project.files.RemoveAll();
    m_project.files.Add(inside.c_str());
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    vqtest::AddBoundaryRequests(selector);

    // Cancel (after a passing choice) and Escape leave path, file and items as they were.
    EXPECT_EQ(RunDialog(selector,
                        [](Dlg& dlg) {
                            dlg.GetItemView()->PickEntry(1, 1);
                            ClickId(&dlg, Dlg::IDC_CANCEL);
                        }),
              IDCANCEL);
    EXPECT_EQ(selector.GetPathName().str(), "");
    EXPECT_EQ(selector.GetVilkFile(), nullptr);
    EXPECT_TRUE(selector.GetSelectedItems()->IsEmpty());
    EXPECT_EQ(RunDialog(selector,
                        [](Dlg& dlg) {
                            // The first Escape closes the entries of a request, the second the
                            // dialog.
                            dlg.GetItemView()->SetFocus();
                            dlg.GetItemView()->SetCurrentRow(1);
                            vqtest::Settle();
                            // Called from the menu's own loop: once it is on the screen and
                            // holds the keyboard, Escape closes it.
                            wxTheApp->CallAfter([] {
                                vqtest::Settle();
                                wxUIActionSimulator().Char(WXK_ESCAPE);
                            });
                            dlg.GetItemView()->ChooseEntryOf(1);
                            vqtest::Settle();
                            EXPECT_TRUE(dlg.IsShown());
                            wxUIActionSimulator().Char(WXK_ESCAPE);
                            vqtest::Settle();
                        }),
              IDCANCEL);

    EXPECT_EQ(RunDialog(selector, [](Dlg& dlg) { ClickId(&dlg, Dlg::IDC_OK); }), IDOK);
    EXPECT_EQ(selector.GetPathName().str(), inside);
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{1, 0xFFFFFFFFu, 1}));
    ASSERT_NE(selector.GetVilkFile(), nullptr);

    // "External File..." ends with the classic dialog's file; a file from outside the project
    // is offered to the host (the question and its answers: HulmSelectorDlgTest.ExternalFile...).
    CFileDialog::SetDialogRunner([&outside](CFileDialog& dialog) {
        dialog.SetPathName(outside.c_str());
        return INT_PTR(IDOK);
    });
    INT_PTR result = IDCANCEL;
    wxString question;
    wxTEST_DIALOG(
        result = RunDialog(selector, [](Dlg& dlg) { ClickId(&dlg, Dlg::IDC_EXTERNAL_FILE); }),
        MessageBox(&question, wxID_YES));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(selector.GetPathName().str(), outside);
    EXPECT_EQ(m_project.added, (decltype(m_project.added){{1, outside}}));
}

TEST_F(VilkSelectorDlgTest, TabReachesEveryControlInReadingOrderAndBack) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    Dlg& dlg = Open(selector);
    dlg.GetFilterBox()->SetFocus();
    vqtest::Settle();
    ASSERT_EQ(vqtest::FocusedControlId(&dlg), Dlg::IDC_FILTER);
    // The item area and the preview pane beside it (reached by its time step slider) are the
    // two sides of the splitter.
    const int split = CVilkSelectorPreview::IDC_SPLITTER;
    const std::vector<int> forward = {Dlg::IDC_TIMELINE,
                                      Dlg::IDC_USABLE,
                                      Dlg::IDC_INFO,
                                      Dlg::IDC_FILE_LIST,
                                      split,
                                      split,
                                      Dlg::IDC_EXTERNAL_FILE,
                                      Dlg::IDC_HELP_BUTTON,
                                      Dlg::IDC_OK,
                                      Dlg::IDC_CANCEL,
                                      Dlg::IDC_FILTER};
    EXPECT_EQ(vqtest::TabWalk(&dlg, 11), forward);
    // Backwards the column headers of each list view come before its rows (Enter on a header of
    // the file list sorts).
    EXPECT_EQ(vqtest::TabWalk(&dlg, 13, true),
              (std::vector<int>{Dlg::IDC_CANCEL, Dlg::IDC_OK, Dlg::IDC_HELP_BUTTON,
                                Dlg::IDC_EXTERNAL_FILE, split, split, split, Dlg::IDC_FILE_LIST,
                                Dlg::IDC_FILE_LIST, Dlg::IDC_INFO, Dlg::IDC_USABLE,
                                Dlg::IDC_TIMELINE, Dlg::IDC_FILTER}));
}

TEST_F(VilkSelectorDlgTest, EntriesOfARequestAreChosenWithTheKeyboard) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    Dlg& dlg = Open(selector);
    CVilkItemView* grid = dlg.GetItemView();
    grid->SetFocus();
    grid->SetCurrentRow(1);
    vqtest::Settle();
    EXPECT_EQ(grid->GetCellText(1, 1), "Don't use");
    // F2 opens the request's entries as a menu; Down, Down and Return take the second one.
    bool opened = false;
    grid->Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent& event) {
        event.Skip();
        if (opened) return;
        opened = true;
        // Called from the menu's own loop, once the menu is on the screen.
        wxTheApp->CallAfter([] {
            vqtest::Settle();
            wxUIActionSimulator keys;
            for (const int key : {WXK_DOWN, WXK_DOWN, WXK_RETURN}) {
                keys.Char(key);
                vqtest::Settle();
            }
        });
    });
    wxUIActionSimulator().Char(WXK_F2);
    vqtest::WaitUntil([&] { return opened && grid->GetCellText(1, 1) != "Don't use"; },
                      "an entry chosen in the menu of F2");
    EXPECT_TRUE(opened);
    EXPECT_EQ(grid->GetCellText(1, 1), wxString::FromUTF8("2 Current speed [m/s] (0 \u2026 1.2)"));
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{1, 2, 1}));
}

TEST_F(VilkSelectorDlgTest, ALongFillShowsProgressAndStopsWithTheRowsSoFar) {
    for (int i = 0; i < 200; ++i)
        AddSample(m_project, "many_items.vilk", "run/f" + std::to_string(1000 + i) + ".vilk");
    m_project.results.Add(m_project.files[5]);  // listed twice, validated once
    HostSelector selector;
    selector.delay = std::chrono::milliseconds(10);
    Dlg dlg(selector.GetDefaultExtension(), selector.GetPathName(), selector.GetFilter());
    dlg.SetFileSelector(&selector);
    ASSERT_TRUE(dlg.Create());
    EXPECT_TRUE(dlg.IsFilling());
    dlg.Show();
    // The progress shows once the fill has taken half a second.
    vqtest::WaitUntil([&dlg] { return dlg.GetStopButton()->IsShown(); }, "the Stop button");
    EXPECT_TRUE(dlg.GetStopButton()->IsShown());
    EXPECT_TRUE(dlg.GetProgress()->IsShown());
    const wxString progress = dlg.FindWindow(Dlg::IDC_PROGRESS_TEXT)->GetLabel();
    EXPECT_TRUE(progress.StartsWith("Checking files: ") && progress.EndsWith(" of 201"))
        << progress;
    ClickId(&dlg, Dlg::IDC_STOP);
    EXPECT_FALSE(dlg.IsFilling());
    EXPECT_FALSE(dlg.GetStopButton()->IsShown());
    const int listed = dlg.GetRows().GetTotalCount();
    EXPECT_GT(listed, 10);
    EXPECT_LT(listed, 200);
    EXPECT_EQ(selector.calls, listed);
    // Nothing may follow a Stop: the time of some twenty files at the host's pace.
    vqtest::Pump(200);
    EXPECT_EQ(dlg.GetRows().GetTotalCount(), listed);
    EXPECT_EQ(dlg.GetCurrentRow(), 0);
    EXPECT_TRUE(dlg.GetOkButton()->IsEnabled());
    dlg.Destroy();
}

// The initial file's row is chosen while the list fills, before the dialog is laid out; it must
// be wholly in view once the dialog is on screen.
TEST_F(VilkSelectorDlgTest, TheInitialFilesRowIsInViewWhenTheDialogShows) {
    std::string initial;
    for (int i = 10; i < 40; ++i)
        initial = AddSample(m_project, "tavlor_ready.vilk", "f" + std::to_string(i) + ".vilk");
    HostSelector& selector = Own(new HostSelector(initial.c_str()));
    Dlg& dlg = Open(selector);
    ASSERT_EQ(dlg.GetCurrentRow(), 29);
    EXPECT_TRUE(vqtest::IsRowInView(dlg.GetFileList(), 29));
}

TEST_F(VilkSelectorDlgTest, WithoutAHostNothingIsListedAndCancelStillWorks) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    m_project.Publish("host&" + m_project.Folder() + "&x&", "0");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    Dlg& dlg = Open(selector);
    EXPECT_EQ(dlg.GetRows().GetTotalCount(), 0);
    EXPECT_EQ(dlg.GetItemView()->GetRowCount(), 0);
    EXPECT_FALSE(dlg.GetOkButton()->IsEnabled());
    EXPECT_EQ(dlg.GetStatusLine()->GetLabel(),
              "The project has no file to list here. Choose one with \"External File...\".");
    ClickId(&dlg, Dlg::IDC_CANCEL);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
}

TEST_F(VilkSelectorDlgTest, OpeningAtTheRememberedSizeGivesTheItemAreaTheRoom) {
    AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    HostSelector& selector = Own(new HostSelector);
    auto gap = [](Dlg& dlg) {
        return dlg.FindWindow(Dlg::IDC_EXTERNAL_FILE)->GetRect().y -
               dlg.GetPreview()->GetSplitter()->GetRect().GetBottom();
    };
    wxSize size;
    int templateGap = 0;
    {
        Dlg first(selector.GetDefaultExtension(), selector.GetPathName(), selector.GetFilter());
        vqtest::OpenAndFill(first, selector);
        size = first.GetSize();
        templateGap = gap(first);
        first.Destroy();
    }
    CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, "VqVilkSelection", "CX", DWORD(size.x + 80));
    CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, "VqVilkSelection", "CY", DWORD(size.y + 120));
    Dlg& dlg = Open(selector);
    EXPECT_EQ(dlg.GetSize(), size + wxSize(80, 120));
    EXPECT_EQ(gap(dlg), templateGap);

    // The item area is wider than the preview pane. The pane keeps the width the user drags its
    // sash to when the dialog grows, and in the next dialog too.
    CVilkSelectorPreview* preview = dlg.GetPreview();
    EXPECT_GT(dlg.GetItemView()->GetSize().x, preview->GetPaneWidth() + 80);
    wxSplitterWindow* splitter = preview->GetSplitter();
    const int pane = preview->GetPaneWidth() + 50;
    const wxPoint sash = splitter->ClientToScreen(wxPoint(
        splitter->GetSashPosition() + splitter->GetSashSize() / 2, splitter->GetSize().y / 2));
    wxUIActionSimulator mouse;
    vqtest::MouseTo(sash);
    mouse.MouseDown();
    vqtest::WaitUntil([splitter] { return wxWindow::GetCapture() == splitter; }, "the sash");
    vqtest::MouseTo(sash - wxPoint(50, 0));
    mouse.MouseUp();
    // The splitter holds the mouse until it has taken the release.
    vqtest::WaitUntil([] { return !wxWindow::GetCapture(); }, "the sash to be let go");
    EXPECT_EQ(preview->GetPaneWidth(), pane);
    const int items = dlg.GetItemView()->GetSize().x;
    vqtest::ResizeTo(&dlg, dlg.GetSize().x + 60, dlg.GetSize().y);
    vqtest::WaitUntil([&] { return dlg.GetItemView()->GetSize().x == items + 60; },
                      "the item area to take the room");
    EXPECT_EQ(preview->GetPaneWidth(), pane);
    ClickId(&dlg, Dlg::IDC_CANCEL);
    Dlg again(selector.GetDefaultExtension(), selector.GetPathName(), selector.GetFilter());
    vqtest::OpenAndFill(again, selector);
    vqtest::Settle();
    EXPECT_EQ(again.GetPreview()->GetPaneWidth(), pane);
    EXPECT_EQ(again.GetSize(), size + wxSize(80, 120));
    again.Destroy();
}

// F5 lists the host's files again as they are now: a file rewritten to be invalid is marked so,
// a file added shows, a deleted file goes; the row chosen last stays chosen. The second fill
// opens the files on reader threads, as from a slow server (ThreadSanitizer runs this test).
TEST_F(VilkSelectorDlgTest, F5ListsTheHostsFilesAgainKeepingTheChosenRow) {
    const std::string a = AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    const std::string b = AddSample(m_project, "tavlor_ready.vilk", "b.vilk");
    const std::string gone = AddSample(m_project, "tavlor_ready.vilk", "c.vilk");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    Dlg& dlg = Open(selector);
    dlg.GetModel()->SetReadAhead(4, true);
    vqtest::ClickFileRow(dlg, 1);
    ASSERT_EQ(dlg.GetCurrentRow(), 1);
    std::filesystem::copy_file(std::string(VQ_SAMPLE_DIR) + "/flood_map.vilk", a,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(gone);
    AddSample(m_project, "tavlor_ready.vilk", "d.vilk");
    dlg.GetFileList()->SetFocus();
    wxUIActionSimulator().Char(WXK_F5);
    vqtest::WaitUntil(
        [&dlg] {
            const auto& rows = dlg.GetRows();
            return !dlg.IsFilling() && rows.GetCount() > 0 &&
                   rows.GetRow(rows.GetCount() - 1).texts[VQ_COLUMN_NAME].str() == "d.vilk";
        },
        "F5 to list the added file");
    vqtest::Settle();
    std::vector<std::string> rows;
    for (int r = 0; r < dlg.GetRows().GetCount(); ++r)
        rows.push_back(dlg.GetRows().GetRow(r).texts[VQ_COLUMN_NAME].str() +
                       (dlg.GetRows().GetRow(r).valid ? " valid" : " invalid"));
    EXPECT_EQ(rows, (std::vector<std::string>{"a.vilk invalid", "b.vilk valid", "d.vilk valid"}));
    EXPECT_EQ(dlg.GetCurrentRow(), 1);
    EXPECT_EQ(dlg.GetPathName().str(), b);
    ASSERT_TRUE(dlg.GetUnreadableLine());
    EXPECT_EQ(dlg.GetUnreadableLine()->GetLabel(), "1 file could not be read");
}

// While the dialog is open its list follows the files on disk: a listed file rewritten is
// checked again, a listed file deleted leaves the list; the filter text, the sort, the focus and
// the chosen row stay as the user left them.
TEST_F(VilkSelectorDlgTest, TheListFollowsTheFilesOnDiskKeepingFilterSortFocusAndChoice) {
    const std::string a = AddSample(m_project, "tavlor_ready.vilk", "a_run.vilk");
    const std::string b = AddSample(m_project, "tavlor_ready.vilk", "b_run.vilk");
    const std::string c = AddSample(m_project, "tavlor_ready.vilk", "c_run.vilk");
    AddSample(m_project, "tavlor_ready.vilk", "base.vilk");
    HostSelector& selector = Own(new HostSelector);
    vqtest::AddBoundaryRequests(selector);
    Dlg& dlg = Open(selector);
    auto names = [&dlg] {
        std::vector<std::string> rows;
        for (int r = 0; r < dlg.GetRows().GetCount(); ++r)
            rows.push_back(dlg.GetRows().GetRow(r).texts[VQ_COLUMN_NAME].str());
        return rows;
    };
    ASSERT_TRUE(vqtest::WaitUntil(
        [&dlg] { return dlg.GetFolderWatch() && !dlg.GetFolderWatch()->GetFolders().empty(); },
        "the change on disk to show"));
    vqtest::ClickListHeader(dlg.GetFileList(), VQ_COLUMN_NAME);
    vqtest::ClickListHeader(dlg.GetFileList(), VQ_COLUMN_NAME);
    dlg.GetFilterBox()->SetValue("run");
    ASSERT_EQ(names(), (std::vector<std::string>{"c_run.vilk", "b_run.vilk", "a_run.vilk"}));
    vqtest::ClickFileRow(dlg, 1);
    ASSERT_TRUE(dlg.GetOkButton()->IsEnabled());
    dlg.GetFilterBox()->SetFocus();
    const wxWindow* focus = wxWindow::FindFocus();

    // Replaced as editors and simulations write: a new file renamed over the old one.
    std::filesystem::copy_file(std::string(VQ_SAMPLE_DIR) + "/flood_map.vilk", a + ".new");
    std::filesystem::rename(a + ".new", a);
    ASSERT_TRUE(vqtest::WaitUntil([&dlg] { return !dlg.GetRows().GetRow(2).valid; },
                                  "the change on disk to show"));
    EXPECT_TRUE(dlg.GetRefusalReason(2).StartsWith("Request 1 (Water level for the boundary)"))
        << dlg.GetRefusalReason(2);
    std::filesystem::remove(c);
    ASSERT_TRUE(vqtest::WaitUntil([&] { return names().size() == 2 && !dlg.IsFilling(); },
                                  "the change on disk to show"));

    EXPECT_EQ(names(), (std::vector<std::string>{"b_run.vilk", "a_run.vilk"}));
    EXPECT_EQ(dlg.GetFilterBox()->GetValue(), "run");
    EXPECT_EQ(wxWindow::FindFocus(), focus);
    EXPECT_EQ(dlg.GetFileList()->GetSelectedRow(), 0);
    EXPECT_EQ(dlg.GetPathName().str(), b);
    EXPECT_TRUE(dlg.GetOkButton()->IsEnabled());
}

}  // namespace
