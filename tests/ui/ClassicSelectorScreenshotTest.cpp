// Pictures of every page of the classic selector for a valid and an invalid file, in the language
// that LC_ALL/LANG choose (the test runs once in English and once in German).
#include <gtest/gtest.h>

#include <cstring>

#include "core/ComponentResources.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/SelectorSheet.h"

namespace {

using vqtest::SamplePath;

struct Texts {
    const char* title;
    const char* cancel;
    const char* pages[4];
};

const Texts kEnglish = {
    "Open", "Cancel", {"Select Item", "Period Info.", "Item Info.", "Constraints Info."}};
const Texts kGerman = {
    "Öffnen", "Abbrechen", {"Element wählen", "Zeitraum", "Elementinfo", "Bedingungen"}};

/// Destroys the dialog (at once) before the selector it shows goes out of scope.
struct DialogCloser {
    CClassicSelectorDlg* dlg;
    ~DialogCloser() {
        dlg->Destroy();
        vqtest::Pump(10);
    }
};

std::string Language() {
    return AfxGetResourceModuleLanguage(VqGetComponentResourceHandle());
}

TEST(ClassicSelectorScreenshotTest, EveryPageOfAValidAndAnInvalidFile) {
    const std::string language = Language();
    const Texts& texts = language == "de" ? kGerman : kEnglish;
    CVqFileSelectorDlg selector("vilk", SamplePath("tavlor_ready.vilk").c_str(),
                                "Vilk files (*.vilk)|*.vilk|All files (*.*)|*.*||");
    vqtest::AddBoundaryRequests(selector);
    auto* dlg = new CClassicSelectorDlg(&selector);
    DialogCloser closer{dlg};
    ASSERT_TRUE(dlg->Create());
    vqtest::ShowAndSettle(*dlg);
    EXPECT_EQ(dlg->GetTitle(), wxString::FromUTF8(texts.title));
    EXPECT_EQ(dlg->GetCancelButton()->GetLabel(), wxString::FromUTF8(texts.cancel));
    for (const char* file : {"tavlor_ready", "flood_map"}) {
        vqtest::SelectFile(*dlg, SamplePath(std::string(file) + ".vilk"));
        for (int page = 0; page < 4; ++page) {
            EXPECT_EQ(dlg->GetSheet()->GetPageText(size_t(page)),
                      wxString::FromUTF8(texts.pages[page]));
            vqtest::ShowPage(*dlg, page);
            EXPECT_FALSE(vqtest::Screenshot(dlg, "selector-" + language + "-" + file + "-page" +
                                                     std::to_string(page + 1))
                             .empty());
        }
        vqtest::ShowPage(*dlg, 0);
    }
}

TEST(ClassicSelectorScreenshotTest, CheckBoxPage) {
    CVqFileSelectorDlg selector("vilk", SamplePath("water_quality_1d.vilk").c_str(), "");
    vqtest::AddAnyNumberRequest(selector);
    CUIntArray ticked;
    ticked.Add(2);
    ticked.Add(4);
    selector.SetSelectedItems(ticked);
    auto* dlg = new CClassicSelectorDlg(&selector);
    DialogCloser closer{dlg};
    ASSERT_TRUE(dlg->Create());
    vqtest::ShowAndSettle(*dlg);
    EXPECT_TRUE(dlg->GetOkButton()->IsEnabled());
    EXPECT_FALSE(vqtest::Screenshot(dlg, "selector-" + Language() + "-checkboxes").empty());
}

}  // namespace
