// CResizingDialog: anchoring flags, minimum size, grip, remembered size through the settings store.
#include <gtest/gtest.h>
#include <wx/panel.h>

#include "libs/quarb/QuarbRegistry.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ResizingDialog.h"

namespace {

constexpr UINT kTemplate = 6773;  // any template serves: the validation dialog's
constexpr int kFirstPanel = 2000;

/// A dialog with one 40 x 30 panel per anchoring combination 0 … 15 at known places.
class AnchorDialog : public CResizingDialog {
public:
    AnchorDialog() : CResizingDialog(kTemplate, nullptr) {
        for (int flags = 1; flags < 16; ++flags) AddControl(WORD(kFirstPanel + flags), WORD(flags));
        AddControl(WORD(kFirstPanel), 0);  // registers nothing
    }
    BOOL OnInitDialog() override {
        if (wxWindow* grid = FindWindow(1005)) grid->Hide();  // the template's grid is not used
        for (int flags = 0; flags < 16; ++flags) {
            wxPanel* panel = new wxPanel(this, kFirstPanel + flags, Home(flags), wxSize(40, 30));
            panel->SetBackgroundColour(wxColour(40 + 13 * flags, 90, 200 - 9 * flags));
        }
        return CResizingDialog::OnInitDialog();
    }
    static wxPoint Home(int flags) { return wxPoint(10 + 45 * (flags % 4), 10 + 35 * (flags / 4)); }
    wxWindow* Panel(int flags) { return FindWindow(kFirstPanel + flags); }
};

class ResizingDialogTest : public ::testing::Test {
protected:
    void SetUp() override { vqtest::UseTempConfigHome(); }
    static bool Stored(DWORD& cx, DWORD& cy) {
        return CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CX", cx) &&
               CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CY", cy);
    }
};

// Where each combination's panel lies once the client area has grown by (120, 80), and once it
// has then shrunk to (70, 50) more than at first. A size flag wins over the move flag of its axis.
struct Anchored {
    int flags;
    wxRect grown, shrunk;
};
const Anchored kAnchored[] = {
    {0, {10, 10, 40, 30}, {10, 10, 40, 30}},          // stays
    {1, {175, 10, 40, 30}, {125, 10, 40, 30}},        // moves right
    {2, {100, 90, 40, 30}, {100, 60, 40, 30}},        // moves down
    {3, {265, 90, 40, 30}, {215, 60, 40, 30}},        // moves right and down
    {4, {10, 45, 160, 30}, {10, 45, 110, 30}},        // widens
    {5, {55, 45, 160, 30}, {55, 45, 110, 30}},        // widens, does not move
    {6, {100, 125, 160, 30}, {100, 95, 110, 30}},     // widens and moves down
    {7, {145, 125, 160, 30}, {145, 95, 110, 30}},     // widens and moves down
    {8, {10, 80, 40, 110}, {10, 80, 40, 80}},         // grows down
    {9, {175, 80, 40, 110}, {125, 80, 40, 80}},       // moves right and grows down
    {10, {100, 80, 40, 110}, {100, 80, 40, 80}},      // grows down, does not move
    {11, {265, 80, 40, 110}, {215, 80, 40, 80}},      // moves right and grows down
    {12, {10, 115, 160, 110}, {10, 115, 110, 80}},    // grows both ways
    {13, {55, 115, 160, 110}, {55, 115, 110, 80}},    // grows both ways
    {14, {100, 115, 160, 110}, {100, 115, 110, 80}},  // grows both ways
    {15, {145, 115, 160, 110}, {145, 115, 110, 80}},  // grows both ways
};

TEST_F(ResizingDialogTest, EveryAnchoringCombinationUnderSizeChanges) {
    AnchorDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    vqtest::Settle();
    const wxSize size = dlg.GetSize(), client = dlg.GetClientSize();
    const wxRect firstGrip = dlg.GetGripRect();
    vqtest::ResizeTo(&dlg, size.x + 120, size.y + 80);
    ASSERT_EQ(dlg.GetClientSize(), client + wxSize(120, 80));
    for (const Anchored& a : kAnchored)
        EXPECT_EQ(dlg.Panel(a.flags)->GetRect(), a.grown) << a.flags;
    vqtest::ResizeTo(&dlg, size.x + 70, size.y + 50);
    ASSERT_EQ(dlg.GetClientSize(), client + wxSize(70, 50));
    for (const Anchored& a : kAnchored)
        EXPECT_EQ(dlg.Panel(a.flags)->GetRect(), a.shrunk) << a.flags;
    // The grip is drawn in the new corner, and nothing of it is left where it was.
    const wxImage shot = vqtest::ScreenshotImage(&dlg, "resizing-dialog");
    EXPECT_GT(vqtest::Colours(vqtest::PartOf(shot, &dlg, &dlg, dlg.GetGripRect())).size(), 1u);
    EXPECT_EQ(vqtest::Colours(vqtest::PartOf(shot, &dlg, &dlg, firstGrip)).size(), 1u);
    dlg.Destroy();
}

TEST_F(ResizingDialogTest, MinimumIsTheSizeAtCreation) {
    AnchorDialog dlg;
    ASSERT_TRUE(dlg.Create());
    const wxSize created = dlg.GetSize();
    EXPECT_EQ(dlg.GetMinSize(), created);
    dlg.Show();
    vqtest::Settle();
    vqtest::ResizeTo(&dlg, created.x - 100, created.y - 80);
    EXPECT_EQ(dlg.GetSize(), created);
    vqtest::ResizeTo(&dlg, created.x - 100, created.y + 50);
    EXPECT_EQ(dlg.GetSize(), wxSize(created.x, created.y + 50));
    dlg.Destroy();
}

TEST_F(ResizingDialogTest, RegisteredHiddenControlReappearsAfterSizeChangeUnlessKeptHidden) {
    AnchorDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    dlg.Panel(15)->Hide();
    dlg.Panel(0)->Hide();  // not registered: stays hidden
    vqtest::ResizeTo(&dlg, dlg.GetSize().x + 30, dlg.GetSize().y + 30);
    EXPECT_TRUE(dlg.Panel(15)->IsShown());
    EXPECT_FALSE(dlg.Panel(0)->IsShown());
    // Registered to stay hidden, it follows the frame while hidden.
    dlg.AddControl(WORD(kFirstPanel), RSZ_KEEP_HIDDEN | RSZ_MOVE_X);
    vqtest::ResizeTo(&dlg, dlg.GetSize().x + 30, dlg.GetSize().y + 30);
    EXPECT_FALSE(dlg.Panel(0)->IsShown());
    EXPECT_EQ(dlg.Panel(0)->GetPosition(), AnchorDialog::Home(0) + wxPoint(30, 0));
    dlg.Destroy();
}

TEST_F(ResizingDialogTest, GripCornerAndDrag) {
    AnchorDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    vqtest::Settle();
    const wxRect grip = dlg.GetGripRect();
    const wxSize client = dlg.GetClientSize();
    EXPECT_EQ(grip.GetRight(), client.x - 1);
    EXPECT_EQ(grip.GetBottom(), client.y - 1);
    const wxPoint corner(client.x - 3, client.y - 3);
    EXPECT_TRUE(dlg.IsInGrip(corner));
    EXPECT_FALSE(dlg.IsInGrip(wxPoint(5, 5)));
    // Over a child the child keeps the mouse.
    dlg.Panel(3)->SetSize(client.x - 40, client.y - 30, 40, 30);
    EXPECT_FALSE(dlg.IsInGrip(corner));
    dlg.Panel(3)->SetSize(wxRect(AnchorDialog::Home(3), wxSize(40, 30)));

    // A press in the grip and a drag of (60, 40) resizes the frame by that much.
    const wxSize before = dlg.GetSize();
    auto mouse = [&dlg](wxEventType type, wxPoint at, bool left) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetLeftDown(left);
        event.SetEventObject(&dlg);
        dlg.GetEventHandler()->ProcessEvent(event);
    };
    mouse(wxEVT_LEFT_DOWN, corner, true);
    mouse(wxEVT_MOTION, corner + wxPoint(60, 40), true);
    mouse(wxEVT_LEFT_UP, corner + wxPoint(60, 40), false);
    vqtest::Settle();
    EXPECT_EQ(dlg.GetSize(), before + wxSize(60, 40));
    dlg.Destroy();
}

TEST_F(ResizingDialogTest, RememberedSizeRoundTrip) {
    DWORD cx = 0, cy = 0;
    wxSize chosen;
    {
        AnchorDialog dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.Show();
        vqtest::Settle();
        EXPECT_FALSE(Stored(cx, cy));
        chosen = dlg.GetSize() + wxSize(90, 70);
        vqtest::ResizeTo(&dlg, chosen.x, chosen.y);
        dlg.Destroy();
    }
    ASSERT_TRUE(Stored(cx, cy));
    EXPECT_EQ(wxSize(int(cx), int(cy)), chosen);

    // The next dialog of this kind opens at that size, its controls already moved.
    AnchorDialog next;
    ASSERT_TRUE(next.Create());
    EXPECT_EQ(next.GetSize(), chosen);
    EXPECT_EQ(next.Panel(3)->GetPosition(), AnchorDialog::Home(3) + wxPoint(90, 70));
    next.Show();
    vqtest::Settle();
    // Closing it untouched writes the restored size again.
    CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CX", 1);
    next.Destroy();
    ASSERT_TRUE(Stored(cx, cy));
    EXPECT_EQ(wxSize(int(cx), int(cy)), chosen);
}

TEST_F(ResizingDialogTest, UntouchedDialogWritesNothingAndZeroSizesAreIgnored) {
    {
        AnchorDialog dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.Show();
        vqtest::Settle();
    }  // destroyed without a resize
    DWORD cx = 0, cy = 0;
    EXPECT_FALSE(Stored(cx, cy));

    CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CX", 0);
    CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CY", 500);
    AnchorDialog dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetSize(), dlg.GetMinSize());  // template size kept
    dlg.Destroy();
}

TEST_F(ResizingDialogTest, MissingTemplateIsNoDialog) {
    CResizingDialog dlg(9999, nullptr);
    EXPECT_FALSE(dlg.Create());
}

}  // namespace
