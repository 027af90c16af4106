// Report benchmark: `vilk-select validate --report OUT.html` on 2,000 files (links to the
// sample files) against plain `vilk-select validate` on the same files with the same request
// (samples/requests/boundary.json), both as whole runs of the tool, in turn; prints the best
// seconds of each and their ratio. `--found` runs too: it works out what each file has for
// each condition, as the report must and plain validation need not, so the report's own share
// is the ratio of the report to it.
//     bench_select_report [folder [files [repeats]]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

namespace {

namespace fs = std::filesystem;

// `count` files in `folder` named 0000.vilk, 0001.vilk, ...: hard links to the sample files in
// turn where the file system allows, copies otherwise.
void MakeFiles(const fs::path& folder, int count) {
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%04d.vilk", i);
        const fs::path file = folder / name;
        if (fs::exists(file)) continue;
        std::error_code code;
        fs::create_hard_link(samples[std::size_t(i) % samples.size()], file, code);
        if (code) fs::copy_file(samples[std::size_t(i) % samples.size()], file);
    }
}

// Runs the tool in `folder` on its files; output and errors are dropped.
void Run(const fs::path& folder, const std::string& options) {
    const std::string command = "cd '" + folder.string() +
                                "' && '" VILK_SELECT "' validate --request '" VQ_ROOT_DIR
                                "/samples/requests/boundary.json' " +
                                options + " [0-9]*.vilk >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    (void)status;  // most files are invalid for this request: exit status 1
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq-bench-select-report";
    const int files = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int repeats = argc > 3 ? std::atoi(argv[3]) : 5;
    MakeFiles(folder, files);
    const std::string report = (folder / "report.html").string();
    double plain = 1e300, found = 1e300, withReport = 1e300;
    for (int i = 0; i < repeats; ++i) {
        // In turn, so that a disturbance of the shared machine falls on all alike.
        plain = std::min(plain, bench::Seconds([&] { Run(folder, ""); }));
        found = std::min(found, bench::Seconds([&] { Run(folder, "--found"); }));
        withReport =
            std::min(withReport, bench::Seconds([&] { Run(folder, "--report '" + report + "'"); }));
    }
    std::printf("vilk-select validate, %d files:            %.3f s\n", files, plain);
    std::printf("vilk-select validate --found:               %.3f s\n", found);
    std::printf("vilk-select validate --report OUT.html:     %.3f s (report %.1f MB)\n", withReport,
                double(fs::file_size(report)) / 1e6);
    std::printf("ratio (report / plain):                    %.2f (target at most 2)\n",
                withReport / plain);
    // What the report adds beyond the found texts, which it needs and plain validation skips.
    std::printf("ratio (report / --found):                  %.2f\n", withReport / found);
    return 0;
}
