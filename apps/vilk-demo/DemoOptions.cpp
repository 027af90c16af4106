// Reading vilk-demo's command line.
#include "DemoOptions.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "DemoTexts.h"

namespace fs = std::filesystem;

// A raw string literal, so the quoted output of --open and every line break stay as written, and
// the text ends with a newline after the exit-status line.
const char kDemoUsage[] = R"(Usage: vilk-demo [OPTION]... [PATH]
A host application of the VqVilkSelection component.

  --project DIR        serve the files of DIR as the project (default: the sample project)
  --no-project         run without a project (VQPROJECT unset)
  --request FILE       the requests, a request file of vilk-select
                       (default: the sample request boundary.json)
  --file PATH          the file the dialogs start with (also PATH without an option)
  --open DIALOG        show DIALOG right away: selector, classic or project-file; print
                       "chosen: PATH items: N,N,..." and exit 0 on OK, "cancelled" and exit 1
  --screenshots DIR    show every window, write a PNG of each into DIR, and quit
  --help               show this text

Exit status: 0 done (or chosen), 1 cancelled, 2 a usage error or a bad request file.
)";

namespace {

/// The sample data of an installed demo: share/vqvilkselection beside the bin/ folder of the
/// running program; empty when there is none (as in the build tree).
fs::path InstalledSamples() {
    // The error_code overloads keep every step from throwing; a failed read of /proc/self/exe,
    // which exists only on Linux, means no installed samples.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // Two levels up from the program file: /usr/bin/vilk-demo gives /usr/share/vqvilkselection,
    // which is taken only if it holds a project folder.
    const fs::path samples = program.parent_path().parent_path() / "share" / "vqvilkselection";
    return fs::is_directory(samples / "project", error) ? samples : fs::path();
}

}  // namespace

// Only projectDir and requestFile are reset here; the other fields keep what the caller put in
// them unless an option sets them. Later options overwrite earlier ones, so with two --file
// values, or with --file and a bare path, the last one wins. --help does not stop the scan, so a
// later bad option still fails.
bool ParseDemoOptions(int argc, const char* const* argv, DemoOptions& options, std::string& error) {
    // An installed demo starts with the samples installed with it, one in the build tree with
    // those of the build.
    const fs::path installed = InstalledSamples();
    options.projectDir =
        installed.empty() ? VQ_DEMO_SAMPLE_PROJECT : (installed / "project").string();
    options.requestFile = installed.empty() ? VQ_DEMO_DEFAULT_REQUEST
                                            : (installed / "requests" / "boundary.json").string();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it is and advances i so the loop skips it: "--file
        // --help" sets initialFile to "--help".
        const auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                error = DemoF(DemoText::ErrorNeedsValue, {arg});
                return false;
            }
            target = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--no-project") {
            options.noProject = true;
        } else if (arg == "--project") {
            if (!value(options.projectDir)) return false;
        } else if (arg == "--request") {
            if (!value(options.requestFile)) return false;
        } else if (arg == "--file") {
            if (!value(options.initialFile)) return false;
        } else if (arg == "--screenshots") {
            if (!value(options.screenshotDir)) return false;
        } else if (arg == "--open") {
            // The name is checked only after it has been read, so a missing name fails with the
            // needs-value error, not the unknown-dialog one.
            std::string name;
            if (!value(name)) return false;
            if (name == "selector") {
                options.open = DemoDialog::Selector;
            } else if (name == "classic") {
                options.open = DemoDialog::Classic;
            } else if (name == "project-file") {
                options.open = DemoDialog::ProjectFile;
            } else {
                error = DemoF(DemoText::ErrorUnknownDialog, {name});
                return false;
            }
        } else if (arg.empty() || arg[0] != '-') {
            // A bare path, as a file manager passes the file to open.
            options.initialFile = arg;
        } else {
            // Any other argument beginning with '-' is refused, a lone "-" included; an empty
            // argument went to the branch above and sets initialFile to empty.
            error = DemoF(DemoText::ErrorUnknownOption, {arg});
            return false;
        }
    }
    return true;
}
