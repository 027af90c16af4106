// The command line of vilk-demo.
#pragma once

#include <string>

/// Which dialog `--open` shows right away.
enum class DemoDialog { None, Selector, Classic, ProjectFile };

struct DemoOptions {
    std::string projectDir;   ///< --project DIR; the bundled sample project by default
    bool noProject = false;   ///< --no-project: no project host, VQPROJECT unset
    std::string requestFile;  ///< --request FILE; the bundled boundary request by default
    std::string initialFile;  ///< --file PATH: the file the dialogs start with
    DemoDialog open = DemoDialog::None;  ///< --open selector|classic|project-file
    std::string screenshotDir;           ///< --screenshots DIR: photograph every window, then quit
    bool help = false;                   ///< --help
};

/// The usage text.
extern const char kDemoUsage[];

/// Reads the arguments after the program name into `options`, with the defaults filled in.
/// False with `error` set for an unknown option, a missing value or a bad dialog name.
bool ParseDemoOptions(int argc, const char* const* argv, DemoOptions& options, std::string& error);
