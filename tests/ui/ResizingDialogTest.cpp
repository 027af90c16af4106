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

TEST_F(ResizingDialogTest, EveryAnchoringCombinationUnderSizeChanges) {
    AnchorDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.Show();
    vqtest::Settle();
    const wxSize start = dlg.GetClientSize();
    const struct { int dx, dy; } kSteps[] = {{120, 80}, {-50, 30}, {0, -60}, {200, 0}};
    int totalX = 0, totalY = 0;
    for (const auto& step : kSteps) {
        const wxSize before = dlg.GetSize();
        vqtest::ResizeTo(&dlg, before.x + step.dx, before.y + step.dy);
        totalX = dlg.GetClientSize().x - start.x;
        totalY = dlg.GetClientSize().y - start.y;
        for (int flags = 0; flags < 16; ++flags) {
            SCOPED_TRACE(testing::Message()
                         << "flags " << flags << " change " << totalX << "," << totalY);
            const wxRect r = dlg.Panel(flags)->GetRect();
            const wxPoint home = AnchorDialog::Home(flags);
            const bool sizeX = flags & RSZ_SIZE_X, sizeY = flags & RSZ_SIZE_Y;
            const bool moveX = !sizeX && (flags & RSZ_MOVE_X);
            const bool moveY = !sizeY && (flags & RSZ_MOVE_Y);
            EXPECT_EQ(r.x, home.x + (moveX ? totalX : 0));
            EXPECT_EQ(r.y, home.y + (moveY ? totalY : 0));
            EXPECT_EQ(r.width, 40 + (sizeX ? totalX : 0));
            EXPECT_EQ(r.height, 30 + (sizeY ? totalY : 0));
        }
    }
    EXPECT_NE(totalX, 0);
    vqtest::Screenshot(&dlg, "resizing-dialog");
    dlg.Destroy();
}

TEST_F(ResizingDialogTest, MinimumIsTheSizeAtCreation) {
    AnchorDialog dlg;
    EXPECT_EQ(dlg.GetMinimumSize(), wxSize(0, 0));
    ASSERT_TRUE(dlg.Create());
    const wxSize created = dlg.GetSize();
    EXPECT_EQ(dlg.GetMinimumSize(), created);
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
    EXPECT_EQ(dlg.GetSize(), dlg.GetMinimumSize());  // template size kept
    dlg.Destroy();
}

TEST_F(ResizingDialogTest, MissingTemplateIsNoDialog) {
    CResizingDialog dlg(9999, nullptr);
    EXPECT_FALSE(dlg.Create());
}

}  // namespace
