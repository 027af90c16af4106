// Project-aware selector benchmark: opening the dialog on a project of 2,000 files until its list
// is filled (every file filtered, its status read, opened, validated with the host's requests,
// its row made and shown), against validating the same files with the same requests (those of
// samples/requests/boundary.json) without any window. Then a fill of a project of 20,000 files:
// the longest time the dialog could not answer the user while it filled, and the memory each row
// keeps. Needs a display:
//     xvfb-run -a build/dev/bench/vilkselector/bench_vilk_selector [folder] [repeats]
#include <malloc.h>
#include <stdlib.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchProjectHost.h"
#include "bench/BenchSupport.h"
#include "bench/BenchToolkit.h"
#include "bench/LoopGaps.h"
#include "project/VilkSelectorDlg.h"
#include "requests/RequestFile.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 2000;
constexpr int kLargeFiles = 20000;
constexpr int kFolders = 40;

/// `count` copies of the sample files (valid and invalid ones for the requests, and one
/// broken file) in 40 folders below the project folder; with `link` hard links where the file
/// system allows (the same bytes without the disk space).
CStringArray MakeProject(const fs::path& folder, int count = kFiles, bool link = false) {
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    CStringArray paths;
    for (int i = 0; i < count; ++i) {
        const fs::path& sample = samples[size_t(i) % samples.size()];
        const fs::path dir = folder / ("run " + std::to_string(i % kFolders));
        const fs::path file = dir / (std::to_string(i) + " " + sample.filename().string());
        fs::create_directories(dir);
        std::error_code code;
        if (!fs::exists(file) && link) fs::create_hard_link(sample, file, code);
        if (!fs::exists(file)) fs::copy_file(sample, file);
        paths.Add(file.string().c_str());
    }
    return paths;
}

/// What a fill left: the longest time without an event handled, until the dialog was shown (its
/// first fill step) and while it was shown, and the heap the open dialog holds.
struct FillFigures {
    double longestGapUntilShown = 0.0;
    double longestGapShown = 0.0;
    /// The list was filled in the first step, before the dialog appeared.
    bool filledBeforeShown = false;
    double heapBytes = 0.0;
};

/// Opens the dialog for `selector` and waits until its list is filled; the number of rows.
/// `seconds` gets the time from the start until the list is filled, `settling` the time the work
/// the dialog leaves for the next turn of its event loop then takes (the line of files that
/// could not be read, the folder watch), `closing` the time the dialog's destruction takes;
/// neither is part of the first.
int OpenUntilFilled(CVqFileSelectorDlg& selector, double* seconds = nullptr,
                    FillFigures* figures = nullptr, double* closing = nullptr,
                    double* settling = nullptr) {
    const std::size_t heapBefore = mallinfo2().uordblks;
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<bench::LoopGaps> gaps;
    if (figures) gaps = std::make_unique<bench::LoopGaps>();
    auto* dlg = new CVilkSelectorDlg(selector.GetDefaultExtension(), selector.GetPathName(),
                                     selector.GetFilter());
    dlg->SetFileSelector(&selector);
    dlg->Create();
    dlg->Show();
    if (figures) {
        figures->longestGapUntilShown = gaps->LongestSeconds();
        figures->filledBeforeShown = !dlg->IsFilling();
        gaps->Restart();
    }
    // The fill goes on in steps between the window system's events, as in the dialog's own modal
    // loop.
    while (dlg->IsFilling()) {
        wxTheApp->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
    const int listed = dlg->GetRows().GetTotalCount();
    const auto filled = std::chrono::steady_clock::now();
    if (seconds) *seconds = std::chrono::duration<double>(filled - start).count();
    if (figures) {
        figures->longestGapShown = gaps->LongestSeconds();
        figures->heapBytes = double(mallinfo2().uordblks) - double(heapBefore);
    }
    wxTheApp->ProcessPendingEvents();
    const auto settled = std::chrono::steady_clock::now();
    if (settling) *settling = std::chrono::duration<double>(settled - filled).count();
    // Destroy only queues the window's deletion; the idle processing carries it out, so that it
    // is timed here and not in whatever runs next.
    dlg->Destroy();
    wxTheApp->ProcessIdle();
    if (closing)
        *closing =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - settled).count();
    return listed;
}

// One opening until filled: its time, and the closing time and rows of that opening.
struct Opening {
    double seconds = 1e30;
    double closing = 0.0;
    double settling = 0.0;
    int listed = 0;
};

// Keeps in `best` the faster of it and a new opening.
void KeepFaster(Opening& best, CVqFileSelectorDlg& selector) {
    Opening now;
    now.listed = OpenUntilFilled(selector, &now.seconds, nullptr, &now.closing, &now.settling);
    if (now.seconds < best.seconds) best = now;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_vilk_selector";
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
    const CStringArray paths = MakeProject(folder);
    HWND host = bench::PublishProject(folder.string(), paths);

    bench::Toolkit toolkit(argv, "bench_vilk_selector");
    if (!toolkit.Started()) return 2;
    CVqFileSelectorDlg::InitInstance();
    int listed = 0, valid = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activator(&loop);
        CVqFileSelectorDlg selector("vilk", "", "VILK Files (*.vilk)|*.vilk||");
        ApplyRequestFile(VQ_ROOT_DIR "/samples/requests/boundary.json", selector);

        // The three are measured in turn, each pass once, and the best of each kept, so that a
        // slower or faster spell of the machine touches all three alike.
        const CStringArray none;
        HWND empty = bench::PublishProject(folder.string(), none);
        double headless = 1e30;
        Opening best, bare;
        for (int pass = 0; pass < repeats; ++pass) {
            headless = std::min(headless, bench::BestSeconds(1, [&] {
                                    valid = 0;
                                    for (int i = 0; i < paths.GetSize(); ++i) {
                                        CString message;
                                        valid += selector.IsVilkFileValid(paths[i], message);
                                    }
                                }));
            bench::UseProject(folder.string(), host);
            KeepFaster(best, selector);
            // The part that does not depend on the project: the dialog opened on an empty one.
            bench::UseProject(folder.string(), empty);
            KeepFaster(bare, selector);
        }
        VqDestroyHostWindow(empty);
        listed = best.listed;
        const double dialog = best.seconds, closing = best.closing;
        std::printf("project of %d files: %d listed, %d valid\n", kFiles, listed, valid);
        std::printf("headless validation: %8.1f ms  (%.1f us per file)\n", headless * 1e3,
                    headless * 1e6 / kFiles);
        std::printf("dialog until filled: %8.1f ms  (%.1f us per file)\n", dialog * 1e3,
                    dialog * 1e6 / kFiles);
        std::printf("  of which the dialog alone (empty project): %.1f ms\n", bare.seconds * 1e3);
        std::printf("  then its setup left for the next event-loop turn (not counted): %.1f ms\n",
                    best.settling * 1e3);
        std::printf("  closing the filled dialog afterwards (not counted): %.1f ms\n",
                    closing * 1e3);
        std::printf("ratio dialog / headless: %.2f  (goal <= 1.5)\n", dialog / headless);
        std::printf("  per file, the dialog alone left out: %.2f\n",
                    (dialog - bare.seconds) / headless);

        // A large project, once: how long the dialog goes without answering the user at most
        // while it fills, and what a row costs.
        const CStringArray large = MakeProject(folder / "large", kLargeFiles, true);
        HWND largeHost = bench::PublishProject((folder / "large").string(), large);
        FillFigures figures;
        double filled = 0.0;
        listed = OpenUntilFilled(selector, &filled, &figures);
        VqDestroyHostWindow(largeHost);
        std::printf("\nproject of %d files: %d listed in %.1f ms\n", kLargeFiles, listed,
                    filled * 1e3);
        std::printf(
            "  longest time without an event handled until the dialog is shown (its first "
            "fill step): %.1f ms\n",
            figures.longestGapUntilShown * 1e3);
        if (figures.filledBeforeShown)
            std::printf("  the list was filled before the dialog was shown\n");
        else
            std::printf(
                "  longest time without an event handled while it is shown: %.1f ms  "
                "(goal <= 50)\n",
                figures.longestGapShown * 1e3);
        std::printf("  heap kept by the open dialog: %.1f MiB, %.0f bytes per row\n",
                    figures.heapBytes / (1 << 20), figures.heapBytes / std::max(listed, 1));
    }
    CVqFileSelectorDlg::ExitInstance();
    VqDestroyHostWindow(host);
    return 0;
}
