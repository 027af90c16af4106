// Project-aware selector benchmark: opening the dialog on a project of 2,000 files until its list
// is filled (every file filtered, its status read, opened, validated with the host's requests,
// its row made and shown), against validating the same files with the same requests (those of
// samples/requests/boundary.json) without any window. Needs a display:
//     xvfb-run -a build/dev/bench/vilkselector/bench_vilk_selector [folder] [repeats]
#include <stdlib.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchProjectHost.h"
#include "bench/BenchSupport.h"
#include "project/VilkSelectorDlg.h"
#include "selector/VqFileSelectorDlg.h"
#include "tools/vilk-select/RequestFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 2000;
constexpr int kFolders = 40;

/// 2,000 copies of the sample files (valid and invalid ones for the requests, and one
/// broken file) in 40 folders below the project folder.
CStringArray MakeProject(const fs::path& folder) {
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    CStringArray paths;
    for (int i = 0; i < kFiles; ++i) {
        const fs::path& sample = samples[size_t(i) % samples.size()];
        const fs::path dir = folder / ("run " + std::to_string(i % kFolders));
        const fs::path file = dir / (std::to_string(i) + " " + sample.filename().string());
        fs::create_directories(dir);
        if (!fs::exists(file)) fs::copy_file(sample, file);
        paths.Add(file.string().c_str());
    }
    return paths;
}

/// Opens the dialog for `selector` and waits until its list is filled; the number of rows.
int OpenUntilFilled(CVqFileSelectorDlg& selector) {
    CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                         selector.GetFilter());
    dlg.SetFileSelector(&selector);
    dlg.Create();
    dlg.Show();
    // The fill goes on in steps between the window system's events, as in the dialog's own modal
    // loop.
    while (dlg.IsFilling()) {
        wxTheApp->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
    const int listed = dlg.GetRows().GetTotalCount();
    dlg.Destroy();
    return listed;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_vilk_selector";
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
    const CStringArray paths = MakeProject(folder);
    HWND host = bench::PublishProject(folder.string(), paths);

    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;  // the arguments are ours, not the toolkit's
    if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "bench_vilk_selector: no display (run it under xvfb-run)\n");
        return 2;
    }
    CVqFileSelectorDlg::InitInstance();
    int listed = 0, valid = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activator(&loop);
        CVqFileSelectorDlg selector("vilk", "", "VILK Files (*.vilk)|*.vilk||");
        ApplyRequestFile(VQ_ROOT_DIR "/samples/requests/boundary.json", selector);

        const double headless = bench::BestSeconds(repeats, [&] {
            valid = 0;
            for (int i = 0; i < paths.GetSize(); ++i) {
                CString message;
                valid += selector.IsVilkFileValid(paths[i], message);
            }
        });
        const double dialog =
            bench::BestSeconds(repeats, [&] { listed = OpenUntilFilled(selector); });
        // The part that does not depend on the project: the dialog opened on an empty one.
        const CStringArray none;
        HWND empty = bench::PublishProject(folder.string(), none);
        const double bare = bench::BestSeconds(repeats, [&] { OpenUntilFilled(selector); });
        VqDestroyHostWindow(empty);
        std::printf("project of %d files: %d listed, %d valid\n", kFiles, listed, valid);
        std::printf("headless validation: %8.1f ms  (%.1f us per file)\n", headless * 1e3,
                    headless * 1e6 / kFiles);
        std::printf("dialog until filled: %8.1f ms  (%.1f us per file)\n", dialog * 1e3,
                    dialog * 1e6 / kFiles);
        std::printf("  of which the dialog alone (empty project): %.1f ms\n", bare * 1e3);
        std::printf("ratio dialog / headless: %.2f  (goal <= 1.5)\n", dialog / headless);
        std::printf("  per file, the dialog alone left out: %.2f\n", (dialog - bare) / headless);
    }
    CVqFileSelectorDlg::ExitInstance();
    VqDestroyHostWindow(host);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
