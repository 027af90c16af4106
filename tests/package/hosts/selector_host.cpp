// A host without a wxWidgets application that shows the selector on a file and prints what the
// user chose. Being a test, it is its own user: once the dialog is on the screen and its OK
// button enabled, it presses OK.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>

#include "selector/VqFileSelectorDlg.h"

namespace {

wxDialog* ShownModalDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window))
            if (dialog->IsModal() && dialog->IsShown()) return dialog;
    return nullptr;
}

/// Presses OK of the shown dialog when it has been enabled for a while; gives up after 20 s.
class User : public wxTimer {
public:
    void Notify() override {
        wxDialog* dialog = ShownModalDialog();
        auto* ok = dialog ? dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK)) : nullptr;
        m_ready = ok && ok->IsEnabled() ? m_ready + 1 : 0;
        if (dialog && ++m_ticks > 200) dialog->EndModal(wxID_CANCEL);
        if (m_ready < 5) return;
        Stop();
        std::printf("shown: %s\n", static_cast<const char*>(dialog->GetTitle().utf8_str()));
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        ok->ProcessWindowEvent(click);
    }

private:
    int m_ready = 0;
    int m_ticks = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: selector_host FILE.vilk\n");
        return 2;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "selector_host: no display\n");
        return 2;
    }
    CVqFileSelectorDlg::InitInstance();
    int status = 1;
    {
        CVqFileSelectorDlg selector("vilk", argv[1], "VILK Files (*.vilk)|*.vilk||");
        selector.AddRequestItemType(100001);  // a water level
        User user;
        user.Start(100);
        if (selector.DoModal() == IDOK) {
            std::printf("chosen: %s items:", selector.GetPathName().GetString());
            const CUIntArray* items = selector.GetSelectedItems();
            for (int i = 0; i < items->GetSize(); ++i) std::printf(" %u", (*items)[i]);
            std::printf("\n");
            status = 0;
        }
    }
    CVqFileSelectorDlg::ExitInstance();
    return status;
}
