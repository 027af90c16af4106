// The start-up cost of a host that loads the component: the time from starting the process to
// the end of its first validation, as whole processes, for the same small host linked in
// different ways, against the first one given. The hosts run in turn, so that a slower spell
// of the machine touches all of them.
//
//   bench_library_startup FILE.vilk RUNS BASELINE_HOST HOST...
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

/// Milliseconds one run of `host` on `file` takes, -1 when it fails.
double RunOnce(char* host, char* file) {
    char* argv[] = {host, file, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, host, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Figures {
    double min, median, max;
};

Figures Summary(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], times.back()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: bench_library_startup FILE RUNS BASELINE_HOST HOST [HOST...]\n");
        return 2;
    }
    const int runs = std::max(3, std::atoi(argv[2]));
    const int hosts = argc - 3;
    std::vector<std::vector<double>> times(static_cast<std::size_t>(hosts));
    for (int i = 0; i < runs; ++i)
        for (int h = 0; h < hosts; ++h) {
            const double ms = RunOnce(argv[3 + h], argv[1]);
            if (ms < 0) {
                std::fprintf(stderr, "%s failed\n", argv[3 + h]);
                return 1;
            }
            times[static_cast<std::size_t>(h)].push_back(ms);
        }
    std::printf(
        "start to first validation, %d runs each, in turn (ms: min / median / max; "
        "ratio of medians to the first)\n",
        runs);
    const Figures base = Summary(times[0]);
    for (int h = 0; h < hosts; ++h) {
        const Figures f = Summary(times[static_cast<std::size_t>(h)]);
        const char* name = std::strrchr(argv[3 + h], '/');
        std::printf("  %-34s %7.2f / %7.2f / %7.2f   %5.2f\n", name ? name + 1 : argv[3 + h], f.min,
                    f.median, f.max, f.median / base.median);
    }
    return 0;
}
