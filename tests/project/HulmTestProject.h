// A project for the window tests: a temporary folder of files with known modification times,
// and a host window that serves their paths and records what it is asked to add.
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
#include "project/ProjectHost.h"

namespace vqtest {

class TestProject {
public:
    TestProject() {
        char pattern[] = "/tmp/vq-project-test-XXXXXX";
        m_root = mkdtemp(pattern);
        m_folder = m_root + "/P";
        std::filesystem::create_directories(m_folder);
        m_window = VqCreateHostWindow([this](HWND, UINT message, WPARAM, LPARAM l) -> LRESULT {
            if (message == RegisterWindowMessage(VQM_GET_PROJECT_FILES))
                return reinterpret_cast<LRESULT>(&files);
            if (message == WM_COPYDATA) {
                const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
                added.push_back({data->dwData, std::string(static_cast<const char*>(data->lpData),
                                                           data->cbData)});
                return 1;
            }
            return 0;
        });
        Publish();
    }
    ~TestProject() {
        VqDestroyHostWindow(m_window);
        unsetenv("VQPROJECT");
        std::filesystem::remove_all(m_root);
    }

    /// Sets "VQPROJECT" to "host&<folder>&x&<handle>", the folder written as given.
    void Publish(const std::string& folder = std::string()) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", unsigned(reinterpret_cast<std::uintptr_t>(m_window)));
        setenv("VQPROJECT", ("host&" + (folder.empty() ? m_folder : folder) + "&x&" + hex).c_str(),
               1);
    }

    /// Creates the file `relative` (below the project folder; "../" leads out of it) modified at
    /// `when` (seconds since 1970), and lists it in the host's project unless `listed` is false.
    std::string Add(const std::string& relative, std::time_t when = 1576398600,
                    bool listed = true) {
        const std::string path = m_folder + "/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "data";
        struct timespec times[2] = {{when, 0}, {when, 0}};
        utimensat(AT_FDCWD, path.c_str(), times, 0);
        if (listed) files.Add(path.c_str());
        return std::filesystem::path(path).lexically_normal().string();
    }

    const std::string& Folder() const { return m_folder; }
    HWND Window() const { return m_window; }

    CStringArray files;
    std::vector<std::pair<ULONG_PTR, std::string>> added;

private:
    std::string m_root, m_folder;
    HWND m_window;
};

}  // namespace vqtest
