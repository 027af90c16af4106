// vilk-demo: a host application of the VqVilkSelection component.
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DemoApp.h"
#include "DemoHost.h"
#include "DemoOptions.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

class CDemoApplication : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        SetAppName("vilk-demo");
        UseDemoUsersLanguage();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(CDemoApplication);

/// Tells the user why the demo cannot start: on standard error, and, when there is a display and
/// the demo runs for a user (not for a script: --open, --screenshots), in a message box, as the
/// desktop starts it without a terminal.
int Refuse(int argc, char** argv, const DemoOptions& options, const std::string& error,
           bool usage) {
    std::fprintf(stderr, "vilk-demo: %s\n%s", error.c_str(), usage ? kDemoUsage : "");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) return 2;
    if (options.open != DemoDialog::None || !options.screenshotDir.empty()) return 2;
    wxApp::SetInstance(new CDemoApplication);
    if (!wxEntryStart(argc, argv)) return 2;
    if (wxTheApp->CallOnInit()) {
        ShowDemoError(error);
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return 2;
}

int main(int argc, char** argv) {
    DemoOptions options;
    std::string error;
    if (!ParseDemoOptions(argc, argv, options, error))
        return Refuse(argc, argv, options, error, true);
    if (options.help) {
        std::fputs(kDemoUsage, stdout);
        return 0;
    }
    CDemoHost host(options);
    if (!host.Start(error)) return Refuse(argc, argv, options, error, false);

    wxApp::SetInstance(new CDemoApplication);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "vilk-demo: cannot open the display (DISPLAY is \"%s\")\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    int status = 2;
    if (wxTheApp->CallOnInit()) {
        // The host keeps its own application; InitInstance registers the component's dialogs.
        CVqFileSelectorDlg::InitInstance();
        status = RunDemo(host);
        CVqFileSelectorDlg::ExitInstance();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return status;
}
