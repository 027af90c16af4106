// CVilkSelectorValidationDlg: a resizable modal dialog that shows one file's validation messages.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>

#include "core/ValidationMessageBuffer.h"
#include "platform/Types.h"
#include "ui/ResizingDialog.h"

/// Shows a CValidationMessageBuffer in a grid (template 6773: grid 1005 and an OK button). The
/// grid keeps the margin it has at opening to the left, top and right edges, its columns fill its
/// width and long texts wrap; the OK button stays centred near the bottom. Dragging the size grip
/// in the lower right corner resizes the dialog.
class CVilkSelectorValidationDlg : public wxDialog {
public:
    /// Template id of the dialog and id of its grid.
    enum { IDD = 6773, IDC_GRID = 1005 };

    explicit CVilkSelectorValidationDlg(wxWindow* parent);
    ~CVilkSelectorValidationDlg() override;

    /// The messages to show; not owned, must stay alive while the dialog is open. Set before
    /// the dialog is created: the buffer is read once, when the dialog opens.
    void SetValidationBuffer(CValidationMessageBuffer* buffer) { m_buffer = buffer; }
    /// The file the messages are about: the title names it. Set before the dialog is created.
    void SetFileName(const wxString& name) { m_fileName = name; }
    /// The dialog opens large enough to show the messages of a typical file without scrolling
    /// (within most of the screen). Set before the dialog is created.
    void SetWrapTexts(bool wrap) { m_wrap = wrap; }

    /// Builds the window from its template and fills the grid (the dialog's initialisation).
    /// False when the template is missing or the window exists already.
    bool Create();
    /// Creates the window when needed and runs it modally until OK or close.
    int DoModal();

    /// The message grid; null before Create.
    wxGrid* GetGrid() const { return m_grid; }
    /// The OK button; null before Create.
    wxButton* GetOkButton() const { return m_ok; }
    /// Margin kept between the dialog's edges and the grid, in pixels (0 before Create).
    int GetMargin() const { return m_margin; }

    /// Lays out grid and button for the current client size (the size handler); nothing before
    /// the dialog is initialised.
    void LayOut();

private:
    wxDECLARE_CLASS(CVilkSelectorValidationDlg);

    BOOL OnInitDialog();
    void OnSize(wxSizeEvent& event);
    void OpenLargeEnough();

    wxGrid* m_grid = nullptr;
    wxButton* m_ok = nullptr;
    wxWindow* m_parentWindow;
    CValidationMessageBuffer* m_buffer = nullptr;
    int m_margin = 0;
    int m_laidOut = 0;
    wxString m_fileName;
    bool m_wrap = false;
    /// The size grip and its drag; the controls are placed by LayOut, the size is not remembered.
    CResizingFrame m_frame{*this};
};
