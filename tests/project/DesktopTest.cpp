// File-type icons from the icon theme and the help book, in a running wxApp.
#include <gtest/gtest.h>
#include <wx/html/helpdlg.h>

#include "core/ComponentResources.h"
#include "desktop/FileTypeIcon.h"
#include "desktop/HelpBook.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Content types come from the name alone: case does not matter, a path whose folder does not exist
// still gets its type, and an unknown extension gets application/octet-stream.
TEST(FileTypeIcon, TypeAndIconByNameAlone) {
    EXPECT_EQ(VqGetFileContentType("NOTES.TXT"), "text/plain");
    EXPECT_EQ(VqGetFileContentType("/no/such/folder/picture.png"), "image/png");
    EXPECT_EQ(VqGetFileContentType("model.vilk"), "application/octet-stream");
    // Without an icon of its own a type shows the generic one of its kind.
    EXPECT_EQ(VqGetFileTypeIconName("notes.txt"), "text-x-generic");
    EXPECT_EQ(VqGetFileTypeIconName("model.vilk"), "application-x-generic");
    // Each requested size, even for an unknown extension, yields an icon of exactly that square
    // size.
    for (const char* name : {"a.vilk", "b.png", "c.unknown-extension"})
        for (int size : {16, 24, 48})
            EXPECT_EQ(VqGetFileTypeIcon(name, size).GetSize(), wxSize(size, size));

    // CFileTypeImages fills this list as names are asked. Here txt, TXT and csv share one entry
    // and png adds a second, so two images in all.
    wxImageList images(16, 16, false, 6);
    CFileTypeImages types(images);
    const int text = types.GetImage("a.txt");
    EXPECT_EQ(types.GetImage("b.TXT"), text);
    EXPECT_EQ(types.GetImage("notes.csv"), text);  // another type with the same icon
    EXPECT_NE(types.GetImage("c.png"), text);
    EXPECT_EQ(images.GetImageCount(), 2);
}

/// Switches the component to another language for one test.
class LanguageScope {
public:
    // Saves the current resource handle before switching, and the destructor restores it when the
    // scope ends, so each loop pass starts from the same handle.
    explicit LanguageScope(HINSTANCE module) : m_previous(VqGetComponentResourceHandle()) {
        VqSetComponentResourceHandle(module);
    }
    ~LanguageScope() { VqSetComponentResourceHandle(m_previous); }

private:
    HINSTANCE m_previous;
};

// An unknown topic id such as 1234 gives an empty page, and showing it returns false.
TEST(HelpBook, TopicsInBothLanguagesAndEnglishForOthers) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        LanguageScope scope(AfxFindResourceModule("VqVilkSelection", language));
        EXPECT_EQ(VqHelpTopicPage(VQ_HELP_FILE_SELECTION),
                  wxString("memory:vqvilkselection-help/") + language + "/6758.html");
        EXPECT_TRUE(
            VqHelpTopicPage(VQ_HELP_VILK_SELECTION).EndsWith(wxString(language) + "/6759.html"));
        EXPECT_EQ(VqHelpTopicPage(1234), "");
        EXPECT_FALSE(VqShowHelp(nullptr, 1234));  // nothing shown, nothing waits
    }
    // A French module holding a single string entry still leaves the help book in English.
    static const VqStringEntry kFrench[] = {{6767, "Ne pas utiliser"}};
    LanguageScope scope(AfxRegisterResourceModule("VqVilkSelection", "fr", kFrench, 1));
    EXPECT_EQ(VqHelpBookLanguage(), "en");
}

TEST(HelpBook, Screenshots) {
    for (const char* language : {"en", "de"}) {
        LanguageScope scope(AfxFindResourceModule("VqVilkSelection", language));
        bool shown = false;
        // Queued before VqShowHelp, this runs inside the help dialog's modal loop. It captures the
        // visible help dialog and ends the modal loop, so VqShowHelp can return.
        wxTheApp->CallAfter([&shown, language] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* help = dynamic_cast<wxHtmlHelpDialog*>(window); help && help->IsShown()) {
                    vqtest::Screenshot(help, std::string("help-6758-") + language);
                    shown = true;
                    help->EndModal(wxID_CANCEL);
                }
        });
        EXPECT_TRUE(VqShowHelp(nullptr, VQ_HELP_FILE_SELECTION));
        // True only if the queued callback found a shown help dialog.
        EXPECT_TRUE(shown);
    }
}

}  // namespace
