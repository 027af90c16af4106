// The window toolkit for the benchmarks that open dialogs: started with the benchmark's
// arguments kept from it, ended when the benchmark ends.
#pragma once

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace bench {

/// Starts wxWidgets for the lifetime of the object; Started() is false (and why was said on
/// standard error under `name`) when there is no display.
class Toolkit {
public:
    Toolkit(char** argv, const char* name) {
        wxApp::SetInstance(new wxApp);
        int argc = 1;  // the arguments are the benchmark's, not the toolkit's
        m_started = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
        if (!m_started) std::fprintf(stderr, "%s: no display (run it under xvfb-run)\n", name);
    }
    ~Toolkit() {
        if (!m_started) return;
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    bool Started() const { return m_started; }

private:
    bool m_started = false;
};

}  // namespace bench
