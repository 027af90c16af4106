// A project for the tests: a temporary folder of files with known modification times, and a host
// window that serves their paths (and result paths) and records what it is asked to add.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Arrays.h"
#include "platform/Window.h"
#include "projecthost/ProjectHost.h"
#include "tests/support/TestFolder.h"

namespace vqtest {

class TestProject {
public:
    TestProject() {
        std::filesystem::create_directories(m_folder);
        m_window = VqCreateHostWindow([this](HWND, UINT message, WPARAM, LPARAM l) -> LRESULT {
            messages.push_back(message);
            const CStringArray* list =
                message == RegisterWindowMessage(VQM_GET_PROJECT_FILES)  ? &files
                : message == RegisterWindowMessage(VQM_GET_RESULT_FILES) ? &results
                                                                         : nullptr;
            if (list) return serve ? reinterpret_cast<LRESULT>(list) : 0;
            if (message != WM_COPYDATA) return 0;
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
            added.push_back(
                {data->dwData, std::string(static_cast<const char*>(data->lpData), data->cbData)});
            return 17;
        });
        Publish();
    }
    ~TestProject() {
        VqDestroyHostWindow(m_window);
        unsetenv("VQPROJECT");
    }

    /// Sets "VQPROJECT" to `prefix` followed by this host's handle (or `field4`).
    void Publish(const std::string& prefix, const char* field4 = nullptr) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", unsigned(reinterpret_cast<std::uintptr_t>(m_window)));
        setenv("VQPROJECT", (prefix + (field4 ? field4 : hex)).c_str(), 1);
    }
    void Publish() { Publish("host&" + m_folder + "&x&"); }

    /// Creates the file `relative` (below the project folder; "../" leads out of it) modified at
    /// `when`, lists it in the project unless `listed` is false, and returns its path.
    std::string Add(const std::string& relative, std::time_t when = 1576398600,
                    bool listed = true) {
        const std::string path =
            std::filesystem::path(m_folder + "/" + relative).lexically_normal();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "data";
        const struct timespec times[2] = {{when, 0}, {when, 0}};
        utimensat(AT_FDCWD, path.c_str(), times, 0);
        if (listed) files.Add(path.c_str());
        return path;
    }

    const std::string& Folder() const { return m_folder; }
    HWND Window() const { return m_window; }

    CStringArray files, results;
    bool serve = true;  ///< false: the host replies 0 to the list requests
    std::vector<UINT> messages;
    std::vector<std::pair<ULONG_PTR, std::string>> added;

private:
    TestFolder m_root;
    const std::string m_folder = m_root.Path("P");
    HWND m_window;
};

}  // namespace vqtest
