// Validation report benchmark: the demo's "Validate project" report on a project of 20,000 files
// (copies of the sample files in 40 folders), from opening the report until its last row is
// there, against validating the same files with the same requests (samples/requests/boundary.json)
// and the same messages without any window, in the same run. Also the longest time the window
// could not answer the user while the report worked, and the memory each row keeps. Needs a
// display:
//     xvfb-run -a build/bench/bench/report/bench_report [folder [files [repeats]]]
#include <malloc.h>
#include <stdlib.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "apps/vilk-demo/DemoHost.h"
#include "apps/vilk-demo/ValidationReportFrame.h"
#include "bench/BenchSupport.h"
#include "bench/BenchToolkit.h"
#include "bench/LoopGaps.h"
#include "core/pexa/VilkOpenFile.h"
#include "core/pexa/pexa.h"
#include "requests/RequestFile.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 40;
const char kRequests[] = VQ_ROOT_DIR "/samples/requests/boundary.json";

/// `count` copies of the sample files (hard links where the file system allows, which costs no
/// disk space; the validation reads them all the same) in 40 folders below `folder`.
void MakeProject(const fs::path& folder, int count) {
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    for (int i = 0; i < count; ++i) {
        const fs::path& sample = samples[size_t(i) % samples.size()];
        const fs::path dir = folder / ("run " + std::to_string(i % kFolders));
        const fs::path file = dir / (std::to_string(i) + " " + sample.filename().string());
        fs::create_directories(dir);
        if (fs::exists(file)) continue;
        std::error_code code;
        fs::create_hard_link(sample, file, code);
        if (code) fs::copy_file(sample, file);
    }
}

/// Whether the report works on after its window is open (or is done when it is made).
template <typename T, typename = void>
struct WorksInSteps : std::false_type {};
template <typename T>
struct WorksInSteps<T, std::void_t<decltype(std::declval<const T&>().IsComplete())>>
    : std::true_type {};

/// Opens the report: with `readAhead` 0 as the demo does, otherwise opening files ahead on that
/// many reader threads (1: each in its turn).
template <typename Report>
Report* OpenReport(wxWindow* parent, CDemoHost& host, int readAhead) {
    if constexpr (WorksInSteps<Report>::value)
        return readAhead == 0 ? new Report(parent, host)
                              : new Report(parent, host, readAhead, readAhead > 1);
    else
        return new Report(parent, host);
}

/// Runs the event loop until the report has its last row.
template <typename Report>
void AwaitReport(Report* report) {
    if constexpr (WorksInSteps<Report>::value) {
        while (!report->IsComplete()) {
            wxTheApp->Dispatch();
            wxTheApp->ProcessPendingEvents();
        }
    }
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_report";
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;
    const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    MakeProject(folder, count);

    bench::Toolkit toolkit(argv, "bench_report");
    if (!toolkit.Started()) return 2;
    CVqFileSelectorDlg::InitInstance();
    {
        DemoOptions options;
        options.projectDir = folder.string();
        options.requestFile = kRequests;
        CDemoHost host(options);
        std::string error;
        if (!host.Start(error)) {
            std::fprintf(stderr, "bench_report: %s\n", error.c_str());
            return 2;
        }
        std::vector<CString> paths;
        for (int i = 0; i < host.GetProject()->GetFiles().GetSize(); ++i)
            paths.push_back(host.GetProject()->GetFiles()[i]);

        wxGUIEventLoop loop;
        wxEventLoopActivator activator(&loop);
        auto* parent = new wxFrame(nullptr, wxID_ANY, "bench");

        // The same check without a window: requests read once, each file opened, validated
        // (into a buffer of all its messages, or for the verdict only), closed.
        int valid = 0;
        const auto headless = [&](bool withMessages) {
            return bench::BestSeconds(repeats, [&] {
                CVqFileSelectorDlg selector("vilk", "", CDemoHost::Filter());
                ApplyRequestFile(kRequests, selector);
                valid = 0;
                for (const CString& path : paths) {
                    CValidationMessageBuffer buffer;
                    const CVilkOpenFile opened(path);
                    if (opened.IsOpen()) vilkEnablePlugin(opened.Header(), opened.File());
                    valid +=
                        selector.IsVilkFileValid(opened.File(), opened.Header(),
                                                 withMessages ? &buffer : nullptr, nullptr) != 0;
                }
            });
        };
        const double withMessages = headless(true);
        const double verdictsOnly = headless(false);
        std::printf("project of %d files, %d valid; best of %d runs\n", int(paths.size()), valid,
                    repeats);
        std::printf("headless validation, with messages: %8.1f ms  (%.1f us per file)\n",
                    withMessages * 1e3, withMessages * 1e6 / paths.size());
        std::printf("headless validation, verdicts only: %8.1f ms  (%.1f us per file)\n",
                    verdictsOnly * 1e3, verdictsOnly * 1e6 / paths.size());

        // As the demo opens it (files of a local disk are opened in turn), then always in turn,
        // and with 8 reader threads from the first file on.
        for (int readAhead : {0, 1, 8}) {
            if (!WorksInSteps<CValidationReportFrame>::value && readAhead > 0) break;
            int rows = 0, reportValid = 0;
            double longestGap = 0.0, heapPerRow = 0.0;
            const double shown = bench::BestSeconds(repeats, [&] {
                const std::size_t heapBefore = HeapInUse();
                bench::LoopGaps gaps;
                auto* report = OpenReport<CValidationReportFrame>(parent, host, readAhead);
                report->Show();
                AwaitReport(report);
                longestGap = std::max(longestGap, gaps.LongestSeconds());
                rows = report->GetFileCount();
                reportValid = report->GetValidCount();
                heapPerRow = (double(HeapInUse()) - double(heapBefore)) / std::max(rows, 1);
                report->Destroy();
                wxTheApp->ProcessPendingEvents();
                wxTheApp->ProcessIdle();
            });
            const std::string how = readAhead == 0   ? "as the demo opens it"
                                    : readAhead == 1 ? "files opened in turn"
                                                     : std::to_string(readAhead) + " readers ahead";
            std::printf("\nreport until complete (%s): %8.1f ms  (%.1f us per file)\n", how.c_str(),
                        shown * 1e3, shown * 1e6 / paths.size());
            std::printf("  %d rows, %d valid\n", rows, reportValid);
            std::printf("  ratio report / headless with messages: %.2f  (goal <= 2)\n",
                        shown / withMessages);
            std::printf("  ratio report / headless verdicts only: %.2f\n", shown / verdictsOnly);
            std::printf("  longest time without an event handled: %.1f ms  (goal <= 50)\n",
                        longestGap * 1e3);
            std::printf("  heap kept while the report is open: %.0f bytes per row\n", heapPerRow);
        }
        parent->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    CVqFileSelectorDlg::ExitInstance();
    return 0;
}
