// The user of a test host that shows a modal dialog: once the dialog is on the screen and its OK
// button has been enabled for a few ticks, it presses OK; after 20 s it cancels the dialog.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdio>

/// The shown modal dialog, or null.
inline wxDialog* ShownModalDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window))
            if (dialog->IsModal() && dialog->IsShown()) return dialog;
    return nullptr;
}

/// Started with Start(100) before the dialog runs; with `report`, prints the dialog's title
/// ("shown: ...") before it presses OK.
class CModalUser : public wxTimer {
public:
    explicit CModalUser(bool report = false) : m_report(report) {}

    void Notify() override {
        wxDialog* dialog = ShownModalDialog();
        auto* ok = dialog ? dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK)) : nullptr;
        m_ready = ok && ok->IsEnabled() ? m_ready + 1 : 0;
        if (dialog && ++m_ticks > 200) dialog->EndModal(wxID_CANCEL);
        if (m_ready < 5) return;
        Stop();
        if (m_report)
            std::printf("shown: %s\n", static_cast<const char*>(dialog->GetTitle().utf8_str()));
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        ok->ProcessWindowEvent(click);
    }

private:
    bool m_report;
    int m_ready = 0;
    int m_ticks = 0;
};
