// Finding the dialog a modal loop shows, and its OK button: how the demo answers its own dialogs
// when it photographs them (and how its tests answer them).
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>

/// The modal dialog on the screen now; null when none is.
wxDialog* ShownModalDialog();

/// The OK button inside `window`: the one with the stock id, or else the one labelled "OK";
/// null when there is none.
wxButton* FindOkButton(wxWindow* window);

/// Presses `button` as a click does.
void PressButton(wxButton* button);
