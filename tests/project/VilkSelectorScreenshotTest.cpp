// Screenshots of the project-aware selector dialog in English and German: each item mode, a list
// with invalid files whose reason shows under the list, and the full check of a refused file.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>

#include "core/ComponentResources.h"
#include "core/pexa/VilkOpenFile.h"
#include "project/VilkRefusal.h"
#include "project/VilkSelectorPreview.h"
#include "project/VilkTimelinePane.h"
#include "project/VilkUnreadableDlg.h"
#include "tests/project/VilkProjectSupport.h"
#include "tests/support/ComponentLanguage.h"
#include "tests/ui/PreviewTestSupport.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/VilkSelectorValidationDlg.h"

namespace {

/// A project of a few samples: two result files, valid and invalid files in sub-folders.
void FillProject(vqtest::TestProject& project) {
    vqtest::AddSample(project, "tavlor_ready.vilk", "Results/run 7 levels.vilk", true);
    vqtest::AddSample(project, "flood_map.vilk", "Results/flood map.vilk", true);
    vqtest::AddSample(project, "tavlor_ready.vilk", "boundary.vilk");
    vqtest::AddSample(project, "many_items.vilk", "Input/many items.vilk");
    vqtest::AddSample(project, "river_1d_levels.vilk", "Input/river levels.vilk");
    vqtest::AddSample(project, "wind_field_hourly.vilk", "../Shared/wind field.vilk");
    project.Add("Input/broken.vilk");  // no Vilk file: not listed
}

/// The project's boundary.vilk with the boundary requests, in the dialog, shown and filled.
struct BoundaryDialog {
    explicit BoundaryDialog(vqtest::TestProject& project)
        : selector("vilk", (project.Folder() + "/boundary.vilk").c_str(),
                   "VILK Files (*.vilk)|*.vilk||"),
          dlg(selector.GetDefaultExtension(), selector.GetPathName(), selector.GetFilter()) {
        vqtest::AddBoundaryRequests(selector);
        vqtest::OpenAndFill(dlg, selector);
    }
    CVqFileSelectorDlg selector;
    CVilkSelectorDlg dlg;
};

/// True when `text` holds a run of the shape `shape`: '9' stands for any digit, any other
/// character for itself.
bool HasShape(const std::string& text, const std::string& shape) {
    for (std::size_t at = 0; at + shape.size() <= text.size(); ++at) {
        std::size_t k = 0;
        for (; k < shape.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(text[at + k]);
            if (shape[k] == '9' ? !std::isdigit(c) : c != static_cast<unsigned char>(shape[k]))
                break;
        }
        if (k == shape.size()) return true;
    }
    return false;
}

}  // namespace

// Each item mode, and a list with an invalid file chosen whose reason shows under the list.
TEST(VilkSelectorScreenshot, EveryItemModeAndAnInvalidFile) {
    const struct {
        const char* mode;
        void (*requests)(CVqFileSelectorDlg&);
        int row;  // the file row clicked; -1: the initial file stays chosen
    } shots[] = {{"grid", &vqtest::AddBoundaryRequests, -1},
                 {"check-list", &vqtest::AddAnyNumberRequest, 3},
                 {"plain-list", nullptr, 0},
                 {"invalid", &vqtest::AddBoundaryRequests, 1}};
    vqtest::UseTempConfigHome();
    vqtest::TestProject project;
    FillProject(project);
    for (const auto& shot : shots) {
        for (const char* language : {"en", "de"}) {
            vqtest::ComponentLanguage scope(language);
            CVqFileSelectorDlg selector("vilk", (project.Folder() + "/boundary.vilk").c_str(),
                                        "VILK Files (*.vilk)|*.vilk||");
            if (shot.requests) shot.requests(selector);
            CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                                 selector.GetFilter());
            vqtest::OpenAndFill(dlg, selector);
            if (shot.row >= 0) vqtest::ClickFileRow(dlg, shot.row);
            // The list, the item area and, for an invalid file, its reason under the list.
            std::vector<wxWindow*> parts = {dlg.GetFileList(), dlg.GetItemView()};
            if (std::string(shot.mode) == "invalid") parts.push_back(dlg.GetStatusLine());
            vqtest::ExpectDrawn(&dlg, std::string("vilk-selector-") + shot.mode + "-" + language,
                                parts);
            vqtest::ExpectNothingClipped(&dlg, dlg.GetFileList());
            if (std::string(shot.mode) == "grid") {
                // Beside the preview pane, each request's chosen entry shows whole.
                CVilkItemView* view = dlg.GetItemView();
                for (int row = 0; row < view->GetRowCount(); ++row) {
                    const wxString entry = view->GetCellText(row, 1);
                    // The text starts a few pixels into its cell.
                    EXPECT_LE(view->GetCellRect(row, 1).x + view->GetTextExtent(entry).x + 6,
                              view->GetClientSize().x)
                        << language << ": " << entry;
                }
            }
            dlg.Destroy();
        }
    }
}

// The full check of a refused file as "I..." shows it: named in the title, texts wrapped, what
// the file has beside each message.
TEST(VilkSelectorScreenshot, FullCheckOfARefusedFile) {
    vqtest::TestProject project;
    const std::string path = vqtest::AddSample(project, "mixed_grids.vilk", "mixed grids.vilk");
    for (const char* language : {"en", "de"}) {
        vqtest::ComponentLanguage scope(language);
        CVqFileSelectorDlg selector("vilk", "", "VILK Files (*.vilk)|*.vilk||");
        vqtest::AddBoundaryRequests(selector);
        CValidationMessageBuffer buffer;
        const CVilkOpenFile opened(path.c_str());
        ASSERT_TRUE(VqFullCheck(selector, path.c_str(), opened, VqUnreadable::kOther, buffer));
        auto* dlg = new CVilkSelectorValidationDlg(nullptr);
        dlg->SetValidationBuffer(&buffer);
        dlg->SetFileName("mixed grids.vilk");
        dlg->SetWrapTexts(true);
        ASSERT_TRUE(dlg->Create());
        dlg->Show();
        vqtest::Settle();
        vqtest::ExpectDrawn(dlg, std::string("vilk-selector-info-") + language, {dlg->GetGrid()});
        // Every row of a typical file shows without scrolling.
        int rows = dlg->GetGrid()->GetColLabelSize();
        for (int row = 0; row < dlg->GetGrid()->GetNumberRows(); ++row)
            rows += dlg->GetGrid()->GetRowSize(row);
        EXPECT_LE(rows, dlg->GetGrid()->GetClientSize().y + dlg->GetGrid()->GetColLabelSize());
        dlg->Destroy();
    }
}

// The count of usable files and its toggle, a refused file's items in the preview pane, and the
// window of the files that cannot be read, in English and German: drawn, nothing cut off.
TEST(VilkSelectorScreenshot, UsableFilesARefusedFilesPreviewAndTheFilesThatCannotBeRead) {
    vqtest::UseTempConfigHome();
    vqtest::TestProject project;
    FillProject(project);
    for (const char* language : {"en", "de"}) {
        vqtest::ComponentLanguage scope(language);
        BoundaryDialog shown(project);
        CVilkSelectorDlg& dlg = shown.dlg;
        vqtest::ClickFileRow(dlg, 1);  // "flood map.vilk", refused
        wxChoice* items = dlg.GetPreview()->GetItemChoice();
        CItemPreviewPanel* panel = dlg.GetPreview()->GetPanel();
        vqtest::WaitUntil([items] { return items->IsShown(); }, "the refused file's items");
        ASSERT_TRUE(vqtest::WaitForPicture(panel));
        vqtest::PointInto(&dlg);  // no row tip in the picture
        vqtest::ExpectNothingClipped(&dlg, dlg.GetFileList());
        vqtest::ExpectDrawn(&dlg, std::string("vilk-selector-usable-") + language,
                            {dlg.GetUsableToggle(), dlg.GetUsableCount(), items, panel});

        wxHyperlinkCtrl* line = dlg.GetUnreadableLine();
        ASSERT_TRUE(line);
        wxTheApp->CallAfter([language] {
            CVilkUnreadableDlg* window = nullptr;
            vqtest::WaitUntil(
                [&window] {
                    for (wxWindow* top : wxTopLevelWindows)
                        if ((window = dynamic_cast<CVilkUnreadableDlg*>(top)) && top->IsShown())
                            return true;
                    return false;
                },
                "the window of the files that cannot be read");
            if (!window) return;
            vqtest::Settle();
            vqtest::ExpectNothingClipped(window);
            vqtest::ExpectDrawn(window, std::string("vilk-selector-unreadable-") + language,
                                {window->GetList(), window->GetCopyButton()});
            window->EndModal(wxID_CANCEL);
        });
        wxHyperlinkEvent click(line, line->GetId(), "");
        line->GetEventHandler()->ProcessEvent(click);
        dlg.Destroy();
    }
}

// The timeline under the list in English and German: drawn, nothing cut off, and in German the
// dates of a bar's tip as a German writes them.
TEST(VilkSelectorScreenshot, TheTimelineInBothLanguages) {
    vqtest::UseTempConfigHome();
    vqtest::TestProject project;
    FillProject(project);
    vqtest::AddSample(project, "bathymetry_static_only.vilk", "Input/bathymetry.vilk");
    const std::string before = std::setlocale(LC_TIME, nullptr);
    for (const char* language : {"en", "de"}) {
        vqtest::ComponentLanguage scope(language);
        const bool german = std::string(language) == "de";
        if (german && !std::setlocale(LC_TIME, "de_DE.UTF-8")) {
            ADD_FAILURE() << "de_DE.UTF-8 is not installed";
            continue;
        }
        BoundaryDialog shown(project);
        CVilkSelectorDlg& dlg = shown.dlg;
        vqtest::ShowTimeline(dlg, 0);
        CVilkTimelinePane* pane = dlg.GetTimeline();
        // A dated file's bar (the files without a calendar axis come first in the layout).
        std::string tip;
        for (const VqTimelineLayout::Bar& bar : pane->GetLayout().bars)
            if (bar.box.x >= pane->GetLayout().plot.x && tip.find('\n') == std::string::npos)
                tip = pane->GetRowTip(bar.row).utf8_string();
        EXPECT_TRUE(HasShape(tip, german ? "99.99.9999 99:99:99" : "9999-99-99 99:99:99")) << tip;
        // The file without a calendar axis is listed apart, in the dialog's language.
        const std::string apart =
            german ? "1 ohne Kalender-Zeitachse:" : "1 without a calendar axis:";
        bool listed = false;
        for (const VqPreviewLayout::Text& text : pane->GetLayout().texts)
            listed = listed || text.text == apart;
        EXPECT_TRUE(listed) << apart;
        vqtest::PointInto(&dlg);
        vqtest::ExpectNothingClipped(&dlg, dlg.GetFileList());
        vqtest::ExpectDrawn(&dlg, std::string("vilk-selector-timeline-") + language,
                            {dlg.GetTimelineToggle(), pane});
        dlg.Destroy();
        std::setlocale(LC_TIME, before.c_str());
    }
}
