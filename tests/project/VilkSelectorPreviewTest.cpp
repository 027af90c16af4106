// The project-aware dialog's preview pane under a virtual X server: beside the item area, it
// follows the chosen file row and the item area's current row, its slider the time steps and its
// choice the layers. Screenshots of a map, a line over time and a 3-D layer in the language that
// LC_ALL chooses (the test runs in English and in German).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/uiaction.h>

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

/// A picture of the dialog with the pointer out of the way (no row tip in the picture).
void Photograph(CVilkSelectorDlg& dlg, const std::string& what) {
    vqtest::PointInto(&dlg);
    EXPECT_FALSE(
        vqtest::Screenshot(&dlg, "preview-" + vqtest::Language() + "-project-" + what).empty());
}

/// The row of the file list whose name is `name`.
int RowOf(CVilkSelectorDlg& dlg, const std::string& name) {
    const std::vector<std::string> names = vqtest::FileColumn(dlg);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    ADD_FAILURE() << name << " is not listed";
    return 0;
}

TEST_F(VilkSelectorPreviewTest, PaneFollowsTheFileRowTheItemRowAndTheStep) {
    const std::string lake = AddSample(m_project, "lake_2d_flow.vilk", "lake.vilk");
    AddSample(m_project, "tide_prediction.vilk", "tide.vilk");
    AddSample(m_project, "sea_3d_temperature.vilk", "sea.vilk");
    CVqFileSelectorDlg selector("vilk", lake.c_str(), kFilter);
    CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                         selector.GetFilter());
    vqtest::OpenAndFill(dlg, selector);
    vqtest::ResizeTo(&dlg, 1000, 820);
    ASSERT_NE(dlg.GetPreview(), nullptr);
    CItemPreviewPanel* panel = dlg.GetPreview()->GetPanel();

    // Beside the item area, as tall as it.
    const wxRect items = dlg.GetItemView()->GetRect(), pane = panel->GetRect();
    EXPECT_GT(pane.x, items.GetRight());
    EXPECT_EQ(pane.y, items.y);
    EXPECT_EQ(pane.height, items.height);
    EXPECT_GT(pane.width, 300);
    vqtest::ExpectNothingClipped(&dlg, dlg.GetFileList());

    // The chosen file's first item, until the item area's current row moves.
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().path, wxString::FromUTF8(lake));
    EXPECT_EQ(panel->GetChoice().item, 1);
    EXPECT_GT(vqtest::ColourCount(panel->GetPicture()), 50u);
    Photograph(dlg, "map");
    dlg.GetItemView()->SetCurrentRow(1);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().item, 2);
    EXPECT_EQ(panel->GetShownData().name, "u velocity");

    vqtest::DragStepTo(panel, 48);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetShownData().step, 48);
    EXPECT_EQ(panel->GetStepText()->GetLabel(), "2020-01-02 00:00:00");

    // Another file row: its items, the pane its first one.
    vqtest::ClickFileRow(dlg, RowOf(dlg, "tide.vilk"));
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().item, 1);
    EXPECT_EQ(panel->GetShownData().kind, VqPreviewKind::kLineOverTime);
    vqtest::DragStepTo(panel, 100);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    Photograph(dlg, "line");

    vqtest::ClickFileRow(dlg, RowOf(dlg, "sea.vilk"));
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    ASSERT_TRUE(panel->GetLayerChoice()->IsShown());
    vqtest::ChooseLayer(panel, 5);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetShownData().layer, 5);
    Photograph(dlg, "layer");
    vqtest::ExpectNothingClipped(&dlg, dlg.GetFileList());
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
    // The second request offers "Don't use" first: that row shows no item.
    dlg.GetItemView()->SetCurrentRow(1);
    vqtest::Pump(50);
    EXPECT_EQ(panel->GetChoice().item, 0);
    EXPECT_FALSE(panel->GetMessage().empty());
    dlg.GetItemView()->PickEntry(2, 1);
    dlg.GetItemView()->SetCurrentRow(2);
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    EXPECT_EQ(panel->GetChoice().item, 2);
    EXPECT_EQ(panel->GetShownData().name, "Current speed");
    dlg.Destroy();
}

}  // namespace
