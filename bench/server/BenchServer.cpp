// vilk-select on a simulated file server: every open and every read of the project's files waits
// a fixed time (1 ms unless VQ_SLOW_US says otherwise), as a round trip would; the local disk of
// a test machine is too fast to show what a server costs. The server is a preloaded library
// (SlowServer.c) in the child processes; the floor is open + read 4 KiB + close of every file,
// one after another and 16 at once, measured the same way in the same run.
//
//   bench_server [FOLDER] [PASSES]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The floor in a child: open, read 4 KiB and close each file, `jobs` at a time.
int Floor(int jobs, int argc, char** argv, int first) {
    std::atomic<int> next{first};
    auto work = [&] {
        char buffer[4096];
        for (int i = next++; i < argc; i = next++) {
            const int fd = ::open(argv[i], O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            if (::pread(fd, buffer, sizeof buffer, 0) < 0) std::perror(argv[i]);
            ::close(fd);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    return 0;
}

// Runs `args` with the simulated server over `slowDir` (none when empty); the wall time in
// seconds.
double Run(const std::vector<std::string>& args, const std::string& slowDir) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "VQ_SLOW_DIR=", 12) != 0)
            env.emplace_back(*e);
    if (!slowDir.empty()) {
        env.push_back(std::string("LD_PRELOAD=") + VQ_SLOW_SERVER);
        env.push_back("VQ_SLOW_DIR=" + slowDir);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--floor") == 0)
        return Floor(std::atoi(argv[2]), argc, argv, 3);
    const fs::path dir =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_bench_server";
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int count = 2000;

    // 2,000 copies of the sample files.
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    fs::create_directories(dir);
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        const fs::path& sample = samples[static_cast<std::size_t>(i) % samples.size()];
        const fs::path copy = dir / (std::to_string(i) + "_" + sample.filename().string());
        if (!fs::exists(copy)) fs::copy_file(sample, copy);
        files.push_back(copy.string());
    }
    const std::string self = fs::canonical("/proc/self/exe").string();
    auto floor = [&](int jobs) {
        std::vector<std::string> args{self, "--floor", std::to_string(jobs)};
        args.insert(args.end(), files.begin(), files.end());
        return args;
    };
    auto select = [&](int jobs) {
        std::vector<std::string> args{VQ_VILK_SELECT, "validate",
                                      "--request",    VQ_ROOT_DIR "/samples/requests/boundary.json",
                                      "--jobs",       std::to_string(jobs)};
        args.insert(args.end(), files.begin(), files.end());
        return args;
    };

    std::printf("%d files, %d passes (medians); server: %s us per open and per read\n\n", count,
                passes, std::getenv("VQ_SLOW_US") ? std::getenv("VQ_SLOW_US") : "1000");
    for (const bool server : {true, false}) {
        const std::string slow = server ? fs::canonical(dir).string() : std::string();
        std::vector<double> floor1, floor16, jobs1, jobs16;
        for (int p = 0; p < passes; ++p) {
            floor1.push_back(Run(floor(1), slow));
            floor16.push_back(Run(floor(16), slow));
            jobs1.push_back(Run(select(1), slow));
            jobs16.push_back(Run(select(16), slow));
        }
        const double f1 = Median(floor1), f16 = Median(floor16);
        const double s1 = Median(jobs1), s16 = Median(jobs16);
        std::printf("%s\n", server ? "simulated server:" : "local disk, warm:");
        std::printf("  floor, one after another:   %8.3f s\n", f1);
        std::printf("  floor, 16 in flight:        %8.3f s\n", f16);
        std::printf(
            "  vilk-select --jobs 1:       %8.3f s  (%.2f x floor one by one, %.2f x floor 16)\n",
            s1, s1 / f1, s1 / f16);
        std::printf(
            "  vilk-select --jobs 16:      %8.3f s  (%.2f x floor 16; goal <= 1.5 on the server)\n",
            s16, s16 / f16);
        std::printf("  --jobs 16 / --jobs 1:       %8.2f\n\n", s16 / s1);
    }
    fs::remove_all(dir);
    return 0;
}
