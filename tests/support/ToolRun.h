// Running a command-line tool as a program: its exit status and both output streams.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/TestFolder.h"

namespace vqtest {

struct ToolRun {
    int status = -1;  ///< exit status; 128 + the signal when a signal ended it
    std::string out;
    std::string err;
};

/// Runs the shell command `command` in `folder`, its output going to two files there.
inline ToolRun RunTool(const TestFolder& folder, const std::string& command) {
    const std::string out = folder.Path(".tool-out"), err = folder.Path(".tool-err");
    const std::string line =
        "cd '" + folder.Dir() + "' && " + command + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(line.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    return run;
}

}  // namespace vqtest
