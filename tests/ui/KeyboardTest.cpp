// The selector's dialogs worked with the keyboard alone: Tab and Shift+Tab reach every control,
// grids hand Tab on, and a path typed or pasted into the classic dialog's chooser is confirmed with
// Enter. Real key presses (wxUIActionSimulator) on real windows.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/ValidationMessageBuffer.h"
#include "tests/support/TestFolder.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/ConstrPage.h"
#include "ui/InfoPage.h"
#include "ui/SelectItemPage.h"
#include "ui/SelectorSheet.h"
#include "ui/VilkBrowseCtl.h"
#include "ui/VilkSelectorValidationDlg.h"

namespace {

const std::string kValid = vqtest::ValidSample();
const std::string kInvalid = vqtest::InvalidSample();
const char kFilter[] = "Vilk files (*.vilk)|*.vilk|All files (*.*)|*.*||";

using Named = std::vector<std::pair<std::string, wxWindow*>>;

GtkWidget* FocusWidget(wxWindow* top) {
    return gtk_window_get_focus(GTK_WINDOW(top->GetHandle()));
}

/// The name of the first of `controls` that holds the keyboard focus, itself or inside (GTK's
/// own widgets of the file chooser are no windows of wxWidgets); "?" when none does.
std::string Focused(wxWindow* top, const Named& controls) {
    for (const auto& [name, window] : controls)
        if (vqtest::HasFocusIn(top, window)) return name;
    // Named by its kind, so that a failed walk says where the focus went.
    GtkWidget* focus = FocusWidget(top);
    return std::string("?") + (focus ? G_OBJECT_TYPE_NAME(focus) : "");
}

/// Presses Tab (Shift+Tab) until the focus has come back to where it started or `presses` keys
/// were pressed; the controls that had the focus in turn, starting with the one that has it.
/// Each stop counts, so a control that takes two Tabs shows twice; only the file chooser,
/// GTK's own part of the dialog with its places, path buttons, list and filter, shows once.
std::vector<std::string> TabWalk(wxWindow* top, const Named& controls, bool back,
                                 int presses = 40) {
    std::vector<std::string> walk{Focused(top, controls)};
    GtkWidget* last = FocusWidget(top);
    for (int i = 0; i < presses; ++i) {
        vqtest::PressTab(top, back);
        GtkWidget* widget = FocusWidget(top);
        if (widget == last) continue;
        last = widget;
        const std::string now = Focused(top, controls);
        if (now == walk.back() && now == "chooser") continue;
        walk.push_back(now);
        if (now == walk.front()) break;
    }
    return walk;
}

using Walk = std::vector<std::string>;

/// The classic dialog on the valid sample with the boundary requests (combo boxes on "Select
/// Item"), shown and settled.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { CVqFileSelectorDlg::InitInstance(); }
    void TearDown() override {
        if (m_dlg) vqtest::DestroyNow(m_dlg);
    }
    CClassicSelectorDlg& OpenClassic() {
        vqtest::AddBoundaryRequests(m_selector);
        m_dlg = new CClassicSelectorDlg(&m_selector);
        EXPECT_TRUE(m_dlg->Create());
        m_dlg->SetSize(1000, 800);
        vqtest::ShowAndSettle(*m_dlg);
        vqtest::PointInto(m_dlg);
        return *m_dlg;
    }
    Named ClassicControls(wxGrid* grid) {
        // The grid first: it lies inside the sheet.
        return {{"grid", grid},
                {"sheet", m_dlg->GetSheet()},
                {"chooser", m_dlg->GetFileCtrl()},
                // The area that holds the chooser belongs to it.
                {"chooser", m_dlg->GetFileCtrl()->GetParent()},
                {"OK", m_dlg->GetOkButton()},
                {"Cancel", m_dlg->GetCancelButton()}};
    }

    CVqFileSelectorDlg m_selector{"vilk", kValid.c_str(), kFilter};
    CClassicSelectorDlg* m_dlg = nullptr;
};

TEST_F(KeyboardTest, TabWalksTheClassicDialogInOrderAndShiftTabWalksBack) {
    CClassicSelectorDlg& dlg = OpenClassic();
    const Named controls = ClassicControls(dlg.GetSelectItemPage()->GetGrid());
    dlg.GetFileCtrl()->SetFocus();
    vqtest::Settle();
    ASSERT_EQ(Focused(&dlg, controls), "chooser");
    EXPECT_EQ(TabWalk(&dlg, controls, false),
              (Walk{"chooser", "sheet", "grid", "OK", "Cancel", "chooser"}));
    EXPECT_EQ(TabWalk(&dlg, controls, true),
              (Walk{"chooser", "Cancel", "OK", "grid", "sheet", "chooser"}));

    // The chooser's location entry (Ctrl+L) would keep the focus on Tab to complete names.
    wxUIActionSimulator().Char('l', wxMOD_CONTROL);
    vqtest::WaitUntil([&dlg] { return GTK_IS_ENTRY(FocusWidget(&dlg)); },
                      "the focus in the location entry");
    GtkWidget* entry = FocusWidget(&dlg);
    ASSERT_TRUE(GTK_IS_ENTRY(entry));
    EXPECT_STREQ(G_OBJECT_TYPE_NAME(entry), "GtkFileChooserEntry");
    EXPECT_EQ(TabWalk(&dlg, controls, false),
              (Walk{"chooser", "sheet", "grid", "OK", "Cancel", "chooser"}));
}

/// The share of the pixels along the inner top edge of the grid's cursor cell, in the screenshot
/// `name` of the dialog, that have (nearly) the highlight colour: the frame of a focused grid.
double FramedShare(CClassicSelectorDlg& dlg, wxGrid* grid, const std::string& name) {
    const wxRect cell = grid->CellToRect(grid->GetGridCursorRow(), grid->GetGridCursorCol());
    const wxImage edge =
        vqtest::PartOf(vqtest::ScreenshotImage(&dlg, name), &dlg, grid->GetGridWindow(),
                       wxRect(grid->CalcScrolledPosition(cell.GetTopLeft()) + wxPoint(4, 1),
                              wxSize(cell.width - 8, 1)));
    const wxColour frame = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    int hits = 0;
    for (int x = 0; edge.IsOk() && x < edge.GetWidth(); ++x) {
        const int distance = std::abs(edge.GetRed(x, 0) - frame.Red()) +
                             std::abs(edge.GetGreen(x, 0) - frame.Green()) +
                             std::abs(edge.GetBlue(x, 0) - frame.Blue());
        hits += distance < 40;
    }
    return edge.IsOk() ? double(hits) / edge.GetWidth() : 0.0;
}

// Every grid of the sheet is one stop: Tab leaves it from any cell, Shift+Tab comes back, the
// arrow keys move its cursor. While it has the focus, it frames its cursor cell.
TEST_F(KeyboardTest, GridsOfThePagesHandTabOnAndKeepTheArrowKeys) {
    CClassicSelectorDlg& dlg = OpenClassic();
    struct Page {
        int index;
        const char* name;
        std::function<wxGrid*()> grid;
    };
    const Page pages[] = {
        {0, "select", [&dlg] { return dlg.GetSelectItemPage()->GetGrid(); }},
        {2, "info", [&dlg] { return dlg.GetInfoPage()->GetGrid(); }},
        {3, "constraints", [&dlg] { return dlg.GetConstrPage()->GetGrid(); }},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        const std::string shot = "selector-" + vqtest::Language() + "-focus-" + page.name;
        vqtest::ShowPage(dlg, page.index);
        wxGrid* grid = page.grid();
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(grid->GetNumberRows(), 2);
        const Named controls = ClassicControls(grid);
        grid->SetFocus();
        grid->SetGridCursor(0, 1);
        vqtest::Settle();
        grid->SetFocus();
        grid->SetGridCursor(0, 1);
        vqtest::Settle();
        ASSERT_EQ(Focused(&dlg, controls), "grid");
        wxUIActionSimulator().Char(WXK_DOWN);
        vqtest::WaitUntil([grid] { return grid->GetGridCursorRow() != 0; },
                          "the grid's cursor to move");
        EXPECT_EQ(grid->GetGridCursorRow(), 1);
        EXPECT_EQ(Focused(&dlg, controls), "grid");
        EXPECT_GT(FramedShare(dlg, grid, shot + "-grid"), 0.8);
        vqtest::PressTab(&dlg, false);
        EXPECT_EQ(Focused(&dlg, controls), "OK");
        EXPECT_EQ(grid->GetGridCursorCol(), 1);  // not walked along the row
        EXPECT_LT(FramedShare(dlg, grid, shot + "-left"), 0.2);
        vqtest::PressTab(&dlg, true);
        EXPECT_EQ(Focused(&dlg, controls), "grid");
        vqtest::PressTab(&dlg, true);
        EXPECT_EQ(Focused(&dlg, controls), "sheet");
    }
}

TEST_F(KeyboardTest, TabWalksTheValidationDialogFromAnyCellOfItsGrid) {
    CValidationMessageBuffer buffer;
    buffer.AddHeader("Item Request No. 1");
    buffer.AddValidationMessage(1, "Item type=Water Level");
    buffer.AddValidationMessage(0, "Unit=m");
    CVilkSelectorValidationDlg dlg(nullptr);
    dlg.SetValidationBuffer(&buffer);
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    vqtest::Settle();
    vqtest::PointInto(&dlg);
    wxGrid* grid = dlg.GetGrid();
    const Named controls = {{"grid", grid}, {"OK", dlg.GetOkButton()}};
    EXPECT_EQ(Focused(&dlg, controls), "OK");  // the default button has the focus at first

    grid->SetGridCursor(1, 0);  // the status column: Tab would first walk to the text column
    EXPECT_EQ(TabWalk(&dlg, controls, false), (Walk{"OK", "grid", "OK"}));
    EXPECT_EQ(TabWalk(&dlg, controls, true), (Walk{"OK", "grid", "OK"}));
    EXPECT_EQ(grid->GetGridCursorCol(), 0);

    vqtest::PressTab(&dlg, false);
    ASSERT_EQ(Focused(&dlg, controls), "grid");
    wxUIActionSimulator().Char(WXK_DOWN);
    vqtest::WaitUntil([grid] { return grid->GetGridCursorRow() != 1; },
                      "the grid's cursor to move");
    EXPECT_EQ(grid->GetGridCursorRow(), 2);
}

TEST_F(KeyboardTest, TabWalksTheBrowseControlEditBoxThenItsButton) {
    auto* host = new wxDialog(nullptr, wxID_ANY, "Host");
    auto* before = new wxTextCtrl(host, wxID_ANY);
    auto* browse = new CVilkBrowseCtl(host, 4711);
    auto* ok = new wxButton(host, wxID_OK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* control : {static_cast<wxWindow*>(before), static_cast<wxWindow*>(browse),
                              static_cast<wxWindow*>(ok)})
        sizer->Add(control, 0, wxEXPAND | wxALL, 8);
    host->SetSizerAndFit(sizer);
    host->Show();
    vqtest::Settle();
    vqtest::PointInto(host);
    const Named controls = {{"before", before},
                            {"edit", browse->GetTextCtrl()},
                            {"button", browse->GetBrowseButton()},
                            {"OK", ok}};
    before->SetFocus();
    vqtest::Settle();
    EXPECT_EQ(TabWalk(host, controls, false), (Walk{"before", "edit", "button", "OK", "before"}));
    EXPECT_EQ(TabWalk(host, controls, true), (Walk{"before", "OK", "button", "edit", "before"}));
    vqtest::DestroyNow(host);
}

/// How the path gets into the chooser.
enum class Entry { Pasted, Typed };

/// Puts `path` into the chooser's location entry as the user does, then presses Enter.
void EnterPath(CClassicSelectorDlg& dlg, const std::string& path, Entry entry) {
    dlg.GetFileCtrl()->SetFocus();
    vqtest::PointInto(&dlg);
    wxUIActionSimulator keys;
    if (entry == Entry::Pasted) {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(path)));
        wxTheClipboard->Close();
        keys.Char('v', wxMOD_CONTROL);
    } else {
        keys.Text(path.c_str());
    }
    // GTK's chooser completes and looks the path up in the background and gives no sign when
    // it is done: these waits stay fixed.
    vqtest::Pump(400);
    keys.Char(WXK_RETURN);
    vqtest::Pump(300);
}

// A full path in another folder than the chooser shows, typed or pasted: Enter confirms a
// valid file as OK does; an invalid file is shown (OK disabled) and the dialog stays; a folder
// is opened (and GTK selects its first file).
TEST(ClassicChooserEntryTest, EnterOnATypedOrPastedPathConfirmsOnlyWhatOkWould) {
    CVqFileSelectorDlg::InitInstance();
    // A path the simulator can type: no shifted signs (TestFolder's names have none).
    const vqtest::TestFolder folder;
    const std::string copy = folder.Path("typed.vilk");
    std::filesystem::copy_file(kValid, copy);

    struct Case {
        const char* what;
        Entry entry;
        std::string path;
        INT_PTR result;      // of DoOriginalModal
        std::string chosen;  // the selector's path afterwards
        std::string shown;   // the open file's title while the dialog stays
        std::string folder;  // the chooser's folder while the dialog stays
    };
    const Case cases[] = {
        {"pasted valid file", Entry::Pasted, copy, IDOK, copy, "", ""},
        {"typed valid file", Entry::Typed, copy, IDOK, copy, "", ""},
        {"pasted invalid file", Entry::Pasted, kInvalid, IDCANCEL, "", "Flood inundation", ""},
        {"pasted folder", Entry::Pasted, folder.Dir(), IDCANCEL, "", "", folder.Dir()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The chooser starts in the samples' folder on a file that fails the requests.
        CVqFileSelectorDlg selector("vilk", kInvalid.c_str(), kFilter);
        vqtest::AddBoundaryRequests(selector);
        bool stayed = false, okEnabled = false;
        std::string title, shownFolder;
        vqtest::WhenClassicDialogOpens([&](CClassicSelectorDlg& dlg) {
            EnterPath(dlg, c.path, c.entry);
            stayed = dlg.IsShown();
            if (!stayed) return;
            okEnabled = dlg.GetOkButton()->IsEnabled();
            if (selector.GetVilkFile()) title = vilkGetFileTitle(selector.GetVilkFile());
            shownFolder = dlg.GetFileCtrl()->GetDirectory().utf8_string();
            vqtest::ClickButton(dlg.GetCancelButton());
        });
        const INT_PTR result = selector.DoOriginalModal();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(stayed, c.result != IDOK);
        if (c.result == IDOK) {
            EXPECT_EQ(selector.GetPathName().str(), c.chosen);
        }
        if (!c.shown.empty()) {
            EXPECT_EQ(title, c.shown);
            EXPECT_FALSE(okEnabled);
        }
        if (!c.folder.empty()) {
            EXPECT_EQ(shownFolder, c.folder);
        }
    }
}

}  // namespace
