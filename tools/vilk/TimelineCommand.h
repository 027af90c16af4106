// `vilk timeline`: validates files against a request file and draws their data periods on one
// calendar axis as a PNG picture.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace vilk {

/// The subcommand, added to `app` on construction; Run it when it was chosen.
class TimelineCommand {
public:
    explicit TimelineCommand(CLI::App& app);
    bool Chosen() const { return static_cast<bool>(*m_command); }
    /// Exit status: 0 written, 1 a file cannot be read (the picture is written, the file listed
    /// as unreadable) or OUT cannot be written, 2 usage error or bad request file.
    int Run() const;

private:
    CLI::App* m_command = nullptr;
    std::string m_request, m_out, m_size;
    std::vector<std::string> m_files;
};

}  // namespace vilk
