// CResizingDialog: anchored controls, minimum size, size grip and the remembered size.
#include "ui/ResizingDialog.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "libs/quarb/QuarbRegistry.h"
#include "ui/SizeGrip.h"
#include "ui/UiResources.h"

namespace {

const char kSection[] = "VqVilkSelection";

int GripExtent(wxSystemMetric metric) {
    const int value = wxSystemSettings::GetMetric(metric);
    return value > 0 ? value : 16;
}

}  // namespace

CResizingDialog::CResizingDialog(UINT templateId, wxWindow* parent)
    : m_templateId(templateId), m_parentWindow(parent) {}

CResizingDialog::~CResizingDialog() {
    SaveSizeAndReset();
}

void CResizingDialog::AddControl(WORD id, WORD flags) {
    if (flags == 0) return;
    m_controls.Add((DWORD(flags) << 16) | id);
}

bool CResizingDialog::Create() {
    if (GetHandle()) return false;
    if (!VqUiLoadDialog(this, m_parentWindow, m_templateId)) return false;
    SetWindowStyleFlag(GetWindowStyleFlag() | wxRESIZE_BORDER);
    Bind(wxEVT_SIZE, &CResizingDialog::OnSize, this);
    Bind(wxEVT_PAINT, &CResizingDialog::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CResizingDialog::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CResizingDialog::OnMouse, this);
    Bind(wxEVT_MOTION, &CResizingDialog::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CResizingDialog::OnCaptureLost, this);

    // The size at creation is the smallest the user may drag the frame to.
    const wxSize created = GetSize();
    m_minWidth = created.x;
    m_minHeight = created.y;
    SetMinSize(created);

    // The first size change only records the client size.
    const wxSize client = GetClientSize();
    ApplyClientSize(client.x, client.y);
    OnInitDialog();
    return true;
}

int CResizingDialog::DoModal() {
    if (!GetHandle() && !Create()) return wxID_CANCEL;
    return ShowModal();
}

BOOL CResizingDialog::OnInitDialog() {
    if (!m_rememberSize) return FALSE;
    DWORD cx = 0, cy = 0;
    CQuarbRegistry::ReadProfile(QUARB_AREA_VQ, kSection, "CX", cx);
    CQuarbRegistry::ReadProfile(QUARB_AREA_VQ, kSection, "CY", cy);
    if (cx != 0 && cy != 0) {
        SetSize(int(cx), int(cy));
        // wxGTK may deliver the size event later; apply the change now so the controls are
        // placed before the dialog is first shown (a later event finds nothing left to do).
        const wxSize client = GetClientSize();
        ApplyClientSize(client.x, client.y);
    }
    return FALSE;
}

void CResizingDialog::GetSizeSectionName(CString& name) {
    name = "VqVilkSelection Size";
}

bool CResizingDialog::Destroy() {
    SaveSizeAndReset();
    return wxDialog::Destroy();
}

wxRect CResizingDialog::GetGripRect() const {
    const wxSize client = GetClientSize();
    const int w = GripExtent(wxSYS_VSCROLL_X), h = GripExtent(wxSYS_HSCROLL_Y);
    return wxRect(client.x - w, client.y - h, w, h);
}

bool CResizingDialog::IsInGrip(const wxPoint& clientPoint) const {
    if (!m_showGrip || !GetGripRect().Contains(clientPoint)) return false;
    // Over a child control the child gets the mouse, as a hit test would answer for it.
    for (const wxWindow* child : GetChildren())
        if (child->IsShown() && child->GetRect().Contains(clientPoint)) return false;
    return true;
}

void CResizingDialog::ApplyClientSize(int cx, int cy) {
    if (IsIconized()) return;  // minimising moves nothing and keeps the last size
    // GTK repeats size events without a change of size; only a real change counts as a resize,
    // so a dialog that was never resized does not overwrite the stored size.
    if (cx == m_lastWidth && cy == m_lastHeight) return;
    const int dx = cx - m_lastWidth, dy = cy - m_lastHeight;
    if (m_lastWidth != 0) {
        m_resized = 1;
        for (int i = 0; i < m_controls.GetSize(); ++i) {
            const DWORD entry = m_controls.GetAt(i);
            wxWindow* child = FindWindow(int(entry & 0xFFFF));
            if (!child || child == this) continue;
            const DWORD flags = entry >> 16;
            wxRect rect = child->GetRect();
            if (flags & RSZ_SIZE_X)
                rect.width += dx;
            else if (flags & RSZ_MOVE_X)
                rect.x += dx;
            if (flags & RSZ_SIZE_Y)
                rect.height += dy;
            else if (flags & RSZ_MOVE_Y)
                rect.y += dy;
            child->SetSize(rect);
            child->Refresh();
        }
    }
    m_lastWidth = cx;
    m_lastHeight = cy;
    for (int i = 0; i < m_controls.GetSize(); ++i) {
        wxWindow* child = FindWindow(int(m_controls.GetAt(i) & 0xFFFF));
        if (child && child != this) child->Show();
    }
    if (m_showGrip) Refresh(true);  // wipes the grip at its old place
}

void CResizingDialog::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize client = GetClientSize();
    ApplyClientSize(client.x, client.y);
}

void CResizingDialog::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!m_showGrip) return;
    VqDrawSizeGrip(dc, GetGripRect());
}

void CResizingDialog::OnMouse(wxMouseEvent& event) {
    const wxPoint screen = ClientToScreen(event.GetPosition());
    if (event.LeftDown() && IsInGrip(event.GetPosition())) {
        m_dragging = true;
        m_dragStart = screen;
        m_dragStartSize = GetSize();
        if (!HasCapture()) CaptureMouse();
        return;
    }
    if (m_dragging && event.Dragging()) {
        const wxSize size(std::max(m_minWidth, m_dragStartSize.x + screen.x - m_dragStart.x),
                          std::max(m_minHeight, m_dragStartSize.y + screen.y - m_dragStart.y));
        SetSize(size);
        const wxSize client = GetClientSize();
        ApplyClientSize(client.x, client.y);
        return;
    }
    if (m_dragging && event.LeftUp()) {
        m_dragging = false;
        if (HasCapture()) ReleaseMouse();
        return;
    }
    if (event.Moving())
        SetCursor(IsInGrip(event.GetPosition()) ? wxCursor(wxCURSOR_SIZENWSE) : wxNullCursor);
    event.Skip();
}

void CResizingDialog::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_dragging = false;
}

void CResizingDialog::SaveSizeAndReset() {
    if (m_rememberSize && m_resized && m_lastWidth && m_lastHeight && GetHandle()) {
        const wxSize size = GetSize();
        CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, kSection, "CX", DWORD(size.x));
        CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, kSection, "CY", DWORD(size.y));
    }
    m_minWidth = m_minHeight = m_lastWidth = m_lastHeight = m_resized = 0;
}
