// Pictures of every page of the classic selector for a valid and an invalid file and of the focus
// on a grid, in the language that LC_ALL/LANG choose (the test runs once in English and once in
// German), with what a user sees in them: every control whole inside its parent, every text
// whole, every grid column's heading readable, the focused cell framed.
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include <cstring>

#include "selector/SelectorAccess.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/InfoPage.h"
#include "ui/SelectItemPage.h"
#include "ui/SelectorSheet.h"

namespace {

using vqtest::SamplePath;

struct Texts {
    const char* title;
    const char* cancel;
    const char* pages[5];
};

const Texts kEnglish = {
    "Open",
    "Cancel",
    {"Select Item", "Period Info.", "Item Info.", "Constraints Info.", "Preview"}};
const Texts kGerman = {"Öffnen",
                       "Abbrechen",
                       {"Element wählen", "Zeitraum", "Elementinfo", "Bedingungen", "Vorschau"}};

/// Destroys the dialog (at once) before the selector it shows goes out of scope.
struct DialogCloser {
    CClassicSelectorDlg* dlg;
    ~DialogCloser() { vqtest::DestroyNow(dlg); }
};

std::string Name(wxWindow* window) {
    return (window->GetClassInfo()->GetClassName() + wxString(" '") + window->GetLabel() + "'")
        .utf8_string();
}

/// Every shown control lies whole inside its parent's client area, and buttons and texts are
/// at least as large as their text (texts that shorten themselves with "..." excepted).
/// The cells of a grid and the parts of the file chooser are theirs to scroll.
void ExpectNothingClipped(wxWindow* parent) {
    if (dynamic_cast<wxGrid*>(parent)) return;
    const wxRect area(parent->GetClientSize());
    for (wxWindow* child : parent->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel()) continue;
        // A notebook places its pages below its tabs, outside what it calls its client area.
        if (!dynamic_cast<wxNotebook*>(parent)) {
            EXPECT_TRUE(area.Contains(child->GetRect()))
                << Name(child) << " at " << child->GetRect().x << "," << child->GetRect().y << " "
                << child->GetSize().x << "x" << child->GetSize().y << " in " << Name(parent)
                << " of " << area.width << "x" << area.height;
        }
        const bool shortens =
            child->HasFlag(wxST_ELLIPSIZE_END) && dynamic_cast<wxStaticText*>(child);
        if ((dynamic_cast<wxButton*>(child) || dynamic_cast<wxStaticText*>(child)) && !shortens) {
            wxClientDC dc(child);
            dc.SetFont(child->GetFont());
            const wxSize text =
                dc.GetMultiLineTextExtent(static_cast<wxControl*>(child)->GetLabelText());
            EXPECT_GE(child->GetSize().x, text.x) << Name(child) << " is cut off";
            EXPECT_GE(child->GetSize().y, text.y) << Name(child) << " is cut off";
        }
        ExpectNothingClipped(child);
    }
}

/// Each column heading of the grid fits its column and the heading row.
void ExpectHeadingsReadable(wxGrid* grid) {
    ASSERT_GT(grid->GetColLabelSize(), 0);
    wxClientDC dc(grid);
    dc.SetFont(grid->GetLabelFont());
    for (int col = 0; col < grid->GetNumberCols(); ++col) {
        const wxString heading = grid->GetColLabelValue(col);
        const wxSize text = dc.GetMultiLineTextExtent(heading);
        EXPECT_LE(text.x, grid->GetColSize(col)) << "column " << col << " '" << heading << "'";
        EXPECT_LE(text.y, grid->GetColLabelSize()) << "column " << col << " '" << heading << "'";
    }
}

/// Every grid that `window` holds.
void CollectGrids(wxWindow* window, std::vector<wxGrid*>& grids) {
    if (auto* grid = dynamic_cast<wxGrid*>(window)) grids.push_back(grid);
    for (wxWindow* child : window->GetChildren()) CollectGrids(child, grids);
}

/// What the user sees of the dialog with the page shown.
void ExpectReadable(CClassicSelectorDlg* dlg) {
    ExpectNothingClipped(dlg);
    std::vector<wxGrid*> grids;
    CollectGrids(dlg, grids);
    for (wxGrid* grid : grids)
        if (grid->IsShownOnScreen()) ExpectHeadingsReadable(grid);
}

/// The share of the pixels along the inner top edge of cell (row, col) of `grid` in the
/// picture `png` of `top` that have (nearly) the colour `colour`.
double FramedShare(const std::string& png, wxWindow* top, wxGrid* grid, int row, int col,
                   const wxColour& colour) {
    wxImage picture(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
    if (!picture.IsOk()) return 0.0;
    const wxRect cell = grid->CellToRect(row, col);
    const wxPoint onScreen =
        grid->GetGridWindow()->ClientToScreen(grid->CalcScrolledPosition(cell.GetTopLeft()));
    const wxPoint at = onScreen - top->GetScreenPosition();
    int hits = 0, total = 0;
    for (int x = at.x + 4; x < at.x + cell.width - 4; ++x) {
        const int y = at.y + 1;
        if (x < 0 || y < 0 || x >= picture.GetWidth() || y >= picture.GetHeight()) continue;
        ++total;
        const int d = std::abs(picture.GetRed(x, y) - colour.Red()) +
                      std::abs(picture.GetGreen(x, y) - colour.Green()) +
                      std::abs(picture.GetBlue(x, y) - colour.Blue());
        if (d < 40) ++hits;
    }
    return total ? double(hits) / total : 0.0;
}

TEST(ClassicSelectorScreenshotTest, EveryPageOfAValidAndAnInvalidFile) {
    const std::string language = vqtest::Language();
    const Texts& texts = language == "de" ? kGerman : kEnglish;
    CVqFileSelectorDlg selector("vilk", SamplePath("tavlor_ready.vilk").c_str(),
                                "Vilk files (*.vilk)|*.vilk|All files (*.*)|*.*||");
    vqtest::AddBoundaryRequests(selector);
    auto* dlg = new CClassicSelectorDlg(&selector);
    DialogCloser closer{dlg};
    ASSERT_TRUE(dlg->Create());
    vqtest::ShowAndSettle(*dlg);
    EXPECT_EQ(dlg->GetTitle(), wxString::FromUTF8(texts.title));
    EXPECT_EQ(dlg->GetCancelButton()->GetLabel(), wxString::FromUTF8(texts.cancel));
    for (const char* file : {"tavlor_ready", "flood_map"}) {
        vqtest::SelectFile(*dlg, SamplePath(std::string(file) + ".vilk"));
        for (int page = 0; page < 5; ++page) {
            EXPECT_EQ(dlg->GetSheet()->GetPageText(size_t(page)),
                      wxString::FromUTF8(texts.pages[page]));
            vqtest::ShowPage(*dlg, page);
            EXPECT_FALSE(vqtest::Screenshot(dlg, "selector-" + language + "-" + file + "-page" +
                                                     std::to_string(page + 1))
                             .empty());
            ExpectReadable(dlg);
        }
        vqtest::ShowPage(*dlg, 0);
    }
}

// A file that cannot be read: under "NOT A VILK FILE" the reason, readable, in the language.
TEST(ClassicSelectorScreenshotTest, AFileThatCannotBeRead) {
    const std::string language = vqtest::Language();
    CVqFileSelectorDlg selector("vilk", SamplePath("tavlor_ready.vilk").c_str(), "");
    vqtest::AddBoundaryRequests(selector);
    auto* dlg = new CClassicSelectorDlg(&selector);
    DialogCloser closer{dlg};
    ASSERT_TRUE(dlg->Create());
    vqtest::ShowAndSettle(*dlg);
    vqtest::SelectFile(*dlg,
                       std::string(VQ_SOURCE_DIR) + "/tests/data/malformed/truncated-header.vilk");
    vqtest::Settle();
    EXPECT_EQ(CVqSelectorAccess(selector).GetFileReadProblem().str(),
              language == "de" ? "beschädigt oder abgeschnitten" : "damaged or truncated");
    EXPECT_FALSE(vqtest::Screenshot(dlg, "selector-" + language + "-unreadable").empty());
    ExpectReadable(dlg);
}

TEST(ClassicSelectorScreenshotTest, CheckBoxPage) {
    CVqFileSelectorDlg selector("vilk", SamplePath("water_quality_1d.vilk").c_str(), "");
    vqtest::AddAnyNumberRequest(selector);
    CUIntArray ticked;
    ticked.Add(2);
    ticked.Add(4);
    selector.SetSelectedItems(ticked);
    auto* dlg = new CClassicSelectorDlg(&selector);
    DialogCloser closer{dlg};
    ASSERT_TRUE(dlg->Create());
    vqtest::ShowAndSettle(*dlg);
    EXPECT_TRUE(dlg->GetOkButton()->IsEnabled());
    EXPECT_FALSE(vqtest::Screenshot(dlg, "selector-" + vqtest::Language() + "-checkboxes").empty());
    ExpectReadable(dlg);
}

// Reached with Tab from the sheet's tabs, a grid frames its cursor cell in the highlight colour;
// when Tab has moved on to OK, the frame is gone.
TEST(ClassicSelectorScreenshotTest, AFocusedGridFramesItsCursorCell) {
    CVqFileSelectorDlg selector("vilk", SamplePath("tavlor_ready.vilk").c_str(),
                                "Vilk files (*.vilk)|*.vilk|All files (*.*)|*.*||");
    vqtest::AddBoundaryRequests(selector);
    auto* dlg = new CClassicSelectorDlg(&selector);
    DialogCloser closer{dlg};
    ASSERT_TRUE(dlg->Create());
    vqtest::ShowAndSettle(*dlg);
    vqtest::PointInto(dlg);
    const wxColour frame = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    struct Page {
        int index;
        const char* name;
    };
    for (const Page& page : {Page{0, "select"}, Page{2, "info"}, Page{3, "constraints"}}) {
        SCOPED_TRACE(page.name);
        vqtest::ShowPage(*dlg, page.index);
        std::vector<wxGrid*> grids;
        CollectGrids(dlg->GetSheet()->GetPage(size_t(page.index)), grids);
        ASSERT_EQ(grids.size(), 1u);
        wxGrid* grid = grids[0];
        dlg->GetSheet()->SetFocus();
        vqtest::Settle();
        wxUIActionSimulator().Char(WXK_TAB);
        ASSERT_TRUE(vqtest::WaitUntil([&] { return vqtest::HasFocusIn(dlg, grid); },
                                      "the focus in the grid"));
        const int row = grid->GetGridCursorRow(), col = grid->GetGridCursorCol();
        ASSERT_GE(row, 0);
        const std::string focused = vqtest::Screenshot(
            dlg, "selector-" + vqtest::Language() + "-focus-" + page.name + "-grid");
        ExpectReadable(dlg);
        EXPECT_GT(FramedShare(focused, dlg, grid, row, col, frame), 0.8);

        wxUIActionSimulator().Char(WXK_TAB);
        ASSERT_TRUE(vqtest::WaitUntil([&] { return vqtest::HasFocusIn(dlg, dlg->GetOkButton()); },
                                      "the focus on OK"));
        const std::string left = vqtest::Screenshot(
            dlg, "selector-" + vqtest::Language() + "-focus-" + page.name + "-left");
        EXPECT_LT(FramedShare(left, dlg, grid, row, col, frame), 0.2);
    }
}

}  // namespace
