// Pictures of the demo's windows.
#include "DemoScreenshots.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "BrowseDemoDlg.h"
#include "DemoFrame.h"
#include "DemoHost.h"
#include "ShownDialog.h"
#include "ValidationReportFrame.h"

namespace {

/// Lets the toolkit show and paint for about `ms` milliseconds.
void Settle(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

/// The screen's picture cut to the window; GTK 3 does not read windows back itself.
bool Photograph(wxWindow* window, const std::filesystem::path& file) {
    window->Raise();
    window->Refresh();
    window->Update();
    Settle(400);
    const wxRect r = window->GetScreenRect();
    char geometry[64];
    std::snprintf(geometry, sizeof geometry, "%dx%d+%d+%d", r.width, r.height, r.x, r.y);
    const std::string command = std::string("import -window root -crop ") + geometry +
                                " +repage '" + file.string() + "' 2>/dev/null";
    const bool written = std::system(command.c_str()) == 0;
    std::printf("%s %s\n", written ? "wrote" : "could not write", file.c_str());
    return written;
}

/// Waits until a modal dialog is on the screen and has settled (the file chooser reads its
/// folder); null when none appears.
wxDialog* AwaitModalDialog() {
    wxDialog* shown = nullptr;
    for (int tries = 0; tries < 100 && !(shown = ShownModalDialog()); ++tries) Settle(50);
    if (shown) Settle(1200);
    return shown;
}

}  // namespace

int TakeDemoScreenshots(CDemoHost& host, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code code;
    fs::create_directories(folder, code);
    int failures = 0;
    // Pending and Dispatch need an active event loop: the pictures are taken before the main
    // loop would run.
    wxGUIEventLoop loop;
    wxEventLoopActivator activator(&loop);
    const auto shoot = [&](wxWindow* window, const char* name) {
        failures += Photograph(window, fs::path(folder) / (std::string(name) + ".png")) ? 0 : 1;
    };

    auto* frame = new CDemoFrame(host);
    frame->Show();
    frame->GetFileList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Settle(300);
    shoot(frame, "vilk-demo-main");

    // The browse dialog after one choice: the water-level control's selector confirmed with OK.
    CBrowseDemoDlg* browse = frame->OpenBrowseDialog();
    Settle(200);
    wxTheApp->CallAfter([] {
        wxDialog* selector = AwaitModalDialog();
        if (!selector) return;
        wxButton* ok = FindOkButton(selector);
        if (ok && ok->IsEnabled())
            PressButton(ok);
        else
            selector->EndModal(wxID_CANCEL);
    });
    browse->GetLevelControl()->OnBrowse();
    Settle(200);
    shoot(browse, "vilk-demo-browse-controls");
    browse->Destroy();

    CValidationReportFrame* report = frame->OpenValidationReport();
    for (int tries = 0; tries < 100 && !report->IsComplete(); ++tries) Settle(50);
    Settle(200);
    shoot(report, "vilk-demo-validation-report");
    // The chosen file's messages in their own dialog, as a double click on its row shows them.
    if (report->GetFileCount() > 0) {
        wxTheApp->CallAfter([&] {
            wxDialog* shown = AwaitModalDialog();
            if (!shown) {
                ++failures;
                return;
            }
            shoot(shown, "vilk-demo-messages");
            shown->EndModal(wxID_OK);
        });
        report->ShowMessages(0);
    }
    report->Destroy();
    // Stopped after a few files: the rows so far stay, the status line says how many.
    report = frame->OpenValidationReport();
    for (int i = 0; i < 5; ++i) report->ValidateUntil(CValidationReportFrame::Clock::now());
    report->Stop();
    Settle(200);
    shoot(report, "vilk-demo-validation-report-stopped");
    report->Destroy();

    // Each of the component's dialogs: photographed from inside its modal loop, then cancelled.
    const std::pair<DemoDialog, const char*> dialogs[] = {
        {DemoDialog::Selector, "vilk-demo-selector"},
        {DemoDialog::Classic, "vilk-demo-classic-selector"},
        {DemoDialog::ProjectFile, "vilk-demo-project-file"},
    };
    for (const auto& [dialog, name] : dialogs) {
        const std::string picture = name;
        wxTheApp->CallAfter([&, picture] {
            wxDialog* shown = AwaitModalDialog();
            if (!shown) {
                ++failures;
                return;
            }
            shoot(shown, picture.c_str());
            shown->EndModal(wxID_CANCEL);
        });
        frame->RunDialog(dialog);
    }
    frame->Destroy();
    Settle(100);
    return failures;
}
