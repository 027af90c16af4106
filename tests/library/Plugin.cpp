// A plug-in of a host application that uses the component: the host loads it with dlopen, calls
// its two entry points and unloads it with dlclose.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdio>

#include "selector/VqFileSelectorDlg.h"

namespace {

wxDialog* ShownModalDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window))
            if (dialog->IsModal() && dialog->IsShown()) return dialog;
    return nullptr;
}

/// The plug-in's user: presses OK once the shown dialog has enabled it; Cancel after 20 s.
class User : public wxTimer {
public:
    void Notify() override {
        wxDialog* dialog = ShownModalDialog();
        auto* ok = dialog ? dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK)) : nullptr;
        m_ready = ok && ok->IsEnabled() ? m_ready + 1 : 0;
        if (dialog && ++m_ticks > 200) dialog->EndModal(wxID_CANCEL);
        if (m_ready < 3) return;
        Stop();
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        ok->ProcessWindowEvent(click);
    }

private:
    int m_ready = 0;
    int m_ticks = 0;
};

}  // namespace

/// Validates `path` against a request for a water level; 1 = valid. No window.
extern "C" __attribute__((visibility("default"))) int VqPluginValidate(const char* path) {
    CVqFileSelectorDlg selector("vilk", "", "VILK Files (*.vilk)|*.vilk||");
    selector.AddRequestItemType(100001);
    CString messages;
    return selector.IsVilkFileValid(path, messages);
}

/// Starts the component's dialogs, shows the selector on `path` (its user presses OK), ends the
/// dialogs; 1 = the file was chosen.
extern "C" __attribute__((visibility("default"))) int VqPluginChoose(const char* path) {
    CVqFileSelectorDlg::InitInstance();
    int chosen = 0;
    {
        CVqFileSelectorDlg selector("vilk", path, "VILK Files (*.vilk)|*.vilk||");
        selector.AddRequestItemType(100001);
        User user;
        user.Start(100);
        chosen = selector.DoOriginalModal() == IDOK;
    }
    CVqFileSelectorDlg::ExitInstance();
    return chosen;
}
