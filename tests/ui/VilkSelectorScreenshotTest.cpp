// Screenshots of the project-aware selector dialog in English and German: each item mode, and a
// list with invalid files whose reason shows under the list.
#include <gtest/gtest.h>
#include <wx/html/helpdlg.h>

#include "core/ComponentResources.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/VilkProjectSupport.h"
#include "ui/VilkFileListCtrl.h"

namespace {

/// A project of a few samples: two result files, valid and invalid files in sub-folders.
void FillProject(vqtest::TestProject& project) {
    // The first argument names the sample to copy and the second the place in the project; true
    // registers the copy as a result, and the same sample is copied twice, once as a result and
    // once as boundary.vilk, the file Shoot starts on.
    vqtest::AddSample(project, "tavlor_ready.vilk", "Results/run 7 levels.vilk", true);
    vqtest::AddSample(project, "flood_map.vilk", "Results/flood map.vilk", true);
    vqtest::AddSample(project, "tavlor_ready.vilk", "boundary.vilk");
    vqtest::AddSample(project, "many_items.vilk", "Input/many items.vilk");
    vqtest::AddSample(project, "river_1d_levels.vilk", "Input/river levels.vilk");
    vqtest::AddSample(project, "wind_field_hourly.vilk", "../Shared/wind field.vilk");
    // Only registers the name with the project, without copying a sample there.
    project.Add("Input/broken.vilk");  // no Vilk file: not listed
}

// Takes one screenshot per language, named "vilk-selector-<mode>-<language>": `requests` adds item
// requests to the selector (none when null), and a `row` of zero or more is clicked once before
// the shot.
void Shoot(const char* mode, void (*requests)(CVqFileSelectorDlg&), int row) {
    vqtest::UseTempConfigHome();
    vqtest::TestProject project;
    FillProject(project);
    const HINSTANCE english = VqGetComponentResourceHandle();
    // A new selector and dialog are made for each language after the resource handle is switched,
    // so their texts are loaded from that language's module.
    for (const char* language : {"en", "de"}) {
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", language));
        CVqFileSelectorDlg selector("vilk", (project.Folder() + "/boundary.vilk").c_str(),
                                    "VILK Files (*.vilk)|*.vilk||");
        if (requests) requests(selector);
        // The dialog takes its extension, start path and filter from the selector, so both
        // describe the same file.
        CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                             selector.GetFilter());
        vqtest::OpenAndFill(dlg, selector);
        if (row >= 0) vqtest::ClickFileRow(dlg, row);
        EXPECT_FALSE(vqtest::Screenshot(&dlg, std::string("vilk-selector-") + mode + "-" + language)
                         .empty());
        dlg.Destroy();
    }
    // Puts back the handle saved before the loop, so later tests load texts from the same module
    // as before.
    VqSetComponentResourceHandle(english);
}

}  // namespace

TEST(VilkSelectorScreenshot, Grid) {
    Shoot("grid", &vqtest::AddBoundaryRequests, -1);
}

TEST(VilkSelectorScreenshot, CheckList) {
    Shoot("check-list", &vqtest::AddAnyNumberRequest, 3);
}

TEST(VilkSelectorScreenshot, PlainList) {
    Shoot("plain-list", nullptr, 0);
}

TEST(VilkSelectorScreenshot, InvalidFiles) {
    Shoot("invalid", &vqtest::AddBoundaryRequests, 1);
}

TEST(VilkSelectorScreenshot, HelpPage) {
    const HINSTANCE english = VqGetComponentResourceHandle();
    for (const char* language : {"en", "de"}) {
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", language));
        CVilkSelectorDlg dlg("vilk", "", "");
        ASSERT_TRUE(dlg.Create());
        dlg.Show();
        bool shown = false;
        // Queued before ShowHelp, this runs inside the help dialog's modal loop: it finds the
        // shown help dialog among the top-level windows, screenshots it and ends its modal loop,
        // which lets ShowHelp return.
        wxTheApp->CallAfter([&shown, language] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* help = dynamic_cast<wxHtmlHelpDialog*>(window); help && help->IsShown()) {
                    shown = !vqtest::Screenshot(help, std::string("help-6759-") + language).empty();
                    help->EndModal(wxID_CANCEL);
                }
        });
        dlg.ShowHelp();
        // Stays false when no help dialog was on the screen or the screenshot came back empty.
        EXPECT_TRUE(shown);
        dlg.Destroy();
    }
    VqSetComponentResourceHandle(english);
}
