// Timing helpers of the benchmarks.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

/// Best of `repeats` runs of `work`, in seconds: the least disturbed measurement.
template <typename Work>
double BestSeconds(int repeats, Work work) {
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

/// Seconds one run of `work` takes.
template <typename Work>
double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

/// Opens a file, reads its first `size` bytes into `buffer` with one plain call and closes it:
/// the physical floor of any reader that must look at a file's start. The number of bytes read.
inline std::size_t ReadHead(const std::string& path, char* buffer, std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    const ssize_t got = ::read(fd, buffer, size);
    ::close(fd);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

/// The floor of a pass over files: each one opened, its first 4 KiB read into one reused
/// buffer, closed.
inline void FloorPass(const std::vector<std::string>& files) {
    static char buffer[4096];
    for (const std::string& file : files) ReadHead(file, buffer, sizeof buffer);
}

/// Smallest, middle and largest of a list of measurements.
struct Spread {
    double min = 0.0;
    double median = 0.0;
    double max = 0.0;
};

inline Spread SpreadOf(std::vector<double> values) {
    Spread spread;
    if (values.empty()) return spread;
    std::sort(values.begin(), values.end());
    spread.min = values.front();
    spread.max = values.back();
    const std::size_t n = values.size();
    spread.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return spread;
}

/// A measured pass against the floor: the ratios of each pair and the seconds of each pass.
struct Paired {
    Spread ratio;
    Spread seconds;
    Spread floorSeconds;
};

/// Runs `passes` pairs of a floor pass and a pass of `work` over the same files, the two in
/// turn (which one goes first alternates), so that a disturbance of the shared machine falls on
/// one pair rather than on one side. Each pair gives one ratio work / floor.
template <typename Work>
Paired PairedWithFloor(int passes, const std::vector<std::string>& files, Work work) {
    std::vector<double> ratios, seconds, floors;
    for (int pass = 0; pass < passes; ++pass) {
        double floor = 0.0, measured = 0.0;
        if (pass % 2 == 0) {
            floor = Seconds([&] { FloorPass(files); });
            measured = Seconds([&] { work(files); });
        } else {
            measured = Seconds([&] { work(files); });
            floor = Seconds([&] { FloorPass(files); });
        }
        ratios.push_back(measured / floor);
        seconds.push_back(measured);
        floors.push_back(floor);
    }
    return {SpreadOf(ratios), SpreadOf(seconds), SpreadOf(floors)};
}

/// One line of a paired measurement: the ratio's spread and the median microseconds per file.
inline void PrintPaired(const char* what, const Paired& paired, std::size_t files,
                        const char* goal = nullptr) {
    std::printf("%-34s min %6.2f  median %6.2f  max %6.2f   (%.2f us vs %.2f us per file%s%s)\n",
                what, paired.ratio.min, paired.ratio.median, paired.ratio.max,
                paired.seconds.median / files * 1e6, paired.floorSeconds.median / files * 1e6,
                goal ? "; goal " : "", goal ? goal : "");
}

}  // namespace bench
