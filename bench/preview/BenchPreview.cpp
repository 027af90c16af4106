// Preview benchmarks: reading one step of a 1000 x 1000 single-precision item against a plain
// pread of the same bytes, the time from a choice to the drawn picture, the heap it needs
// against the step's values, and how long the asking thread is kept from its loop.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/pexa/VilkOpenFile.h"
#include "libs/pexa/VilkWriter.h"
#include "preview/PreviewData.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewWorker.h"

// The heap in use and its peak: every allocation of the program is counted by its usable size.
namespace {
std::atomic<long long> g_inUse{0};
std::atomic<long long> g_peak{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const long long now = g_inUse += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    g_inUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

constexpr int kSide = 1000;
constexpr int kSteps = 4;
constexpr int kWidth = 640, kHeight = 480;

void Write(const std::string& path) {
    vilk::FileDesc desc;
    desc.title = "bench";
    desc.time.kind = TimeAxisEqCalendar;
    desc.time.startDate = "2020-01-01";
    desc.time.startTime = "00:00:00";
    desc.time.step = 3600;
    desc.time.steps = kSteps;
    vilk::ItemDesc item;
    item.name = "level";
    item.type = 100001;
    item.unit = 1000;
    item.axis.kind = kVilkAxisEq2;
    item.axis.counts = {kSide, kSide};
    item.axis.intervals = {10.0f, 10.0f};
    item.rampMin = -3;
    item.rampMax = 5;
    desc.items.push_back(item);
    std::string error;
    if (!vilk::WriteFile(path, desc, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
        std::exit(1);
    }
}

}  // namespace

int main() {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("bench_preview." + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/large.vilk";
    Write(path);
    const std::size_t points = std::size_t(kSide) * kSide;
    const std::size_t stepBytes = points * 4;
    const int repeats = 15;

    CVilkOpenFile file(path.c_str());
    absItemS* item = vilkItemD(file.Header(), 1);
    std::vector<double> values(points);
    std::vector<char> raw(stepBytes);
    // The bytes of step 2, where a plain read finds them: after the header and two steps.
    long long offset = -1;
    {
        std::vector<double> probe(points);
        vilkReadItemStep(file.Header(), file.File(), item, 2, probe.data(), points);
        const int fd = ::open(path.c_str(), O_RDONLY);
        const off_t size = lseek(fd, 0, SEEK_END);
        offset = static_cast<long long>(size) - static_cast<long long>(stepBytes) * (kSteps - 2);
        ::close(fd);
    }
    const int fd = ::open(path.c_str(), O_RDONLY);
    const double plain = bench::BestSeconds(repeats, [&] {
        if (::pread(fd, raw.data(), stepBytes, offset) != static_cast<ssize_t>(stepBytes))
            std::exit(1);
    });
    ::close(fd);
    const double read = bench::BestSeconds(repeats, [&] {
        if (vilkReadItemStep(file.Header(), file.File(), item, 2, values.data(),
                             static_cast<long long>(points)) != 0)
            std::exit(1);
    });
    // The same with the file's pages dropped from the cache before each read: the disk's share.
    auto drop = [&path] {
        const int f = ::open(path.c_str(), O_RDONLY);
        ::fdatasync(f);
        ::posix_fadvise(f, 0, 0, POSIX_FADV_DONTNEED);
        ::close(f);
    };
    double coldPlain = 1e300, coldRead = 1e300;
    for (int i = 0; i < 5; ++i) {
        drop();
        coldPlain = std::min(
            coldPlain, bench::Seconds([&] {
                const int f = ::open(path.c_str(), O_RDONLY);
                if (::pread(f, raw.data(), stepBytes, offset) != static_cast<ssize_t>(stepBytes))
                    std::exit(1);
                ::close(f);
            }));
        drop();
        coldRead = std::min(coldRead, bench::Seconds([&] {
                                vilkReadItemStep(file.Header(), file.File(), item, 2, values.data(),
                                                 static_cast<long long>(points));
                            }));
    }
    file.Close();
    values = {};
    raw = {};

    // From a choice to the picture: open, read the step, its range, draw.
    VqPreviewRequest request;
    request.path = path;
    request.step = 2;
    double load = 1e300, draw = 1e300, total = 1e300, marked = 1e300;
    long long peak = 0;
    for (int i = 0; i < repeats; ++i) {
        const long long before = g_inUse.load();
        g_peak = before;
        const auto t0 = std::chrono::steady_clock::now();
        VqPreviewImage image;
        {
            VqPreviewData data;
            std::string message;
            if (VqLoadPreview(request, &data, &message) != VqPreviewError::kNone) {
                std::fprintf(stderr, "%s\n", message.c_str());
                return 1;
            }
            const auto t1 = std::chrono::steady_clock::now();
            image = VqDrawPreview(data, kWidth, kHeight);
            const auto t2 = std::chrono::steady_clock::now();
            load = std::min(load, std::chrono::duration<double>(t1 - t0).count());
            draw = std::min(draw, std::chrono::duration<double>(t2 - t1).count());
            total = std::min(total, std::chrono::duration<double>(t2 - t0).count());
            // The peak of a choice: loading and drawing, not the marked picture drawn after it
            // while the first is still held.
            peak = std::max(peak, g_peak.load() - before);
            // The same step with a request's range that half of its values leave, hatched and
            // counted.
            VqPreviewOptions options;
            options.range =
                VqPreviewValueRange{true, data.minimum + 0.25 * (data.maximum - data.minimum), true,
                                    data.maximum - 0.25 * (data.maximum - data.minimum)};
            marked = std::min(marked, bench::Seconds([&] {
                                  image = VqDrawPreview(data, kWidth, kHeight, options);
                              }));
        }
    }

    // The thread that asks (a dialog's event loop) runs a 1 ms loop while the worker reads and
    // draws; its longest gap is how long the user waits for any event to be handled.
    std::atomic<int> done{0};
    VqPreviewWorker worker([&](VqPreviewResult&&) { ++done; });
    double longestGap = 0.0, ask = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 10; ++k) {
        request.step = k % kSteps;
        ask = std::max(ask, bench::Seconds([&] { worker.Ask(request, kWidth, kHeight, {}); }));
        const int want = done.load() + 1;
        auto last = std::chrono::steady_clock::now();
        while (done.load() < want &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = std::chrono::steady_clock::now();
            longestGap = std::max(longestGap, std::chrono::duration<double>(now - last).count());
            last = now;
        }
    }

    std::printf("preview of one step of a %d x %d single-precision item (%zu bytes), best of %d\n",
                kSide, kSide, stepBytes, repeats);
    std::printf("  pages in the cache:\n");
    std::printf("  plain pread of the step's bytes      %8.3f ms\n", plain * 1e3);
    std::printf("  vilkReadItemStep into doubles        %8.3f ms   ratio %.2f (goal <= 2)\n",
                read * 1e3, read / plain);
    std::printf(
        "  the same, pages dropped from the cache: pread %.3f ms, vilkReadItemStep %.3f ms, "
        "ratio %.2f\n",
        coldPlain * 1e3, coldRead * 1e3, coldRead / coldPlain);
    std::printf("  choice to picture (%dx%d)          %8.3f ms   (goal <= 30 ms)\n", kWidth,
                kHeight, total * 1e3);
    std::printf("    open, read and range             %8.3f ms\n", load * 1e3);
    std::printf("    draw                             %8.3f ms\n", draw * 1e3);
    std::printf("    draw with a range marked         %8.3f ms   ratio %.2f (goal <= 1.5)\n",
                marked * 1e3, marked / draw);
    std::printf(
        "  peak heap of a choice                %8.1f MB   ratio %.2f of the step's "
        "values (goal <= 3)\n",
        peak / 1e6, double(peak) / double(stepBytes));
    // Asking must not wait for the drawing: both against the time of a choice to its picture.
    std::printf(
        "  asking thread: longest loop gap      %8.3f ms, longest Ask %.3f ms   ratios %.3f, "
        "%.3f of a choice to picture\n",
        longestGap * 1e3, ask * 1e3, longestGap / total, ask / total);
    std::filesystem::remove_all(folder);
    return 0;
}
