// CMessagesDialog: one file's validation messages, in a grid the message buffer fills itself.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>

#include "core/ValidationMessageBuffer.h"

/// A resizable dialog showing the messages of `messages` for the file `fileName` in a grid that
/// takes all of it above the OK button. The buffer fills the grid (SetupGridCtrl: status, the
/// constraints and, when the file's values are known, what the file has); the grid keeps copies
/// of the texts, so the buffer may go while the dialog is open. OK and Escape close it.
class CMessagesDialog : public wxDialog {
public:
    CMessagesDialog(wxWindow* parent, const wxString& fileName, CValidationMessageBuffer& messages);

    wxGrid* GetGrid() const { return m_grid; }
    wxButton* GetOkButton() const { return m_ok; }

private:
    wxGrid* m_grid;
    wxButton* m_ok;
    /// The width of the column of what the file has as the buffer sized it for its texts (0:
    /// the grid has no such column).
    int m_foundWidth = 0;
};
