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

int main(int argc, char** argv) {
    DemoOptions options;
    std::string error;
    if (!ParseDemoOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vilk-demo: %s\n%s", error.c_str(), kDemoUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kDemoUsage, stdout);
        return 0;
    }
    CDemoHost host(options);
    if (!host.Start(error)) {
        std::fprintf(stderr, "vilk-demo: %s\n", error.c_str());
        return 2;
    }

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
