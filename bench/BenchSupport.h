// Timing helpers of the benchmarks.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

/// Reads the first `bytes` bytes of a file with plain POSIX calls: the physical floor of any
/// reader that must look at a file's start.
inline std::size_t ReadHead(const std::string& path, std::size_t bytes) {
    std::vector<char> buffer(bytes);
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

}  // namespace bench
