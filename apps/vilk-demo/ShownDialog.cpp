// The shown modal dialog and its OK button.
#include "ShownDialog.h"

#include <wx/toplevel.h>

wxDialog* ShownModalDialog() {
    // Returns the first top-level window, in the list's order, that is a dialog both modal and
    // shown.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window))
            if (dialog->IsModal() && dialog->IsShown()) return dialog;
    return nullptr;
}

wxButton* FindOkButton(wxWindow* window) {
    // The first button labelled "OK" is kept only as a fallback; the search goes on, since a
    // stock-id button anywhere in the tree wins.
    wxButton* labelled = nullptr;
    for (wxWindow* child : window->GetChildren()) {
        auto* button = dynamic_cast<wxButton*>(child);
        if (button && button->GetId() == wxID_OK) return button;
        if (button && !labelled && button->GetLabel() == "OK") labelled = button;
        if (wxButton* found = FindOkButton(child)) {
            if (found->GetId() == wxID_OK) return found;
            if (!labelled) labelled = found;
        }
    }
    return labelled;
}

void PressButton(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    // The click event goes through the button's own handlers and those it propagates to.
    button->ProcessWindowEvent(click);
}
