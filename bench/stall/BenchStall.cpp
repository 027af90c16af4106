// The dialogs and vilk-select on a file server that stops answering for some files: a project of
// 300 files on a simulated server (1 ms per open, status and read; SlowServer.c preloaded) where
// the opens and statuses of three files hang for 30 s. For each project dialog, in a child
// process: the longest time the dialog went without handling an event while it was shown, how
// many rows it showed after 3 s, how long Escape took to return from DoModal, and how long the
// process then took to end. For `vilk-select --jobs 16` over the same files: its time against the
// hang, and whether its lines came in list order. Needs a display:
//     xvfb-run -a build/rel/bench/stall/bench_stall [folder] [hang seconds]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchProjectHost.h"
#include "bench/BenchToolkit.h"
#include "bench/LoopGaps.h"
#include "project/HulmSelectorAccess.h"
#include "project/HulmSelectorDlg.h"
#include "project/VilkSelectorDlg.h"
#include "requests/RequestFile.h"
#include "selector/VqFileSelectorDlg.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 300;
constexpr int kHanging[] = {40, 150, 260};
/// How long the user looks at the dialog before pressing Escape.
constexpr double kLookSeconds = 3.0;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string FileName(int i, const fs::path& sample) {
    return std::to_string(i) + "_" + sample.filename().string();
}

/// The project's files: copies of the samples in five folders.
std::vector<std::string> MakeProject(const fs::path& folder) {
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    std::vector<std::string> files;
    for (int i = 0; i < kFiles; ++i) {
        const fs::path& sample = samples[size_t(i) % samples.size()];
        const fs::path dir = folder / ("run " + std::to_string(i % 5));
        fs::create_directories(dir);
        const fs::path copy = dir / FileName(i, sample);
        if (!fs::exists(copy)) fs::copy_file(sample, copy);
        files.push_back(fs::canonical(copy).string());
    }
    return files;
}

std::string HangNames(const std::vector<std::string>& files) {
    std::string names;
    for (int i : kHanging) {
        if (!names.empty()) names += ':';
        names += fs::path(files[size_t(i)]).filename().string();
    }
    return names;
}

// ---- the child: one dialog, shown modally, Escape after kLookSeconds ----

/// Watches for the modal dialog, measures it while it is shown and presses Escape.
class User : public wxEvtHandler {
public:
    explicit User(bool selector) : m_selector(selector) {
        m_timer.SetOwner(this);
        Bind(wxEVT_TIMER, &User::OnTimer, this);
        m_timer.Start(5);
    }
    double gap = 0.0, shownAfter = 0.0;
    int rows = -1;
    Clock::time_point escaped;
    bool pressed = false;

private:
    void OnTimer(wxTimerEvent&) {
        wxDialog* dialog = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* d = wxDynamicCast(window, wxDialog); d && d->IsModal() && d->IsShown())
                dialog = d;
        if (!dialog || pressed) return;
        if (!m_gaps) {
            m_gaps = std::make_unique<bench::LoopGaps>();
            m_shown = Clock::now();
            shownAfter = Since(m_start);
            return;
        }
        if (Since(m_shown) < kLookSeconds) return;
        gap = m_gaps->LongestSeconds();
        if (m_selector) {
            if (auto* vilk = wxDynamicCast(dialog, CVilkSelectorDlg))
                rows = vilk->GetRows().GetTotalCount();
        } else if (auto* hulm = wxDynamicCast(dialog, CHulmSelectorDlg)) {
            rows = CHulmSelectorAccess(*hulm).GetFileList()->GetRowCount();
        }
        m_gaps.reset();
        m_timer.Stop();
        pressed = true;
        escaped = Clock::now();
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(key);
    }

    bool m_selector;
    wxTimer m_timer;
    Clock::time_point m_start = Clock::now(), m_shown;
    std::unique_ptr<bench::LoopGaps> m_gaps;
};

int Child(const std::string& which, const std::string& folder, char** argv) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    CStringArray paths;
    for (const std::string& file : files) paths.Add(file.c_str());
    HWND host = bench::PublishProject(folder, paths);
    int status = 0;
    {
        bench::Toolkit toolkit(argv, "bench_stall");
        if (!toolkit.Started()) return 2;
        CVqFileSelectorDlg::InitInstance();
        const bool selector = which == "selector";
        User user(selector);
        if (selector) {
            CVqFileSelectorDlg dialog("vilk", "", "VILK Files (*.vilk)|*.vilk||");
            ApplyRequestFile(VQ_ROOT_DIR "/samples/requests/boundary.json", dialog);
            dialog.DoModal();
        } else {
            CHulmSelectorDlg dialog("vilk", nullptr, "VILK Files (*.vilk)|*.vilk||");
            dialog.DoModal();
        }
        const double escape = user.pressed ? Since(user.escaped) : -1.0;
        std::printf("shown %.3f gap %.4f rows %d escape %.4f\n", user.shownAfter, user.gap,
                    user.rows, escape);
        std::fflush(stdout);
        CVqFileSelectorDlg::ExitInstance();
    }
    VqDestroyHostWindow(host);
    status = 0;
    // The host ends: whatever the component still runs must not hold it.
    std::printf("ending\n");
    std::fflush(stdout);
    return status;
}

// ---- the parent ----

struct Spawned {
    std::string out;
    double total = 0.0;      ///< from the start to the end of the process
    double afterLine = 0.0;  ///< from the line "ending" to the end of the process
    bool killed = false;
};

/// Runs `args` with the simulated server (hanging files `hang` for `hangUs`); its output lines.
Spawned Run(const std::vector<std::string>& args, const std::string& slowDir,
            const std::string& hang, long hangUs, double limit) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "VQ_", 3) != 0)
            env.emplace_back(*e);
    env.push_back(std::string("LD_PRELOAD=") + VQ_SLOW_SERVER);
    env.push_back("VQ_SLOW_DIR=" + slowDir);
    env.push_back("VQ_HANG_NAMES=" + hang);
    env.push_back("VQ_HANG_US=" + std::to_string(hangUs));
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int pipes[2];
    if (pipe2(pipes, O_CLOEXEC) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Spawned spawned;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipes[1]);
    fcntl(pipes[0], F_SETFL, O_NONBLOCK);
    Clock::time_point endingSeen{};
    int status = 0;
    for (;;) {
        char buffer[4096];
        ssize_t got;
        while ((got = read(pipes[0], buffer, sizeof buffer)) > 0) {
            spawned.out.append(buffer, size_t(got));
            if (endingSeen == Clock::time_point{} &&
                spawned.out.find("ending\n") != std::string::npos)
                endingSeen = Clock::now();
        }
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        if (Since(start) > limit && !spawned.killed) {
            kill(pid, SIGKILL);
            spawned.killed = true;
        }
        usleep(1000);
    }
    spawned.total = Since(start);
    if (endingSeen != Clock::time_point{})
        spawned.afterLine = std::chrono::duration<double>(Clock::now() - endingSeen).count();
    close(pipes[0]);
    return spawned;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 3 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2], argv[3], argv);
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vq_stall";
    const double hangSeconds = argc > 2 ? std::atof(argv[2]) : 30.0;
    const long hangUs = long(hangSeconds * 1e6);
    const std::vector<std::string> files = MakeProject(folder);
    const std::string slow = fs::canonical(folder).string();
    const std::string hang = HangNames(files);
    const std::string self = fs::canonical("/proc/self/exe").string();
    std::printf(
        "%d files on a simulated server (1 ms per open, status and read), %zu of them "
        "hang %.0f s\n\n",
        kFiles, std::size(kHanging), hangSeconds);

    for (const char* which : {"selector", "project-file"}) {
        const Spawned run =
            Run({self, "--child", which, slow}, slow, hang, hangUs, 3 * hangSeconds + 30);
        double shown = -1, gap = -1, escape = -1;
        int rows = -1;
        const size_t at = run.out.find("shown ");
        if (at != std::string::npos)
            std::sscanf(run.out.c_str() + at, "shown %lf gap %lf rows %d escape %lf", &shown, &gap,
                        &rows, &escape);
        std::printf("%s dialog:%s\n", which, run.killed ? " (killed: it did not end)" : "");
        std::printf("  shown after %.0f ms; %d rows after %.0f s\n", shown * 1e3, rows,
                    kLookSeconds);
        std::printf("  longest time without an event handled while shown: %.1f ms  (goal <= 50)\n",
                    gap * 1e3);
        std::printf("  Escape until DoModal returned: %.1f ms  (goal <= 100)\n", escape * 1e3);
        std::printf("  process end after the host's last line: %.0f ms  (goal <= 1000)\n\n",
                    run.afterLine * 1e3);
    }

    std::vector<std::string> args{VQ_VILK_SELECT, "validate",
                                  "--request",    VQ_ROOT_DIR "/samples/requests/boundary.json",
                                  "--jobs",       "16"};
    args.insert(args.end(), files.begin(), files.end());
    const Spawned select = Run(args, slow, hang, hangUs, 3 * hangSeconds + 30);
    // Its lines name the files in the list's order.
    size_t lastAt = 0;
    bool inOrder = true;
    int named = 0;
    for (const std::string& file : files) {
        const size_t at = select.out.find(file, lastAt);
        if (at == std::string::npos) {
            inOrder = false;
            continue;
        }
        ++named;
        lastAt = at;
    }
    std::printf("vilk-select --jobs 16: %.2f s, %.2f x the hang; %d of %d files named, %s\n",
                select.total, select.total / hangSeconds, named, kFiles,
                inOrder ? "in list order" : "NOT in list order");
    if (select.total < 0.5 * hangSeconds)
        std::printf("the simulated server did not take effect: the figures above mean nothing\n");
    return 0;
}
