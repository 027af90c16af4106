// Validation benchmark: a project of 2,000 files validated with a realistic request (three item
// requests, a period and a global section), against reading the first 4 KiB of each file; and
// the per-file cost on files with 100 times more data.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "libs/pexa/VilkWriter.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

namespace fs = std::filesystem;

vilk::FileDesc Project(int index, int steps) {
    vilk::FileDesc desc;
    desc.title = "project file " + std::to_string(index);
    desc.dataType = 1;
    desc.time.kind = 3;
    desc.time.unit = 1400;
    desc.time.startDate = "2020-01-01";
    desc.time.startTime = "00:00:00";
    desc.time.step = 3600;
    desc.time.steps = steps;
    const int types[] = {100001, 100004, 100009, 100003};
    for (int i = 0; i < 4; ++i) {
        vilk::ItemDesc item;
        item.name = "item " + std::to_string(i);
        item.type = types[(i + index) % 4];
        item.unit = 1000;
        item.axis.kind = 5;
        item.axis.counts = {20, 15};
        item.axis.intervals = {25.0f, 25.0f};
        item.rampMin = -1.0;
        item.rampMax = 3.0;
        desc.items.push_back(item);
    }
    return desc;
}

void Configure(CVqFileSelectorDlg& selector) {
    CVqRqVilkItem* level = selector.AddRequest();
    level->SetRimoType(100001, 0);
    level->SetMinimum(0.0);
    selector.AddRequestItemType(100004);
    CVqRqVilkItem* any = selector.AddRequest();
    any->SetDimensions(2);
    any->SetInterval(1, 25.0f);
    selector.SetRequestPeriod(COleDateTime(2020, 1, 1, 0, 0, 0),
                              COleDateTime(2020, 1, 1, 12, 0, 0));
    selector.SetTimeAxisRimoUnitEquivalentWith(1402);
    selector.SetMinNoTimeStep(10);
    selector.GetGlobalRequest()->Set_PexaFloat();
    selector.GetGlobalRequest()->Set_SameDimesionsAndSizeAndEquidistant();
    selector.SetMinNoItems(3);
}

std::vector<std::string> MakeFiles(const fs::path& dir, const char* prefix, int count, int steps) {
    std::vector<std::string> files;
    std::string error;
    for (int i = 0; i < count; ++i) {
        files.push_back((dir / (prefix + std::to_string(i) + ".vilk")).string());
        if (!vilk::WriteFile(files.back(), Project(i, steps), &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_validate";
    fs::create_directories(dir);
    const std::vector<std::string> files = MakeFiles(dir, "small", 2000, 24);
    const std::vector<std::string> large = MakeFiles(dir, "large", 200, 2400);

    CVqFileSelectorDlg selector(".vilk", "", "");
    Configure(selector);
    int valid = 0;
    auto validateAll = [&](const std::vector<std::string>& list) {
        valid = 0;
        for (const auto& f : list) {
            CString message;
            valid += selector.IsVilkFileValid(CString(f.c_str()), message);
        }
    };
    const double floor = bench::BestSeconds(5, [&] {
        for (const auto& f : files) bench::ReadHead(f, 4096);
    });
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 5;
    const double small = bench::BestSeconds(repeats, [&] { validateAll(files); });
    std::printf(
        "validate 2000 files / read 4 KiB of each: %.3f  (goal <= 1.5; %.1f us vs %.1f us "
        "per file; %d valid)\n",
        small / floor, small / 2000 * 1e6, floor / 2000 * 1e6, valid);
    CVqFileSelectorDlg bare(".vilk", "", "");
    const double openOnly = bench::BestSeconds(repeats, [&] {
        for (const auto& f : files) {
            CString message;
            bare.IsVilkFileValid(CString(f.c_str()), message);
        }
    });
    std::printf("open and close only / read 4 KiB:         %.3f  (%.1f us per file)\n",
                openOnly / floor, openOnly / 2000 * 1e6);
    const double big = bench::BestSeconds(5, [&] { validateAll(large); });
    std::printf("per-file cost, 100x data / 1x data:       %.3f  (%.1f us vs %.1f us per file)\n",
                (big / 200) / (small / 2000), big / 200 * 1e6, small / 2000 * 1e6);
    fs::remove_all(dir);
    return 0;
}
