// CResizingDialog: a template dialog whose registered controls follow the frame when it is resized.
#pragma once

#include <wx/dialog.h>

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Types.h"

/// Anchoring flags of a registered control (effect of a client-size change by dx, dy).
enum {
    RSZ_MOVE_X = 1,  ///< moves right by dx
    RSZ_MOVE_Y = 2,  ///< moves down by dy
    RSZ_SIZE_X = 4,  ///< right edge moves by dx; wins over RSZ_MOVE_X
    RSZ_SIZE_Y = 8,  ///< bottom edge moves by dy; wins over RSZ_MOVE_Y
};

/// Modal dialog built from a dialog template that the user may drag to any size not smaller than
/// the template's. Registered controls move or stretch with the client area; a size grip is drawn
/// in the lower right corner and dragging it resizes the dialog; the window size is remembered
/// in the settings store (section "VqVilkSelection", entries "CX" and "CY", pixels) and restored
/// when a dialog of this kind opens next.
class CResizingDialog : public wxDialog {
public:
    /// Remembers the template and parent; the window is built by Create or DoModal.
    CResizingDialog(UINT templateId, wxWindow* parent);
    /// Saves the size (when it was changed) before the window goes.
    ~CResizingDialog() override;

    /// Registers control `id` with anchoring `flags`; flags 0 registers nothing. Duplicates are
    /// not checked.
    void AddControl(WORD id, WORD flags);

    /// Builds the window from its template, fixes the minimum size at the created size, records
    /// the first client size and runs OnInitDialog. False when the template is missing or the
    /// window exists already.
    bool Create();
    /// Creates the window when needed and runs it modally; the return code of EndModal (wxID_OK…).
    int DoModal();

    /// Applies the remembered size when both "CX" and "CY" are nonzero. Always FALSE: a derived
    /// dialog sets the focus itself.
    virtual BOOL OnInitDialog();
    /// Assigns "VqVilkSelection Size" (kept for derived dialogs; this class stores its size under
    /// "VqVilkSelection").
    virtual void GetSizeSectionName(CString& name);

    /// Saves the size as on destruction, then destroys the window.
    bool Destroy() override;

    /// The smallest window size the user can drag to (the size at creation); 0 × 0 before Create.
    wxSize GetMinimumSize() const { return wxSize(m_minWidth, m_minHeight); }
    /// Client rectangle of the size grip.
    wxRect GetGripRect() const;
    /// True when a point (client coordinates) lies in the grip corner and not over a child
    /// control, i.e. where a press starts a resize drag.
    bool IsInGrip(const wxPoint& clientPoint) const;
    /// The template id given at construction.
    UINT GetTemplateId() const { return m_templateId; }

protected:
    /// Moves the registered controls by the change of the client size since the last call; the
    /// handler of every size change.
    void ApplyClientSize(int cx, int cy);

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void SaveSizeAndReset();

    int m_rememberSize = 1;
    int m_showGrip = 1;
    int m_minWidth = 0;
    int m_minHeight = 0;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    int m_resized = 0;
    CDWordArray m_controls;
    UINT m_templateId;
    wxWindow* m_parentWindow;
    bool m_dragging = false;
    wxPoint m_dragStart;
    wxSize m_dragStartSize;
};
