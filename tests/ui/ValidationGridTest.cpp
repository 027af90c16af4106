// CValidationMessageBuffer::SetupGridCtrl: what the grid shows for buffers of every entry kind.
#include <gtest/gtest.h>
#include <wx/grid.h>

#include <memory>
#include <utility>

#include "core/ComponentResources.h"
#include "core/ValidationMessageBuffer.h"
#include "tests/support/ComponentLanguage.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/BitmapCellRenderer.h"

namespace {

const wxString kCheck = "#BMP(6610)";
const wxString kCross = "#BMP(6608)";

class ValidationGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(500, 400));
        m_grid = new wxGrid(m_frame, wxID_ANY);
        m_grid->CreateGrid(2, 2);
    }
    void TearDown() override { vqtest::DestroyNow(m_frame); }

    /// One row as the user sees it: status cell value, text, whether it is a header row.
    struct Row {
        wxString status;
        wxString text;
        bool header;
    };
    void ExpectRows(const std::vector<Row>& rows) {
        ASSERT_EQ(m_grid->GetNumberRows(), int(rows.size()));
        const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int r = int(i);
            EXPECT_EQ(m_grid->GetCellValue(r, 0), rows[i].status) << "row " << r;
            EXPECT_EQ(m_grid->GetCellValue(r, 1), rows[i].text) << "row " << r;
            EXPECT_EQ(m_grid->GetCellBackgroundColour(r, 1) == face, rows[i].header) << "row " << r;
        }
    }

    wxFrame* m_frame = nullptr;
    wxGrid* m_grid = nullptr;
};

// An empty buffer gives the headings and no rows. A host's own buffer has no texts of what the
// file has: status and constraints only. One such text anywhere gives the grid the column "In the
// file"; a refill follows the new buffer.
TEST_F(ValidationGridTest, FoundColumnOnlyWhenSomeMessageHasAFoundText) {
    CValidationMessageBuffer().SetupGridCtrl(m_grid);
    EXPECT_EQ(m_grid->GetNumberRows(), 0);
    EXPECT_EQ(m_grid->GetNumberCols(), 2);
    EXPECT_EQ(m_grid->GetColLabelValue(0), " Status ");
    EXPECT_EQ(m_grid->GetRowLabelSize(), 0);
    EXPECT_FALSE(m_grid->IsEditable());

    CValidationMessageBuffer host;
    host.AddHeader("Checks of the host");
    host.AddValidationMessage(1, "Water level present");
    CStringArray lines;
    lines.Add("first line");
    lines.Add("second line");
    host.AddValidationMessage(0, lines);
    host.SetupGridCtrl(m_grid);
    EXPECT_EQ(m_grid->GetNumberCols(), 2);
    EXPECT_EQ(m_grid->GetColLabelValue(1), "Constraints");
    ExpectRows({{"", "Checks of the host", true},
                {kCheck, "Water level present", false},
                {kCross, "first line", false},
                {"", "second line", false}});

    CValidationMessageBuffer found;
    found.AddHeader("Item Request No. 1");
    found.AddValidationMessage(1, "Item type = Water level");
    found.AddValidationMessage(0, "Minimum <= -3.0");
    found.SetFound("min -2.1");
    found.SetupGridCtrl(m_grid);
    ASSERT_EQ(m_grid->GetNumberCols(), 3);
    EXPECT_EQ(m_grid->GetColLabelValue(2), "In the file");
    EXPECT_EQ(m_grid->GetCellValue(1, 2), "");
    EXPECT_EQ(m_grid->GetCellValue(2, 2), "min -2.1");
    // The header row is raised across the whole width, the found column too.
    EXPECT_EQ(m_grid->GetCellBackgroundColour(0, 2),
              wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    EXPECT_GT(m_grid->GetColSize(2), 0);

    // Found texts of a message of several lines count as well; one without lines shows nothing.
    CValidationMessageBuffer emptyLines;
    CStringArray none;
    emptyLines.AddValidationMessage(0, none);
    emptyLines.SetFound("not shown");
    emptyLines.SetupGridCtrl(m_grid);
    EXPECT_EQ(m_grid->GetNumberCols(), 2);
    host.SetFound("both lines");
    host.SetupGridCtrl(m_grid);
    ASSERT_EQ(m_grid->GetNumberCols(), 3);
    EXPECT_EQ(m_grid->GetColLabelValue(2), "In the file");
    EXPECT_EQ(m_grid->GetCellValue(2, 2), "both lines");
}

TEST_F(ValidationGridTest, EveryEntryKindBecomesItsRows) {
    CValidationMessageBuffer buffer;
    buffer.AddHeader("Item Request No. 1");
    buffer.AddValidationMessage(1, "Item type = Water level");
    buffer.AddValidationMessage(0, "Unit = m");
    buffer.AddValidationMessage(2, "Any nonzero verdict shows the check mark");
    CStringArray lines;
    lines.Add("line one");
    lines.Add("line two");
    lines.Add("line three");
    buffer.AddValidationMessage(0, lines);
    buffer.SetFound("what the lines found");
    CStringArray none;
    buffer.AddValidationMessage(1, none);  // adds no row
    buffer.AddHeader("Validation of Data Period");
    CStringArray one;
    one.Add("single line of a line message");
    buffer.AddValidationMessage(1, one);
    buffer.SetupGridCtrl(m_grid);
    // What the file has stands beside a message, beside the first of its lines.
    EXPECT_EQ(m_grid->GetCellValue(4, 2), "what the lines found");
    EXPECT_EQ(m_grid->GetCellValue(5, 2), "");

    ExpectRows({{"", "Item Request No. 1", true},
                {kCheck, "Item type = Water level", false},
                {kCross, "Unit = m", false},
                {kCheck, "Any nonzero verdict shows the check mark", false},
                {kCross, "line one", false},
                {"", "line two", false},
                {"", "line three", false},
                {"", "Validation of Data Period", true},
                {kCheck, "single line of a line message", false}});

    // The three lines share one status cell that spans them.
    int rows = 0, cols = 0;
    m_grid->GetCellSize(4, 0, &rows, &cols);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(cols, 1);
    EXPECT_EQ(m_grid->GetCellSize(5, 0, &rows, &cols), wxGrid::CellSpan_Inside);
    m_grid->GetCellSize(8, 0, &rows, &cols);
    EXPECT_EQ(rows, 1);

    // Status images are centred and drawn from the bitmap resources.
    int h = 0, v = 0;
    m_grid->GetCellAlignment(1, 0, &h, &v);
    EXPECT_EQ(h, wxALIGN_CENTRE);
    EXPECT_EQ(v, wxALIGN_CENTRE);
    // The renderer draws the image the verdict chose, whatever the cell's text.
    for (const auto& [row, id] : {std::pair<int, unsigned>{1, 6610u}, {2, 6608u}}) {
        wxGridCellRenderer* renderer = m_grid->GetCellRenderer(row, 0);
        auto* status = dynamic_cast<CBitmapCellRenderer*>(renderer);
        EXPECT_TRUE(status && status->GetBitmapId() == id) << "row " << row;
        renderer->DecRef();
    }

    // A refill leaves nothing of the first table, no span either.
    CValidationMessageBuffer second;
    second.AddValidationMessage(1, "x");
    second.AddValidationMessage(1, "y");
    second.AddValidationMessage(0, "z");
    second.AddValidationMessage(1, "w");
    second.SetupGridCtrl(m_grid);
    ExpectRows(
        {{kCheck, "x", false}, {kCheck, "y", false}, {kCross, "z", false}, {kCheck, "w", false}});
    for (int r = 0; r < 4; ++r) {
        m_grid->GetCellSize(r, 0, &rows, &cols);
        EXPECT_EQ(rows, 1) << "row " << r;
    }
}

TEST_F(ValidationGridTest, TextColumnIsNeverNarrowerThanTheDefaultWidth) {
    CValidationMessageBuffer buffer;
    buffer.AddValidationMessage(1, "x");
    buffer.SetupGridCtrl(m_grid);
    EXPECT_GE(m_grid->GetColSize(1), m_grid->GetDefaultColSize());

    CValidationMessageBuffer wide;
    wide.AddValidationMessage(1, CString('w', 200));
    wide.SetupGridCtrl(m_grid);
    EXPECT_GT(m_grid->GetColSize(1), m_grid->GetDefaultColSize());
    // The status column fits the image and its heading.
    EXPECT_GE(m_grid->GetColSize(0), 16);
}

TEST_F(ValidationGridTest, GermanHeadingsAndResourceModuleRestored) {
    vqtest::ComponentLanguage german("de");
    const HINSTANCE before = AfxGetResourceHandle();
    CValidationMessageBuffer buffer;
    buffer.AddValidationMessage(1, "x");
    buffer.SetupGridCtrl(m_grid);
    EXPECT_EQ(m_grid->GetColLabelValue(1), "Bedingungen");
    EXPECT_EQ(m_grid->GetCellValue(0, 0), kCheck);
    EXPECT_EQ(AfxGetResourceHandle(), before);
}

}  // namespace
