// The benchmarks' host application: a window that serves a project's file list, published in
// "VQPROJECT" as the project dialogs expect it.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Arrays.h"
#include "platform/Window.h"
#include "projecthost/ProjectHost.h"

namespace bench {

/// Sets "VQPROJECT" to the project `folder` served by `host`.
inline void UseProject(const std::string& folder, HWND host) {
    char value[512];
    std::snprintf(value, sizeof value, "bench&%s&x&%x", folder.c_str(),
                  unsigned(reinterpret_cast<std::uintptr_t>(host)));
    setenv("VQPROJECT", value, 1);
}

/// Creates a host window that answers the project-files message with `files` (which must outlive
/// it) and sets "VQPROJECT" to the project `folder` and that window. The caller destroys the
/// window with VqDestroyHostWindow.
inline HWND PublishProject(const std::string& folder, const CStringArray& files) {
    HWND host = VqCreateHostWindow([&files](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == RegisterWindowMessage(VQM_GET_PROJECT_FILES)
                   ? reinterpret_cast<LRESULT>(&files)
                   : 0;
    });
    UseProject(folder, host);
    return host;
}

}  // namespace bench
