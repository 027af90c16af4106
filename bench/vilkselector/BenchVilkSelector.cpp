// Project-aware selector benchmark: opening the dialog on a project of 2,000 files until its list
// is filled (every file filtered, its status read, opened, validated with the host's requests,
// its row made and shown), against validating the same files with the same requests without any
// window. Needs a display:
//     xvfb-run -a build/dev/bench/vilkselector/bench_vilk_selector [folder] [repeats]
#include <stdlib.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/Window.h"
#include "project/ProjectHost.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/VilkSelectorDlg.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 2000;
constexpr int kFolders = 40;

/// 2,000 copies of the sample files (valid and invalid ones for the requests below, and one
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

/// A boundary-condition host's requests: a water level, an optional current, any 2-D item on a
/// 20 m grid, and a period.
void Configure(CVqFileSelectorDlg& selector) {
    selector.AddRequest()->SetRimoType(100001, 0);
    CVqRqVilkItem* current = selector.AddRequest();
    CUIntArray types;
    types.Add(100004);
    types.Add(100022);
    current->SetMultiRimoType(types);
    current->SetItemRequestOptional(1);
    CVqRqVilkItem* grid = selector.AddRequest();
    grid->SetDimensions(2);
    grid->SetInterval(1, 20.0f);
    grid->SetInterval(2, 20.0f);
    selector.SetRequestPeriod(COleDateTime(2020, 1, 1, 0, 0, 0),
                              COleDateTime(2020, 1, 1, 12, 0, 0));
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_vilk_selector";
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
    const CStringArray paths = MakeProject(folder);
    HWND host = VqCreateHostWindow([&paths](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == RegisterWindowMessage(VQM_GET_PROJECT_FILES)
                   ? reinterpret_cast<LRESULT>(&paths)
                   : 0;
    });
    char value[512];
    std::snprintf(value, sizeof value, "bench&%s&x&%x", folder.string().c_str(),
                  unsigned(reinterpret_cast<std::uintptr_t>(host)));
    setenv("VQPROJECT", value, 1);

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
        Configure(selector);

        const double headless = bench::BestSeconds(repeats, [&] {
            valid = 0;
            for (int i = 0; i < paths.GetSize(); ++i) {
                CString message;
                valid += selector.IsVilkFileValid(paths[i], message);
            }
        });
        const double dialog = bench::BestSeconds(repeats, [&] {
            CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                                 selector.GetFilter());
            dlg.SetFileSelector(&selector);
            dlg.Create();
            dlg.Show();
            // The fill goes on in steps between the window system's events, as in the dialog's
            // own modal loop.
            while (dlg.IsFilling()) {
                wxTheApp->Dispatch();
                wxTheApp->ProcessPendingEvents();
            }
            listed = dlg.GetRows().GetTotalCount();
            dlg.Destroy();
        });
        // The part that does not depend on the project: the dialog opened on an empty one.
        const CStringArray none;
        HWND empty = VqCreateHostWindow([&none](HWND, UINT, WPARAM, LPARAM) -> LRESULT {
            return reinterpret_cast<LRESULT>(&none);
        });
        std::snprintf(value, sizeof value, "bench&%s&x&%x", folder.string().c_str(),
                      unsigned(reinterpret_cast<std::uintptr_t>(empty)));
        setenv("VQPROJECT", value, 1);
        const double bare = bench::BestSeconds(repeats, [&] {
            CVilkSelectorDlg dlg(selector.GetDefaultExtension(), selector.GetPathName(),
                                 selector.GetFilter());
            dlg.SetFileSelector(&selector);
            dlg.Create();
            dlg.Show();
            dlg.Destroy();
        });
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
