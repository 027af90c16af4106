// File-type icons from the icon theme and the help book, in a running wxApp.
#include <gtest/gtest.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpwnd.h>

#include <algorithm>
#include <cstdlib>

#include "core/ComponentResources.h"
#include "desktop/FileTypeIcon.h"
#include "desktop/HelpBook.h"
#include "tests/support/ComponentLanguage.h"
#include "tests/ui/UiTestSupport.h"

namespace {

TEST(FileTypeIcon, TypeAndIconByNameAlone) {
    EXPECT_EQ(VqGetFileContentType("NOTES.TXT"), "text/plain");
    EXPECT_EQ(VqGetFileContentType("/no/such/folder/picture.png"), "image/png");
    EXPECT_EQ(VqGetFileContentType("model.vilk"), "application/octet-stream");
    // Without an icon of its own a type shows the generic one of its kind.
    EXPECT_EQ(VqGetFileTypeIconName("notes.txt"), "text-x-generic");
    EXPECT_EQ(VqGetFileTypeIconName("model.no-such-type"), "application-x-generic");
    for (const char* name : {"a.vilk", "b.png", "c.unknown-extension"})
        for (int size : {16, 24, 48})
            EXPECT_EQ(VqGetFileTypeIcon(name, size).GetSize(), wxSize(size, size));

    wxImageList images(16, 16, false, 6);
    CFileTypeImages types(images);
    const int text = types.GetImage("a.txt");
    EXPECT_EQ(types.GetImage("b.TXT"), text);
    EXPECT_EQ(types.GetImage("notes.csv"), text);  // another type with the same icon
    EXPECT_NE(types.GetImage("c.png"), text);
    EXPECT_EQ(images.GetImageCount(), 2);
}

/// The largest difference of one colour or alpha value between two pictures of one size.
int LargestDifference(const wxImage& a, const wxImage& b) {
    int largest = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            largest = std::max({largest, std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)),
                                std::abs(a.GetAlpha(x, y) - b.GetAlpha(x, y))});
    return largest;
}

wxImage WithAlpha(wxImage image) {
    if (!image.HasAlpha()) image.InitAlpha();
    return image;
}

// The desktop knows nothing of the format here: the icon is the bundled one, drawn at the size
// asked for (sharp at twice the size, not blown up).
TEST(FileTypeIcon, VilkFilesShowTheBundledFormatIconWhereTheDesktopLacksIt) {
    for (const char* name : {"model.vilk", "/data/RUN 1.VILK"}) {
        EXPECT_EQ(VqGetFileTypeIconName(name), kVqVilkIconName) << name;
        for (int size : {16, 32, 48}) {
            const wxImage icon = WithAlpha(VqGetFileTypeIcon(name, size).ConvertToImage());
            const wxImage bundled =
                WithAlpha(VqGetVilkFormatIcon().GetBitmap(wxSize(size, size)).ConvertToImage());
            ASSERT_EQ(icon.GetSize(), wxSize(size, size));
            EXPECT_EQ(LargestDifference(icon, bundled), 0) << name << " " << size;
        }
    }
    // Drawn, not scaled: the 32-pixel icon is not the 16-pixel one doubled.
    const wxImage small = WithAlpha(VqGetFileTypeIcon("a.vilk", 16).ConvertToImage());
    const wxImage large = WithAlpha(VqGetFileTypeIcon("a.vilk", 32).ConvertToImage());
    EXPECT_GT(LargestDifference(small.Scale(32, 32, wxIMAGE_QUALITY_NEAREST), large), 40);
    // Another name keeps the theme's icon.
    EXPECT_NE(VqGetFileTypeIconName("model.vilk.bak"), kVqVilkIconName);
}

// Run by the package tests with the installed tree on XDG_DATA_DIRS (skipped otherwise): there
// the desktop gives a Vilk file its content type, and the icon comes from the theme, whose
// pictures are the installed PNGs.
TEST(FileTypeIcon, VilkTypeAndIconFromTheDesktopWhereInstalled) {
    const char* prefix = std::getenv("VQ_TEST_INSTALLED_PREFIX");
    if (!prefix) GTEST_SKIP() << "needs an installed tree (package_FileTypeIconFromTheme)";
    EXPECT_EQ(VqGetFileContentType("model.vilk"), kVqVilkContentType);
    EXPECT_EQ(VqGetFileTypeIconName("model.vilk"), kVqVilkIconName);
    for (int size : {16, 48}) {
        const wxString png = wxString::Format(
            "%s/share/icons/hicolor/%dx%d/mimetypes/application-x-vilk.png", prefix, size, size);
        const wxImage installed = WithAlpha(wxImage(png));
        const wxImage icon = WithAlpha(VqGetFileTypeIcon("model.vilk", size).ConvertToImage());
        const wxImage bundled =
            WithAlpha(VqGetVilkFormatIcon().GetBitmap(wxSize(size, size)).ConvertToImage());
        ASSERT_TRUE(installed.IsOk()) << png;
        ASSERT_EQ(icon.GetSize(), installed.GetSize());
        // The theme's picture, up to the rounding of premultiplied alpha.
        EXPECT_LE(LargestDifference(icon, installed), 2) << size;
        EXPECT_GT(LargestDifference(icon, bundled), 2) << size;
    }
}

// Each language's book holds the topics; the help window opens on the topic's page and shows it.
TEST(HelpBook, TopicsInBothLanguagesAndEnglishForOthers) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        vqtest::ComponentLanguage scope(language);
        EXPECT_EQ(VqHelpTopicPage(VQ_HELP_FILE_SELECTION),
                  wxString("memory:vqvilkselection-help/") + language + "/6758.html");
        EXPECT_TRUE(
            VqHelpTopicPage(VQ_HELP_VILK_SELECTION).EndsWith(wxString(language) + "/6759.html"));
        EXPECT_EQ(VqHelpTopicPage(1234), "");
        EXPECT_FALSE(VqShowHelp(nullptr, 1234));  // nothing shown, nothing waits
        wxString opened;
        wxTheApp->CallAfter([&opened, language] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* help = dynamic_cast<wxHtmlHelpDialog*>(window); help && help->IsShown()) {
                    wxHtmlWindow* page = help->GetHelpWindow()->GetHtmlWindow();
                    opened = page->GetOpenedPage();
                    vqtest::ExpectDrawn(help, std::string("help-6758-") + language, {page});
                    help->EndModal(wxID_CANCEL);
                }
        });
        EXPECT_TRUE(VqShowHelp(nullptr, VQ_HELP_FILE_SELECTION));
        EXPECT_EQ(opened, VqHelpTopicPage(VQ_HELP_FILE_SELECTION));
    }
    static const VqStringEntry kFrench[] = {{6767, "Ne pas utiliser"}};
    vqtest::ComponentLanguage scope(AfxRegisterResourceModule("VqVilkSelection", "fr", kFrench, 1));
    EXPECT_EQ(VqHelpBookLanguage(), "en");
}

}  // namespace
