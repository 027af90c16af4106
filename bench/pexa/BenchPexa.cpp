// Data-file library benchmarks: opening cost against data size, opening many small files
// against reading their first 4 KiB, and writer throughput against dd.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/pexa/VilkOpenFile.h"
#include "libs/pexa/VilkWriter.h"

namespace {

namespace fs = std::filesystem;

vilk::FileDesc Desc(int steps, int nx, int ny, int items) {
    vilk::FileDesc desc;
    desc.title = "bench";
    desc.time.kind = TimeAxisEqCalendar;
    desc.time.startDate = "2020-01-01";
    desc.time.startTime = "00:00:00";
    desc.time.step = 3600;
    desc.time.steps = steps;
    for (int i = 0; i < items; ++i) {
        vilk::ItemDesc item;
        item.name = "item " + std::to_string(i);
        item.type = 100001 + i % 40;
        item.unit = 1000;
        item.axis.kind = kVilkAxisEq2;
        item.axis.counts = {nx, ny};
        item.axis.intervals = {10.0f, 10.0f};
        desc.items.push_back(item);
    }
    return desc;
}

void Write(const std::string& path, const vilk::FileDesc& desc) {
    std::string error;
    if (!vilk::WriteFile(path, desc, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
        std::exit(1);
    }
}

// Writes a file through the streaming writer from one chunk of ready values used over and over.
void Stream(const std::string& path, const vilk::FileDesc& desc) {
    std::vector<float> chunk(1 << 16);
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<float>(i % 1000) * 0.5f;
    vilk::Writer writer;
    std::string error;
    bool ok = writer.Open(path, desc, &error);
    for (const auto& item : desc.items) {
        for (std::uint64_t left = vilk::ValueCount(desc, item, true); ok && left > 0;) {
            const std::size_t n =
                static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
            ok = writer.Write(chunk.data(), n, &error);
            left -= n;
        }
    }
    if (!ok || !writer.Commit(&error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
        std::exit(1);
    }
}

// Opens a file and reads every item's description.
void OpenAndDescribe(const std::string& path) {
    const CVilkOpenFile opened(path.c_str());
    if (!opened.IsOpen()) std::abort();
    for (int i = 1; i <= vilkGetNoOfItems(opened.Header()); ++i) {
        absItemS* item = vilkItemD(opened.Header(), i);
        int nx = 0, ny = 0;
        float x0, dx, y0, dy;
        double low, high;
        vilkGetItemInfo(item, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        vilkGetItemAxisEqD2(item, nullptr, nullptr, &nx, &x0, &dx, &ny, &y0, &dy);
        vilkGetItemStatsGlobal(item, &low, &high, nullptr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_pexa";
    fs::create_directories(dir);

    // 1. Open time: 1 GB of item data against 1 MB, the same header otherwise.
    const int nx = 256, ny = 256;  // 256 KiB per item and step
    const std::string big = (dir / "big.vilk").string(), small = (dir / "small.vilk").string();
    Write(small, Desc(1, nx, ny, 4));   // 4 items x 1 step  = 1 MiB
    Write(big, Desc(1024, nx, ny, 4));  // 4 items x 1024 steps = 1 GiB
    // Same header size: the number of steps is in the header either way, the items are equal.
    const double openSmall = bench::BestSeconds(200, [&] { OpenAndDescribe(small); });
    const double openBig = bench::BestSeconds(200, [&] { OpenAndDescribe(big); });
    std::printf(
        "open 1 GiB file / open 1 MiB file:        %.3f  (goal <= 1.1; %.1f us vs %.1f us)\n",
        openBig / openSmall, openBig * 1e6, openSmall * 1e6);

    // 3. Writer throughput against dd writing the same number of bytes to the same disk.
    const std::uintmax_t bytes = fs::file_size(big);
    fs::remove(big);
    // The writer is fed ready values, as the tools feed it from their sources; making up the
    // values is not part of its throughput.
    const std::string dd = "dd if=/dev/zero of='" + big +
                           "' bs=1M count=" + std::to_string(bytes >> 20) +
                           " conv=fsync status=none";
    // The two take turns, so that a burst of other traffic on the shared disk does not fall on
    // one of them only; the best round of each counts.
    double writer = 1e300, ddTime = 1e300;
    for (int round = 0; round < 3; ++round) {
        writer =
            std::min(writer, bench::BestSeconds(1, [&] { Stream(big, Desc(1024, nx, ny, 4)); }));
        fs::remove(big);
        ddTime = std::min(ddTime, bench::BestSeconds(1, [&] {
                              if (std::system(dd.c_str()) != 0) std::abort();
                          }));
        fs::remove(big);
    }
    std::printf(
        "writer throughput / dd throughput:        %.3f  (goal >= 0.8; %.0f MB/s vs %.0f MB/s)\n",
        ddTime / writer, bytes / writer / 1e6, bytes / ddTime / 1e6);

    // 2. Opening 2,000 small files and reading every item description, paired with the floor:
    // opening the same files, reading their first 4 KiB with one plain call and closing them.
    std::vector<std::string> files;
    for (int i = 0; i < 2000; ++i) {
        files.push_back((dir / ("f" + std::to_string(i) + ".vilk")).string());
        Write(files.back(), Desc(24, 10 + i % 7, 8, 3));
    }
    auto describe = [](const std::vector<std::string>& list) {
        for (const auto& f : list) OpenAndDescribe(f);
    };
    bench::PrintPaired("open+describe 2000 files / floor:",
                       bench::PairedWithFloor(7, files, describe), files.size());
    fs::remove_all(dir);
    return 0;
}
