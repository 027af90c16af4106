// CVilkSelectorValidationDlg: template, content, kept margins when resized, the grip's drag.
#include <gtest/gtest.h>

#include "core/ComponentResources.h"
#include "core/ValidationMessageBuffer.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/VilkSelectorValidationDlg.h"

namespace {

void FillSample(CValidationMessageBuffer& buffer) {
    CVqComponentResourceScope scope;
    CString header;
    header.Format("Item Request No. %d", 1);
    buffer.AddHeader(header);
    buffer.AddValidationMessage(1, "Item type = Water level");
    buffer.AddValidationMessage(0, "Unit = m");
    buffer.AddValidationMessage(1, "Number of dimensions = 2");
    CStringArray lines;
    lines.Add("Grid points X = 100");
    lines.Add("Grid points Y = 80");
    lines.Add("Spacing = 25.0");
    buffer.AddValidationMessage(0, lines);
    buffer.AddHeader("Validation of global file properties");
    buffer.AddValidationMessage(1, "All values are single precision floating point");
}

/// The grid's distances to the left, top and right client edges, and the button's place.
void ExpectLayout(CVilkSelectorValidationDlg& dlg) {
    const int m = dlg.GetMargin();
    const wxSize client = dlg.GetClientSize();
    const wxRect grid = dlg.GetGrid()->GetRect();
    const wxRect ok = dlg.GetOkButton()->GetRect();
    EXPECT_EQ(grid.x, m);
    EXPECT_EQ(grid.y, m);
    EXPECT_EQ(client.x - grid.GetRight() - 1, m);
    EXPECT_EQ(ok.x, client.x / 2 - ok.width / 2);  // centred
    EXPECT_EQ(client.y - ok.GetBottom() - 1, m);   // one margin above the bottom
    EXPECT_EQ(ok.y - grid.GetBottom() - 1, m);     // one margin below the grid
}

TEST(VilkSelectorValidationDlgTest, OpensOnBufferAndKeepsMarginsWhenResized) {
    CValidationMessageBuffer buffer;
    FillSample(buffer);
    CVilkSelectorValidationDlg dlg(nullptr);
    dlg.SetValidationBuffer(&buffer);
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(dlg.Create());  // the window exists already
    EXPECT_EQ(dlg.GetTitle(), "VILK File & Selection Validation Messages");
    ASSERT_NE(dlg.GetGrid(), nullptr);
    ASSERT_NE(dlg.GetOkButton(), nullptr);
    EXPECT_GT(dlg.GetMargin(), 0);
    // Template size 300 x 225 dialog units, grid at (7, 7).
    EXPECT_EQ(dlg.GetGrid()->GetPosition(), dlg.ConvertDialogToPixels(wxPoint(7, 7)));
    EXPECT_EQ(dlg.GetGrid()->GetNumberRows(), 9);  // the buffer's rows (ValidationGridTest)

    dlg.Show();
    vqtest::Settle();
    const wxSize opened = dlg.GetSize();
    const struct {
        int dw, dh;
    } kChanges[] = {{200, 150}, {-100, -50}, {0, 300}, {350, 0}, {-450, -400}};
    for (const auto& change : kChanges) {
        vqtest::ResizeTo(&dlg, opened.x + change.dw + 200, opened.y + change.dh + 400);
        SCOPED_TRACE(testing::Message() << "size " << dlg.GetSize().x << "x" << dlg.GetSize().y);
        ExpectLayout(dlg);
    }
    vqtest::ResizeTo(&dlg, opened.x + 150, opened.y + 100);
    ExpectLayout(dlg);

    // Dragging the grip in the lower right corner resizes the dialog by the distance dragged.
    const wxSize before = dlg.GetSize();
    const wxPoint corner = wxPoint(dlg.GetClientSize().x - 3, dlg.GetClientSize().y - 3);
    for (const auto& [type, at] :
         {std::pair(wxEVT_LEFT_DOWN, corner), std::pair(wxEVT_MOTION, corner + wxPoint(60, 40)),
          std::pair(wxEVT_LEFT_UP, corner + wxPoint(60, 40))}) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetLeftDown(type != wxEVT_LEFT_UP);
        event.SetEventObject(&dlg);
        dlg.GetEventHandler()->ProcessEvent(event);
    }
    vqtest::Settle();
    EXPECT_EQ(dlg.GetSize(), before + wxSize(60, 40));
    ExpectLayout(dlg);
    dlg.Destroy();
}

TEST(VilkSelectorValidationDlgTest, WithoutBufferShowsAnEmptyGridOfMessages) {
    CVilkSelectorValidationDlg dlg(nullptr);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetGrid()->GetNumberRows(), 2);
    EXPECT_EQ(dlg.GetGrid()->GetNumberCols(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(dlg.GetGrid()->GetCellValue(r, c), "");
    // Headed as a grid of messages, not with the letters "A" and "B".
    EXPECT_NE(dlg.GetGrid()->GetColLabelValue(0), "A");
    EXPECT_EQ(dlg.GetGrid()->GetColLabelValue(1), "Constraints");
    dlg.Destroy();
}

TEST(VilkSelectorValidationDlgTest, LayoutBeforeInitialisationMovesNothing) {
    CVilkSelectorValidationDlg dlg(nullptr);
    dlg.LayOut();  // no window yet: nothing happens, nothing crashes
    EXPECT_EQ(dlg.GetGrid(), nullptr);
    EXPECT_EQ(dlg.GetMargin(), 0);
}

TEST(VilkSelectorValidationDlgTest, OkEndsTheModalLoop) {
    CValidationMessageBuffer buffer;
    FillSample(buffer);
    CVilkSelectorValidationDlg dlg(nullptr);
    dlg.SetValidationBuffer(&buffer);
    ASSERT_TRUE(dlg.Create());
    dlg.CallAfter([&dlg] { vqtest::ClickId(&dlg, wxID_OK); });
    EXPECT_EQ(dlg.DoModal(), wxID_OK);
    dlg.Destroy();
}

}  // namespace
