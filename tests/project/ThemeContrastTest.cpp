// Coloured texts read well in the theme the program runs under. The test runs in the light theme
// and, as ThemeContrastTest.Dark, with GTK_THEME=Adwaita:dark: in screenshots, the project-aware
// dialog's reason line, the date under its preview and the classic dialog's "No valid items" cell
// reach a contrast of 4.5:1 (WCAG) against what they are drawn on, and the preview and the
// timeline are drawn on the theme's ground, the timeline's dates readable on it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <map>
#include <memory>

#include "project/VilkSelectorPreview.h"
#include "project/VilkTimelinePane.h"
#include "tests/project/VilkProjectSupport.h"
#include "tests/ui/PreviewTestSupport.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/SelectItemPage.h"
#include "ui/ThemeColours.h"

namespace {

bool DarkTheme() {
    const char* theme = std::getenv("GTK_THEME");
    return theme && std::strstr(theme, ":dark");
}

std::string ThemeName() {
    return DarkTheme() ? "dark" : "light";
}

wxColour Pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

/// The text in `part` of a screenshot against its background: the background is the part's most
/// common colour, the text's the one that stands out most from it (the glyphs' stems; their
/// smoothed edges lie between the two). A part without text fails.
void ExpectReadable(const wxImage& part, const std::string& what) {
    ASSERT_TRUE(part.IsOk()) << what;
    std::map<unsigned, int> counts;
    for (int y = 0; y < part.GetHeight(); ++y)
        for (int x = 0; x < part.GetWidth(); ++x) {
            const wxColour c = Pixel(part, x, y);
            ++counts[c.GetRGB()];
        }
    unsigned ground = 0;
    int most = 0;
    for (const auto& [rgb, count] : counts)
        if (count > most) ground = rgb, most = count;
    wxColour background, text;
    background.SetRGB(ground);
    double contrast = 1.0;
    for (const auto& [rgb, count] : counts) {
        wxColour c;
        c.SetRGB(rgb);
        if (VqContrastRatio(c, background) > contrast) {
            contrast = VqContrastRatio(c, background);
            text = c;
        }
    }
    EXPECT_GT(counts.size(), 2u) << what << ": no text";
    EXPECT_GE(contrast, kVqTextContrast)
        << what << ": " << text.GetAsString(wxC2S_HTML_SYNTAX) << " on "
        << background.GetAsString(wxC2S_HTML_SYNTAX) << " in the " << ThemeName() << " theme";
}

/// The theme's view ground is dark under the dark theme (else the dark run proves nothing) and
/// light otherwise.
void ExpectThemeInForce() {
    const double ground = VqRelativeLuminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    if (DarkTheme())
        EXPECT_LT(ground, 0.2) << "the dark theme is not in force";
    else
        EXPECT_GT(ground, 0.5);
}

// The timeline under the list: the theme's ground, its dates readable, valid and invalid bars
// standing out from the ground.
void ExpectTimelineReadable(CVilkSelectorDlg& dlg) {
    vqtest::ShowTimeline(dlg, 2);
    CVilkTimelinePane* pane = dlg.GetTimeline();
    vqtest::PointInto(&dlg);
    const wxImage shot = vqtest::ScreenshotImage(&dlg, "theme-" + ThemeName() + "-timeline");
    const wxImage ground = vqtest::PartOf(shot, &dlg, pane, wxRect(4, 4, 2, 2));
    ASSERT_TRUE(ground.IsOk());
    EXPECT_EQ(Pixel(ground, 0, 0), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    const VqTimelineLayout& layout = pane->GetLayout();
    ASSERT_FALSE(layout.texts.empty());
    for (const VqPreviewLayout::Text& text : layout.texts) {
        const wxRect box(text.box.x, text.box.y, text.box.w, text.box.h);
        ExpectReadable(vqtest::PartOf(shot, &dlg, pane, box), "\"" + text.text + "\"");
    }
    VqTimelineOptions options;
    options.paper = VqRgb{ground.GetRed(0, 0), ground.GetGreen(0, 0), ground.GetBlue(0, 0)};
    const VqTimelineColours colours = VqTimelineColoursOf(options);
    const wxColour back = Pixel(ground, 0, 0);
    for (const VqRgb& c : {colours.valid, colours.invalid})
        EXPECT_GE(VqContrastRatio(wxColour(c.r, c.g, c.b), back), 3.0)
            << "a bar's colour in the " << ThemeName() << " theme";
}

// The project-aware dialog: the date under the preview's slider, the preview's ground, the
// reason of a refused file under the list and the timeline.
TEST(ThemeContrastTest, ReasonLinePreviewAndTimelineOfTheProjectAwareDialog) {
    ExpectThemeInForce();
    vqtest::UseTempConfigHome();
    vqtest::TestProject project;
    const std::string valid = vqtest::AddSample(project, "tavlor_ready.vilk", "boundary.vilk");
    vqtest::AddSample(project, "flood_map.vilk", "flood map.vilk");
    CVqFileSelectorDlg selector("vilk", valid.c_str(), "VILK Files (*.vilk)|*.vilk||");
    vqtest::AddBoundaryRequests(selector);
    CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                         selector.GetFilter());
    vqtest::OpenAndFill(dlg, selector);
    vqtest::ResizeTo(&dlg, 1000, 820);

    CItemPreviewPanel* panel = dlg.GetPreview()->GetPanel();
    ASSERT_TRUE(vqtest::WaitForPicture(panel));
    ASSERT_TRUE(panel->GetStepText()->IsShown());
    const wxImage picture = panel->GetPicture().ConvertToImage();
    EXPECT_EQ(Pixel(picture, 0, 0), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    vqtest::PointInto(&dlg);
    const wxImage shot = vqtest::ScreenshotImage(&dlg, "theme-" + ThemeName() + "-preview");
    ExpectReadable(vqtest::PartOf(shot, &dlg, panel->GetStepText()), "the step's date");

    vqtest::ClickFileRow(dlg, 1);
    ASSERT_FALSE(dlg.GetStatusLine()->GetLabel().empty());
    vqtest::PointInto(&dlg);  // no row tip over the line
    const wxImage refused = vqtest::ScreenshotImage(&dlg, "theme-" + ThemeName() + "-reason");
    ExpectReadable(vqtest::PartOf(refused, &dlg, dlg.GetStatusLine()), "the reason line");
    ExpectTimelineReadable(dlg);
    dlg.Destroy();
}

// The classic dialog: a request no item of the file meets shows "No valid items" on red.
TEST(ThemeContrastTest, NoValidItemsOnRedInTheClassicDialog) {
    CVqFileSelectorDlg selector("vilk", vqtest::SamplePath("bathymetry_static_only.vilk").c_str(),
                                "Vilk files (*.vilk)|*.vilk||");
    vqtest::AddAnyNumberRequest(selector);
    auto* dlg = new CClassicSelectorDlg(&selector);
    ASSERT_TRUE(dlg->Create());
    vqtest::ShowAndSettle(*dlg);
    auto* grid = dlg->GetSelectItemPage()->GetGrid();
    ASSERT_EQ(grid->GetCellValue(0, 1), "No valid items");
    wxRect cell = grid->CellToRect(0, 1);
    grid->CalcScrolledPosition(cell.x, cell.y, &cell.x, &cell.y);
    const wxImage shot = vqtest::ScreenshotImage(dlg, "theme-" + ThemeName() + "-classic");
    ExpectReadable(vqtest::PartOf(shot, dlg, grid->GetGridWindow(), cell.Deflate(2)),
                   "\"No valid items\"");
    vqtest::DestroyNow(dlg);
}

}  // namespace
