// Validation benchmark: projects of files of three 10 x 20 float items and 11 calendar steps,
// described and validated with a realistic request (three item requests, a period and a global
// section). Every measured pass is paired with the floor, a pass that opens the same files,
// reads their first 4 KiB and closes them; the ratios of the pairs are printed.
//     bench_validate [folder [passes]]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/BenchSupport.h"
#include "core/pexa/VilkOpenFile.h"
#include "libs/pexa/VilkWriter.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

namespace fs = std::filesystem;

// Variants of a project file: the item types rotate, so that some files meet the request and
// others do not.
constexpr int kVariants = 4;

vilk::FileDesc ProjectFile(int variant, int items) {
    vilk::FileDesc desc;
    desc.title = "project file " + std::to_string(variant);
    desc.dataType = 1;
    desc.time.kind = TimeAxisEqCalendar;
    desc.time.unit = 1400;
    desc.time.startDate = "2020-01-01";
    desc.time.startTime = "00:00:00";
    desc.time.step = 3600;
    desc.time.steps = 11;
    const int types[] = {100001, 100004, 100009, 100003};
    for (int i = 0; i < items; ++i) {
        vilk::ItemDesc item;
        item.name = "item " + std::to_string(i);
        item.type = types[(i + variant) % 4];
        item.unit = 1000;
        item.axis.kind = kVilkAxisEq2;
        item.axis.counts = {10, 20};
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
                              COleDateTime(2020, 1, 1, 10, 0, 0));
    selector.SetTimeAxisRimoUnitEquivalentWith(1402);
    selector.SetMinNoTimeStep(10);
    selector.GetGlobalRequest()->Set_PexaFloat();
    selector.GetGlobalRequest()->Set_SameDimesionsAndSizeAndEquidistant();
    selector.SetMinNoItems(3);
}

// `count` files of `items` items each: one written per variant, the others copies of its bytes.
std::vector<std::string> MakeFiles(const fs::path& dir, int count, int items) {
    const fs::path folder = dir / ("items" + std::to_string(items));
    fs::create_directories(folder);
    std::vector<std::string> variants;
    for (int v = 0; v < kVariants; ++v) {
        std::string error;
        variants.push_back((folder / ("variant" + std::to_string(v) + ".vilk")).string());
        if (!vilk::WriteFile(variants.back(), ProjectFile(v, items), &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
    }
    std::vector<std::string> bytes;
    for (const std::string& v : variants) {
        std::ifstream in(v, std::ios::binary);
        bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        files.push_back((folder / ("file" + std::to_string(i) + ".vilk")).string());
        if (!fs::exists(files.back()))
            std::ofstream(files.back(), std::ios::binary) << bytes[i % kVariants];
    }
    return files;
}

// Opens each file and reads every item's description: its facts, grid and value range.
void Describe(const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        const CVilkOpenFile opened(path.c_str());
        for (int i = 1; i <= vilkGetNoOfItems(opened.Header()); ++i) {
            absItemS* item = vilkItemD(opened.Header(), i);
            int type = 0, unit = 0, dataType = 0, nx = 0, ny = 0;
            const char *typeText = nullptr, *name = nullptr, *unitText = nullptr;
            float x0, dx, y0, dy;
            double low, high;
            vilkGetItemInfo(item, &type, &typeText, &name, &unit, &unitText, &dataType);
            vilkGetItemAxisEqD2(item, nullptr, nullptr, &nx, &x0, &dx, &ny, &y0, &dy);
            vilkGetItemStatsGlobal(item, &low, &high, nullptr);
        }
    }
}

int g_valid = 0;

// Validates files named by CStrings, as a host holds its paths; the paths are made before the
// pass, as the floor's are.
void ValidateWithText(CVqFileSelectorDlg& selector, const std::vector<CString>& paths) {
    for (const CString& path : paths) {
        CString message;
        g_valid += selector.IsVilkFileValid(path, message);
    }
}

// Validates into a buffer, as the dialogs and vilk-select --json do: the messages with what the
// file has beside each.
void ValidateIntoBuffer(CVqFileSelectorDlg& selector, const std::vector<std::string>& files) {
    CValidationMessageBuffer buffer;
    for (const std::string& path : files) {
        const CVilkOpenFile opened(path.c_str());
        buffer.ClearBuffer();
        g_valid += selector.IsVilkFileValid(opened.File(), opened.Header(), &buffer, nullptr);
    }
}

void ValidateWithoutBuffer(CVqFileSelectorDlg& selector, const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        const CVilkOpenFile opened(path.c_str());
        g_valid +=
            selector.IsVilkFileValid(opened.File(), opened.Header(),
                                     static_cast<CValidationMessageBuffer*>(nullptr), nullptr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_validate";
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    CVqFileSelectorDlg selector(".vilk", "", "");
    Configure(selector);
    // A pass validating with text over `files`, their paths made once.
    auto withText = [&selector](const std::vector<std::string>& files) {
        auto paths = std::make_shared<const std::vector<CString>>(files.begin(), files.end());
        return [&selector, paths](const std::vector<std::string>&) {
            ValidateWithText(selector, *paths);
        };
    };
    auto withoutBuffer = [&](const std::vector<std::string>& f) {
        ValidateWithoutBuffer(selector, f);
    };

    std::printf("%d paired passes; ratio = pass / floor (open, read 4 KiB, close)\n\n", passes);
    const std::vector<std::string> files = MakeFiles(dir, 2000, 3);
    bench::PrintPaired("describe 2000 files:", bench::PairedWithFloor(passes, files, Describe),
                       files.size(), "<= 1.5");
    bench::PrintPaired(
        "validate with text:", bench::PairedWithFloor(passes, files, withText(files)), files.size(),
        "<= 2");
    bench::PrintPaired("validate into a buffer (found):",
                       bench::PairedWithFloor(passes, files,
                                              [&](const std::vector<std::string>& f) {
                                                  ValidateIntoBuffer(selector, f);
                                              }),
                       files.size());
    bench::PrintPaired("validate without a buffer:",
                       bench::PairedWithFloor(passes, files, withoutBuffer), files.size());

    const double n = static_cast<double>(files.size());
    std::printf(
        "\nheap allocations per file: describe %.1f, validate with text %.1f, without a "
        "buffer %.1f\n",
        bench::AllocationsOf([&] { Describe(files); }) / n,
        bench::AllocationsOf([pass = withText(files), &files] { pass(files); }) / n,
        bench::AllocationsOf([&] { withoutBuffer(files); }) / n);

    std::printf(
        "\nvalidate with text, files of 1 to 1,000 items (the floor reads 4 KiB of each):\n");
    for (const auto& [items, count] : {std::pair{1, 2000}, {10, 200}, {100, 40}, {1000, 20}}) {
        const std::vector<std::string> sized = MakeFiles(dir, count, items);
        const bench::Paired paired = bench::PairedWithFloor(passes, sized, withText(sized));
        const double perFile = paired.seconds.median / count * 1e6;
        std::printf("  %4d items, %4d files: %8.2f us per file, %6.3f us per item, ratio %.2f\n",
                    items, count, perFile, perFile / items, paired.ratio.median);
    }

    std::printf("\nvalidate with text, projects of 200 to 20,000 files:\n");
    const std::vector<std::string> big = MakeFiles(dir, 20000, 3);
    for (std::size_t count : {200, 2000, 20000}) {
        const std::vector<std::string> project(big.begin(), big.begin() + count);
        char what[64];
        std::snprintf(what, sizeof what, "  %zu files:", count);
        bench::PrintPaired(what, bench::PairedWithFloor(passes, project, withText(project)), count);
    }
    fs::remove_all(dir);
    return 0;
}
