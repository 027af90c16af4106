// Pictures of every page of the classic selector for a valid and an invalid file, in the language
// that LC_ALL/LANG choose (the test runs once in English and once in German), with what a user
// sees in them: the page and the chooser drawn, every control whole inside its parent, every text
// whole, every grid column's heading readable. (The frame of a focused grid's cell: KeyboardTest.)
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/notebook.h>

#include <memory>

#include "selector/SelectorAccess.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/ConstrPage.h"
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

/// The Constraints page's messages show whole at the dialog's size: all three columns, the last
/// one ("In the file") ending inside the grid, so that nothing scrolls sideways.
void ExpectWhole(CClassicSelectorDlg* dlg) {
    wxGrid* grid = dlg->GetConstrPage()->GetGrid();
    ASSERT_EQ(grid->GetNumberCols(), 3);
    const wxRect last = grid->CellToRect(0, 2);
    EXPECT_LE(last.GetRight(), grid->GetGridWindow()->GetClientSize().x - 1)
        << "\"" << grid->GetColLabelValue(2) << "\" is cut off";
}

class ClassicSelectorScreenshotTest : public ::testing::Test {
protected:
    void TearDown() override { Close(); }
    void Close() {
        if (m_dlg) vqtest::DestroyNow(m_dlg);
        m_dlg = nullptr;
        m_selector.reset();
    }
    /// Shows the classic dialog on `path` with the requests `add` makes.
    CClassicSelectorDlg& Open(const std::string& path, void (*add)(CVqFileSelectorDlg&)) {
        Close();
        m_selector = std::make_unique<CVqFileSelectorDlg>(
            "vilk", path.c_str(), "Vilk files (*.vilk)|*.vilk|All files (*.*)|*.*||");
        add(*m_selector);
        m_dlg = new CClassicSelectorDlg(m_selector.get());
        EXPECT_TRUE(m_dlg->Create());
        vqtest::ShowAndSettle(*m_dlg);
        return *m_dlg;
    }

    std::unique_ptr<CVqFileSelectorDlg> m_selector;
    CClassicSelectorDlg* m_dlg = nullptr;
};

// Every page for a valid and an invalid file, and the "Select Item" page with check boxes.
TEST_F(ClassicSelectorScreenshotTest, EveryPageOfAValidAndAnInvalidFileAndTheCheckBoxes) {
    const std::string language = vqtest::Language();
    const Texts& texts = language == "de" ? kGerman : kEnglish;
    const struct {
        const char* file;
        void (*requests)(CVqFileSelectorDlg&);
        int pages;
        const char* name;
    } shots[] = {{"tavlor_ready", &vqtest::AddBoundaryRequests, 5, "tavlor_ready-page"},
                 {"flood_map", &vqtest::AddBoundaryRequests, 5, "flood_map-page"},
                 {"water_quality_1d", &vqtest::AddAnyNumberRequest, 1, "checkboxes"}};
    for (const auto& shot : shots) {
        CClassicSelectorDlg& dlg =
            Open(SamplePath(std::string(shot.file) + ".vilk"), shot.requests);
        EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8(texts.title));
        EXPECT_EQ(dlg.GetCancelButton()->GetLabel(), wxString::FromUTF8(texts.cancel));
        for (int page = 0; page < shot.pages; ++page) {
            EXPECT_EQ(dlg.GetSheet()->GetPageText(size_t(page)),
                      wxString::FromUTF8(texts.pages[page]));
            vqtest::ShowPage(dlg, page);
            const std::string name = "selector-" + language + "-" + shot.name;
            vqtest::ExpectDrawn(&dlg, shot.pages > 1 ? name + std::to_string(page + 1) : name,
                                {dlg.GetSheet()->GetCurrentPage(), dlg.GetFileCtrl()});
            ExpectReadable(&dlg);
            if (dlg.GetSheet()->GetCurrentPage() == dlg.GetConstrPage()) ExpectWhole(&dlg);
        }
    }
}

// A file that cannot be read: under "NOT A VILK FILE" the reason, readable, in the language.
TEST_F(ClassicSelectorScreenshotTest, AFileThatCannotBeRead) {
    const std::string language = vqtest::Language();
    CClassicSelectorDlg& dlg = Open(vqtest::ValidSample(), &vqtest::AddBoundaryRequests);
    vqtest::SelectFile(dlg,
                       std::string(VQ_SOURCE_DIR) + "/tests/data/malformed/truncated-header.vilk");
    vqtest::Settle();
    EXPECT_EQ(CVqSelectorAccess(*m_selector).GetFileReadProblem().str(),
              language == "de" ? "beschädigt oder abgeschnitten" : "damaged or truncated");
    vqtest::ExpectDrawn(&dlg, "selector-" + language + "-unreadable",
                        {dlg.GetSheet()->GetCurrentPage()});
    ExpectReadable(&dlg);
}

}  // namespace
