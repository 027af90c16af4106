// The demo's modes.
#include "apps/vilk-demo/DemoApp.h"

#include <wx/app.h>

#include "apps/vilk-demo/DemoFrame.h"
#include "apps/vilk-demo/DemoHost.h"
#include "apps/vilk-demo/DemoScreenshots.h"

int RunDemoOpen(CDemoHost& host, DemoDialog dialog, std::FILE* out) {
    const DemoChoice choice = host.Run(dialog, nullptr);
    std::fprintf(out, "%s\n", FormatDemoChoice(choice).c_str());
    std::fflush(out);
    return choice.confirmed ? 0 : 1;
}

int RunDemo(CDemoHost& host) {
    const DemoOptions& options = host.GetOptions();
    if (options.open != DemoDialog::None) return RunDemoOpen(host, options.open, stdout);
    if (!options.screenshotDir.empty())
        return TakeDemoScreenshots(host, options.screenshotDir) == 0 ? 0 : 1;
    auto* frame = new CDemoFrame(host);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    return wxTheApp->OnRun();
}
