// The classic dialog's "Preview" page under a virtual X server: it follows the selected file and
// the "Select Item" page's current cell, its slider the time steps and its choice the layers, and
// it answers while the worker draws. Screenshots of a map, a line over time and a 3-D layer, each
// showing the worker's picture, in the language that LC_ALL chooses (the test runs in English and
// in German).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "tests/ui/PreviewTestSupport.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/PreviewPage.h"
#include "ui/SelectItemPage.h"
#include "ui/SelectorSheet.h"

namespace {

using vqtest::SamplePath;

constexpr int kPreviewPage = 4;

class PreviewPageTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (m_dlg) vqtest::DestroyNow(m_dlg);
        m_selector.reset();
    }
    /// A selector kept until its dialog has gone.
    CVqFileSelectorDlg& Selector(const std::string& sample) {
        m_selector = std::make_unique<CVqFileSelectorDlg>("vilk", SamplePath(sample).c_str(), "");
        return *m_selector;
    }
    CClassicSelectorDlg& Open(CVqFileSelectorDlg& selector) {
        m_dlg = new CClassicSelectorDlg(&selector);
        EXPECT_TRUE(m_dlg->Create());
        m_dlg->SetSize(1000, 860);
        vqtest::ShowAndSettle(*m_dlg);
        return *m_dlg;
    }
    /// Shows the preview page and waits for its picture; the panel.
    CItemPreviewPanel* ShowPreview() {
        vqtest::ShowPage(*m_dlg, m_dlg->GetSheet()->GetSelectorPageCount() - 1);
        CItemPreviewPanel* panel = m_dlg->GetPreviewPage()->GetPanel();
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(vqtest::WaitForPicture(panel));
        }
        return panel;
    }
    /// Photographs the dialog: the panel shows the worker's picture, nearly all its colours.
    void Screenshot(const std::string& what) {
        CItemPreviewPanel* panel = m_dlg->GetPreviewPage()->GetPanel();
        const wxImage shot =
            vqtest::ScreenshotImage(m_dlg, "preview-" + vqtest::Language() + "-classic-" + what);
        const std::set<unsigned> shown = vqtest::Colours(vqtest::PartOf(shot, m_dlg, panel));
        const std::set<unsigned> drawn = vqtest::Colours(panel->GetPicture().ConvertToImage());
        const auto found = std::count_if(drawn.begin(), drawn.end(),
                                         [&shown](unsigned c) { return shown.count(c) > 0; });
        EXPECT_GT(std::size_t(found), drawn.size() * 9 / 10) << what;
    }

    std::unique_ptr<CVqFileSelectorDlg> m_selector;
    CClassicSelectorDlg* m_dlg = nullptr;
};

TEST_F(PreviewPageTest, FollowsTheCurrentCellAndTheTimeSteps) {
    CVqFileSelectorDlg& selector = Selector("tavlor_ready.vilk");
    vqtest::AddBoundaryRequests(selector);
    CClassicSelectorDlg& dlg = Open(selector);
    EXPECT_EQ(dlg.GetSheet()->GetPageText(kPreviewPage),
              vqtest::Language() == "de" ? wxString::FromUTF8("Vorschau") : wxString("Preview"));
    // The first request's cell holds the cursor: its only item, the water level.
    CItemPreviewPanel* panel = ShowPreview();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetChoice().path, wxString::FromUTF8(SamplePath("tavlor_ready.vilk")));
    EXPECT_EQ(panel->GetChoice().item, 1);
    EXPECT_EQ(panel->GetShownData().name, "Water level");
    ASSERT_TRUE(panel->GetPicture().IsOk());
    EXPECT_GT(vqtest::ColourCount(panel->GetPicture()), 50u);
    EXPECT_TRUE(panel->GetStepSlider()->IsShown());
    EXPECT_EQ(panel->GetStepSlider()->GetMax(), 24);
    EXPECT_FALSE(panel->GetLayerChoice()->IsShown());
    EXPECT_EQ(panel->GetStepText()->GetLabel(), "2020-01-01 00:00:00");
    Screenshot("map");

    // Steps asked for faster than they are drawn, one turn of the event loop apart (how long a
    // turn takes meanwhile is measured by bench/preview), up to the last: the date follows at
    // once, the picture of the last step when drawn.
    const wxBitmap first = panel->GetPicture();
    for (int step = 1; step <= 24; ++step) {
        vqtest::DragStepTo(panel, step);
        vqtest::RunPending();
    }
    EXPECT_EQ(panel->GetStepText()->GetLabel(), "2020-01-02 00:00:00");
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetShownData().step, 24);
    EXPECT_FALSE(vqtest::SamePixels(first, panel->GetPicture()));

    // The third request's cell with its second entry, the current speed.
    vqtest::ShowPage(dlg, 0);
    wxGrid* grid = dlg.GetSelectItemPage()->GetGrid();
    vqtest::ChooseEntry(grid, 2, 1, 1);
    grid->SetGridCursor(2, 1);
    EXPECT_EQ(dlg.GetSelectItemPage()->GetCurrentItemNumber(), 2);
    panel = ShowPreview();
    EXPECT_EQ(panel->GetChoice().item, 2);
    EXPECT_EQ(panel->GetShownData().name, "Current speed");
    EXPECT_EQ(panel->GetStep(), 0);  // another item starts at its first step

    // Another file: its first item.
    vqtest::SelectFile(dlg, SamplePath("lake_2d_flow.vilk"));
    vqtest::WaitUntil(
        [panel] {
            return panel->GetChoice().path == wxString::FromUTF8(SamplePath("lake_2d_flow.vilk"));
        },
        "the preview to follow the selected file");
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().path, wxString::FromUTF8(SamplePath("lake_2d_flow.vilk")));
}

TEST_F(PreviewPageTest, LineOverTimeAndALayerOfA3DItem) {
    CVqFileSelectorDlg& selector = Selector("tide_prediction.vilk");
    Open(selector);
    CItemPreviewPanel* panel = ShowPreview();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetShownData().kind, VqPreviewKind::kLineOverTime);
    EXPECT_EQ(panel->GetStepSlider()->GetMax(), 144);
    vqtest::DragStepTo(panel, 72);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetStepText()->GetLabel(), "2023-03-21 00:00:00");
    Screenshot("line");

    vqtest::SelectFile(*m_dlg, SamplePath("sea_3d_temperature.vilk"));
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetShownData().kind, VqPreviewKind::kMap);
    ASSERT_TRUE(panel->GetLayerChoice()->IsShown());
    EXPECT_EQ(panel->GetLayerChoice()->GetCount(), 10u);
    // Each layer named by its depth (2 m apart).
    EXPECT_EQ(panel->GetLayerChoice()->GetString(2).ToStdString(),
              "3 / 10: 4" + (panel->GetShownData().axisUnit.empty()
                                 ? std::string()
                                 : " " + panel->GetShownData().axisUnit));
    // A square grid is drawn square on the page's wide picture.
    const VqPreviewRect plot = panel->GetShownLayout().plot;
    EXPECT_NEAR(plot.w, plot.h, 1);
    const wxBitmap bottom = panel->GetPicture();
    vqtest::ChooseLayer(panel, 9);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetShownData().layer, 9);
    EXPECT_FALSE(vqtest::SamePixels(bottom, panel->GetPicture()));
    Screenshot("layer");
    // The step's one scale over every layer: the legend's ends change, the picture with them.
    ASSERT_TRUE(panel->GetSameScaleBox()->IsShown());
    const double own = panel->GetShownData().maximum - panel->GetShownData().minimum;
    const wxBitmap layered = panel->GetPicture();
    wxCheckBox* same = panel->GetSameScaleBox();
    vqtest::MouseTo(same->GetScreenRect().GetPosition() + wxPoint(8, same->GetSize().y / 2));
    vqtest::Click();
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_TRUE(panel->GetSameScale());
    EXPECT_GT(panel->GetShownData().maximum - panel->GetShownData().minimum, own);
    EXPECT_FALSE(vqtest::SamePixels(layered, panel->GetPicture()));
}

}  // namespace
