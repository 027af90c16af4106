// CResizingDialog: a template dialog whose registered controls follow the frame when it is resized;
// CResizingFrame: the same for any dialog that holds one.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/CString.h"
#include "platform/Types.h"

class CSizeGripTracker;

/// Anchoring flags of a registered control (effect of a client-size change by dx, dy).
enum {
    RSZ_MOVE_X = 1,  ///< moves right by dx
    RSZ_MOVE_Y = 2,  ///< moves down by dy
    RSZ_SIZE_X = 4,  ///< right edge moves by dx; wins over RSZ_MOVE_X
    RSZ_SIZE_Y = 8,  ///< bottom edge moves by dy; wins over RSZ_MOVE_Y
    /// A hidden control stays hidden; without it every size change shows the control.
    RSZ_KEEP_HIDDEN = 16,
};

/// What makes a dialog resizable: registered controls move or stretch with the client area, a
/// size grip is drawn in the lower right corner and dragging it resizes the dialog, and the window
/// size can be remembered in the settings store (entries "CX" and "CY", pixels, in the section
/// given). CResizingDialog is a dialog with one; a dialog whose base class cannot change, or that
/// places some controls itself, holds one.
class CResizingFrame {
public:
    /// `sizeSection`: the settings section of the remembered size; null: the size is not
    /// remembered. Nothing happens until Attach.
    explicit CResizingFrame(wxDialog& dialog, const char* sizeSection = nullptr);
    /// Lets go of the dialog's events.
    ~CResizingFrame();
    CResizingFrame(const CResizingFrame&) = delete;
    CResizingFrame& operator=(const CResizingFrame&) = delete;

    /// Registers the child with `id` (looked up at every size change), or `control`, with
    /// anchoring `flags`; flags 0 or a null control register nothing. Duplicates are not checked.
    void AddControl(WORD id, WORD flags);
    void AddControl(wxWindow* control, WORD flags);
    /// Runs after every change of the client size, once the registered controls have moved.
    void SetResizedHandler(std::function<void()> handler) { m_resizedHandler = std::move(handler); }

    /// Follows the dialog's window from now on: size changes move the registered controls, the
    /// grip is painted and dragged. The client size now is the one later changes count from.
    void Attach();
    /// Applies the remembered size when both "CX" and "CY" are nonzero.
    void RestoreSize();
    /// Writes the window size when the client size changed since the frame was attached, reset or
    /// last saved: a dialog that was never resized leaves the stored size as it is.
    void SaveSize();
    /// Forgets the last client size and the change: the next size event only records the size.
    void Reset();

    /// Client rectangle of the size grip.
    wxRect GetGripRect() const;
    /// True when a point (client coordinates) lies in the grip corner and not over a child
    /// control, i.e. where a press starts a resize drag.
    bool IsInGrip(const wxPoint& clientPoint) const;
    /// Moves the registered controls by the change of the client size since the last call (the
    /// first call only records it); the handler of every size change.
    void ApplyClientSize(int cx, int cy);

private:
    struct Anchor {
        int id;
        wxWindow* control;
        WORD flags;
    };
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxDialog& m_dialog;
    std::string m_section;
    std::vector<Anchor> m_controls;
    std::function<void()> m_resizedHandler;
    std::unique_ptr<CSizeGripTracker> m_grip;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    bool m_resized = false;
};

/// Modal dialog built from a dialog template that the user may drag to any size not smaller than
/// the template's, through its CResizingFrame; the size is remembered in the section
/// "VqVilkSelection" and restored when a dialog of this kind opens next.
class CResizingDialog : public wxDialog {
public:
    /// Remembers the template and parent; the window is built by Create or DoModal.
    CResizingDialog(UINT templateId, wxWindow* parent);
    /// Saves the size (when it was changed) before the window goes.
    ~CResizingDialog() override;

    /// Registers control `id` with anchoring `flags`; see CResizingFrame::AddControl.
    void AddControl(WORD id, WORD flags) { m_frame.AddControl(id, flags); }

    /// Builds the window from its template, fixes the minimum size at the created size, records
    /// the first client size and runs OnInitDialog. False when the template is missing or the
    /// window exists already.
    bool Create();
    /// Creates the window when needed and runs it modally; the return code of EndModal (wxID_OK…).
    int DoModal();

    /// Applies the remembered size. Always FALSE: a derived dialog sets the focus itself.
    virtual BOOL OnInitDialog();
    /// Assigns "VqVilkSelection Size" (kept for derived dialogs; this class stores its size under
    /// "VqVilkSelection").
    virtual void GetSizeSectionName(CString& name);

    /// Saves the size as on destruction, then destroys the window.
    bool Destroy() override;

    wxRect GetGripRect() const { return m_frame.GetGripRect(); }
    bool IsInGrip(const wxPoint& clientPoint) const { return m_frame.IsInGrip(clientPoint); }
    /// The template id given at construction.
    UINT GetTemplateId() const { return m_templateId; }

protected:
    void ApplyClientSize(int cx, int cy) { m_frame.ApplyClientSize(cx, cy); }

private:
    void SaveSizeAndReset();

    CResizingFrame m_frame;
    UINT m_templateId;
    wxWindow* m_parentWindow;
};
