// The start-up cost of a host that loads the component: the time from starting the process to
// the end of its first validation, as whole processes, for the host linked with the shared
// libraries against the same host linked with the static archives. The two run in turn, so
// that a slower spell of the machine touches both.
//
//   bench_library_startup SHARED_HOST STATIC_HOST FILE.vilk [RUNS]
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_library_startup SHARED_HOST STATIC_HOST FILE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 4 ? std::max(3, std::atoi(argv[4])) : 21;
    std::vector<double> shared, fixed;
    for (int i = 0; i < runs; ++i) {
        const double a = RunOnce(argv[1], argv[3]);
        const double b = RunOnce(argv[2], argv[3]);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a host failed\n");
            return 1;
        }
        shared.push_back(a);
        fixed.push_back(b);
    }
    const Figures s = Summary(shared), f = Summary(fixed);
    std::printf("start to first validation, %d runs each (ms, min / median / max)\n", runs);
    std::printf("  static archives   %7.2f / %7.2f / %7.2f\n", f.min, f.median, f.max);
    std::printf("  shared libraries  %7.2f / %7.2f / %7.2f\n", s.min, s.median, s.max);
    std::printf("  shared / static   %7.2f (median), %.2f (min)\n", s.median / f.median,
                s.min / f.min);
    return 0;
}
