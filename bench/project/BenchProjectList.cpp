// Project file list benchmark: opening the project file dialog on a project of 20,000 files
// (the host's list fetched, every file filtered, its status read, its texts and icon made, the
// list shown), against reading the status of the same paths with stat alone. Needs a display:
//     xvfb-run -a build/dev/bench/project/bench_project_list [folder]
#include <stdlib.h>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchProjectHost.h"
#include "bench/BenchSupport.h"
#include "bench/BenchToolkit.h"
#include "platform/Window.h"
#include "project/HulmSelectorAccess.h"
#include "project/HulmSelectorDlg.h"
#include "project/ProjectFileListCtrl.h"
#include "projecthost/ProjectHost.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 20000;
constexpr int kFolders = 100;

/// 20,000 files in 100 folders below the project folder, every tenth a text file.
CStringArray MakeProject(const fs::path& folder) {
    CStringArray paths;
    for (int i = 0; i < kFiles; ++i) {
        const fs::path dir = folder / ("run " + std::to_string(i % kFolders));
        const fs::path file = dir / ("result " + std::to_string(i) + (i % 10 ? ".vilk" : ".txt"));
        if (i < kFolders) fs::create_directories(dir);
        if (!fs::exists(file)) std::ofstream(file) << "x";
        paths.Add(file.string().c_str());
    }
    return paths;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_project";
    const CStringArray paths = MakeProject(folder);
    HWND host = bench::PublishProject(folder.string(), paths);

    bench::Toolkit toolkit(argv, "bench_project_list");
    if (!toolkit.Started()) return 2;
    int listed = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activator(&loop);
        const int repeats = 5;
        const double statSeconds = bench::BestSeconds(repeats, [&paths] {
            struct stat status;
            for (int i = 0; i < paths.GetSize(); ++i) stat(paths[i].GetString(), &status);
        });
        // The list fills in steps while the dialog answers the user: it is open when the last
        // step has run.
        const auto filled = [&loop](CHulmSelectorDlg& dialog) {
            while (CHulmSelectorAccess(dialog).IsFilling()) loop.Dispatch();
        };
        const double fillSeconds = bench::BestSeconds(repeats, [&listed, &filled] {
            CHulmSelectorDlg dialog("vilk", nullptr, "VILK files (*.vilk)|*.vilk|Text|*.txt||");
            CHulmSelectorAccess(dialog).Create();
            filled(dialog);
            listed = CHulmSelectorAccess(dialog).GetFileList()->GetRowCount();
            dialog.Destroy();
        });
        // What the user waits for after opening: a header click (sorting all rows by name) and a
        // letter typed into the filter box.
        CHulmSelectorDlg dialog("vilk", nullptr, "VILK files (*.vilk)|*.vilk|Text|*.txt||");
        CHulmSelectorAccess(dialog).Create();
        filled(dialog);
        const double sortSeconds = bench::BestSeconds(repeats, [&dialog] {
            CProjectFileListCtrl* list = CHulmSelectorAccess(dialog).GetFileList();
            wxDataViewEvent click(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, list, list->GetColumn(0));
            list->GetEventHandler()->ProcessEvent(click);
        });
        const double filterSeconds = bench::BestSeconds(repeats, [&dialog] {
            CHulmSelectorAccess(dialog).GetFilterBox()->SetValue("7");
            CHulmSelectorAccess(dialog).GetFilterBox()->SetValue("");
        });
        dialog.Destroy();

        // The part that does not depend on the project: the dialog opened on an empty one.
        const CStringArray none;
        HWND empty = bench::PublishProject(folder.string(), none);
        const double emptySeconds = bench::BestSeconds(repeats, [] {
            CHulmSelectorDlg dialog("vilk", nullptr, nullptr);
            CHulmSelectorAccess(dialog).Create();
            dialog.Destroy();
        });
        VqDestroyHostWindow(empty);
        std::printf("project of %d files, %d listed\n", kFiles, listed);
        std::printf("stat alone:          %8.2f ms  (%.2f us per file)\n", statSeconds * 1e3,
                    statSeconds * 1e6 / kFiles);
        std::printf("dialog with list:    %8.2f ms  (%.2f us per file)\n", fillSeconds * 1e3,
                    fillSeconds * 1e6 / kFiles);
        std::printf("  of which the dialog alone (empty project): %.2f ms\n", emptySeconds * 1e3);
        std::printf("ratio list / stat:   %8.2f  (goal <= 3)\n", fillSeconds / statSeconds);
        std::printf("sort by a header click: %.2f ms; filter typed and cleared: %.2f ms\n",
                    sortSeconds * 1e3, filterSeconds * 1e3);
    }
    VqDestroyHostWindow(host);
    return listed == kFiles ? 0 : 1;
}
