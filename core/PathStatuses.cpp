// Asking the status of many paths, several at a time where each takes long.
#include "core/PathStatuses.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr std::size_t kTimed = 8;
constexpr double kSlowStatus = 50e-6;

void Ask(const std::string& path, VqPathStatus& out) {
    out.ok = ::stat(path.c_str(), &out.status) == 0;
}

}  // namespace

std::vector<VqPathStatus> VqStatPaths(const std::vector<std::string>& paths, int inFlight,
                                      bool always) {
    std::vector<VqPathStatus> statuses(paths.size());
    std::size_t next = 0;
    if (!always || inFlight <= 1) {
        const auto start = std::chrono::steady_clock::now();
        for (; next < std::min(kTimed, paths.size()); ++next) Ask(paths[next], statuses[next]);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (inFlight <= 1 || seconds / double(std::max<std::size_t>(next, 1)) <= kSlowStatus) {
            for (; next < paths.size(); ++next) Ask(paths[next], statuses[next]);
            return statuses;
        }
    }
    // Each asker takes the next path not yet taken; every answer has its own place, so the
    // askers share nothing but the counter.
    std::atomic<std::size_t> taken{next};
    const std::size_t askers = std::min<std::size_t>(std::size_t(inFlight), paths.size() - next);
    std::vector<std::thread> threads;
    threads.reserve(askers);
    for (std::size_t i = 0; i < askers; ++i)
        threads.emplace_back([&] {
            for (std::size_t k = taken++; k < paths.size(); k = taken++) Ask(paths[k], statuses[k]);
        });
    for (std::thread& thread : threads) thread.join();
    return statuses;
}
