// The project-aware dialog's preview pane under a virtual X server: beside the item area, it
// follows the chosen file row and the item area's current row. A screenshot of a map in the
// language that LC_ALL chooses (the test runs in English and in German). The pane's own steps,
// layers and kinds of picture are the classic dialog's preview page's (PreviewPageTest).
#include <gtest/gtest.h>
#include <requests/RequestFile.h>
#include <stdlib.h>

#include "project/VilkSelectorPreview.h"
#include "selector/VqFileSelectorDlg.h"
#include "tests/project/VilkProjectSupport.h"
#include "tests/ui/ModalTesting.h"
#include "tests/ui/PreviewTestSupport.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using vqtest::AddSample;

const char kFilter[] = "VILK Files (*.vilk)|*.vilk|All Files (*.*)|*.*||";

// Pixels of the panel's picture in the colour that marks values outside the request's range.
std::size_t MarkPixels(CItemPreviewPanel* panel) {
    const wxColour ground = panel->GetBackgroundColour();
    const VqRgb mark = VqPreviewMarkColour(VqRgb{ground.Red(), ground.Green(), ground.Blue()});
    const wxImage image = panel->GetPicture().ConvertToImage();
    const unsigned char* rgb = image.GetData();
    std::size_t count = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, rgb += 3)
        count += rgb[0] == mark.r && rgb[1] == mark.g && rgb[2] == mark.b;
    return count;
}

class VilkSelectorPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        VqDialogHook::isShown = [](wxDialog* d) { return dynamic_cast<CVilkSelectorDlg*>(d); };
        vqtest::UseTempConfigHome();
        CVqFileSelectorDlg::InitInstance();
    }
    VqDialogHook m_strayDialogs;
    vqtest::TestProject m_project;
};

TEST_F(VilkSelectorPreviewTest, PaneFollowsTheFileRowAndTheItemRow) {
    const std::string lake = AddSample(m_project, "lake_2d_flow.vilk", "lake.vilk");
    AddSample(m_project, "tide_prediction.vilk", "tide.vilk");
    CVqFileSelectorDlg selector("vilk", lake.c_str(), kFilter);
    CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                         selector.GetFilter());
    vqtest::OpenAndFill(dlg, selector);
    vqtest::ResizeTo(&dlg, 1000, 820);
    ASSERT_NE(dlg.GetPreview(), nullptr);
    CItemPreviewPanel* panel = dlg.GetPreview()->GetPanel();

    // Beside the item area, as tall as it; the item area takes what the larger dialog gains.
    const wxRect items = dlg.GetItemView()->GetScreenRect(), pane = panel->GetScreenRect();
    EXPECT_GT(pane.x, items.GetRight());
    EXPECT_EQ(pane.y, items.y);
    EXPECT_EQ(pane.height, items.height);
    EXPECT_GT(pane.width, 200);
    EXPECT_GT(items.width, 2 * pane.width);
    vqtest::ExpectNothingClipped(&dlg, dlg.GetFileList());

    // The chosen file's first item, until the item area's current row moves.
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().path, wxString::FromUTF8(lake));
    EXPECT_EQ(panel->GetChoice().item, 1);
    EXPECT_GT(vqtest::ColourCount(panel->GetPicture()), 50u);
    vqtest::PointInto(&dlg);  // no row tip in the picture
    // The map shows on the screen: half its colours at least (a message has far fewer).
    vqtest::ExpectDrawn(&dlg, "preview-" + vqtest::Language() + "-project-map", {panel},
                        vqtest::ColourCount(panel->GetPicture()) / 2);
    dlg.GetItemView()->SetCurrentRow(1);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().item, 2);
    EXPECT_EQ(panel->GetShownData().name, "u velocity");

    // Another file row: the pane shows its first item.
    vqtest::ClickFileRow(dlg, 1);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().item, 1);
    EXPECT_EQ(panel->GetShownData().kind, VqPreviewKind::kLineOverTime);

    // A narrow pane cuts the step's text and keeps the slider usable, or leaves the step row
    // out when not even the slider fits.
    for (int width : {150, 60, 30}) {
        panel->SetSize(width, 300);
        vqtest::Settle();
        wxSlider* slider = panel->GetStepSlider();
        EXPECT_TRUE(!slider->IsShown() || slider->GetSize().x >= slider->GetMinSize().x) << width;
        wxStaticText* text = panel->GetStepText();
        EXPECT_TRUE(!text->IsShown() || text->GetRect().GetRight() <= width) << width;
    }
}

TEST_F(VilkSelectorPreviewTest, InTheRequestGridThePaneShowsTheCurrentRequestsChosenItem) {
    const std::string file = AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    CVqFileSelectorDlg selector("vilk", file.c_str(), kFilter);
    vqtest::AddBoundaryRequests(selector);
    CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                         selector.GetFilter());
    vqtest::OpenAndFill(dlg, selector);
    ASSERT_EQ(dlg.GetItemMode(), VqItemMode::Grid);
    CItemPreviewPanel* panel = dlg.GetPreview()->GetPanel();
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetShownData().name, "Water level");
    // These requests set no value range: nothing is marked.
    EXPECT_EQ(MarkPixels(panel), 0u);
    // The second request offers "Don't use" first: that row shows no item.
    dlg.GetItemView()->SetCurrentRow(1);
    vqtest::WaitUntil([panel] { return panel->GetChoice().item == 0; },
                      "the pane to follow the current request");
    vqtest::Settle();
    EXPECT_EQ(panel->GetChoice().item, 0);
    EXPECT_FALSE(panel->GetMessage().empty());
    dlg.GetItemView()->PickEntry(2, 1);
    dlg.GetItemView()->SetCurrentRow(2);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().item, 2);
    EXPECT_EQ(panel->GetShownData().name, "Current speed");
    dlg.Destroy();
}

TEST_F(VilkSelectorPreviewTest, PaneMarksWhereTheValuesLeaveTheRequestsRangeAndPeriod) {
    // The water level runs from -1 to 1 over 25 hours; the request allows 0 to 0.5 within the
    // first 12 hours.
    const std::string file = AddSample(m_project, "tavlor_ready.vilk", "a.vilk");
    CVqFileSelectorDlg selector("vilk", file.c_str(), kFilter);
    ApplyRequestFile(VQ_SOURCE_DIR "/samples/requests/boundary.json", selector);
    CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                         selector.GetFilter());
    vqtest::OpenAndFill(dlg, selector);
    CItemPreviewPanel* panel = dlg.GetPreview()->GetPanel();
    ASSERT_TRUE(vqtest::WaitUntil(
        [panel] { return !panel->IsBusy() && panel->GetPicture().IsOk() && MarkPixels(panel) > 0; },
        "the values outside the range marked"));
    EXPECT_EQ(panel->GetShownData().name, "Water level");
    // The strip under the slider marks the hours after the period, not those within it.
    EXPECT_TRUE(panel->GetStepMarks()->IsShown());
    EXPECT_FALSE(panel->IsStepMarked(0));
    EXPECT_FALSE(panel->IsStepMarked(12));
    EXPECT_TRUE(panel->IsStepMarked(13));
    EXPECT_TRUE(panel->IsStepMarked(24));
    dlg.Destroy();
}

}  // namespace
