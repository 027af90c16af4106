// CResizingFrame: anchored controls, size grip and the remembered size; CResizingDialog on it.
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

CResizingFrame::CResizingFrame(wxDialog& dialog, const char* sizeSection)
    : m_dialog(dialog), m_section(sizeSection ? sizeSection : "") {}

CResizingFrame::~CResizingFrame() {
    if (!m_grip) return;
    m_dialog.Unbind(wxEVT_SIZE, &CResizingFrame::OnSize, this);
    m_dialog.Unbind(wxEVT_PAINT, &CResizingFrame::OnPaint, this);
}

void CResizingFrame::AddControl(WORD id, WORD flags) {
    if (flags != 0) m_controls.push_back({id, nullptr, flags});
}

void CResizingFrame::AddControl(wxWindow* control, WORD flags) {
    if (flags != 0 && control) m_controls.push_back({wxID_ANY, control, flags});
}

void CResizingFrame::Attach() {
    if (m_grip) return;
    m_dialog.Bind(wxEVT_SIZE, &CResizingFrame::OnSize, this);
    m_dialog.Bind(wxEVT_PAINT, &CResizingFrame::OnPaint, this);
    // A drag changes the size at once; the controls follow it at once too, not only when wxGTK
    // delivers the size event.
    m_grip = std::make_unique<CSizeGripTracker>(
        &m_dialog, [this](const wxPoint& point) { return IsInGrip(point); },
        [this] {
            const wxSize client = m_dialog.GetClientSize();
            ApplyClientSize(client.x, client.y);
        });
    const wxSize client = m_dialog.GetClientSize();
    ApplyClientSize(client.x, client.y);
}

void CResizingFrame::RestoreSize() {
    if (m_section.empty()) return;
    DWORD cx = 0, cy = 0;
    CQuarbRegistry::ReadProfile(QUARB_AREA_VQ, m_section.c_str(), "CX", cx);
    CQuarbRegistry::ReadProfile(QUARB_AREA_VQ, m_section.c_str(), "CY", cy);
    if (cx == 0 || cy == 0) return;
    m_dialog.SetSize(int(cx), int(cy));
    // wxGTK may deliver the size event later; the change is applied now so the controls are
    // placed before the dialog is first shown (a later event finds nothing left to do).
    const wxSize client = m_dialog.GetClientSize();
    ApplyClientSize(client.x, client.y);
}

void CResizingFrame::SaveSize() {
    if (m_section.empty() || !m_resized || !m_lastWidth || !m_lastHeight || !m_dialog.GetHandle())
        return;
    const wxSize size = m_dialog.GetSize();
    CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, m_section.c_str(), "CX", DWORD(size.x));
    CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, m_section.c_str(), "CY", DWORD(size.y));
    m_resized = false;
}

void CResizingFrame::Reset() {
    m_lastWidth = m_lastHeight = 0;
    m_resized = false;
}

wxRect CResizingFrame::GetGripRect() const {
    const wxSize client = m_dialog.GetClientSize();
    const int w = GripExtent(wxSYS_VSCROLL_X), h = GripExtent(wxSYS_HSCROLL_Y);
    return wxRect(client.x - w, client.y - h, w, h);
}

bool CResizingFrame::IsInGrip(const wxPoint& clientPoint) const {
    if (!GetGripRect().Contains(clientPoint)) return false;
    // Over a child control the child gets the mouse, as a hit test would answer for it.
    for (const wxWindow* child : m_dialog.GetChildren())
        if (child->IsShown() && child->GetRect().Contains(clientPoint)) return false;
    return true;
}

void CResizingFrame::ApplyClientSize(int cx, int cy) {
    if (m_dialog.IsIconized()) return;  // minimising moves nothing and keeps the last size
    // GTK repeats size events without a change of size; only a real change counts as a resize,
    // so a dialog that was never resized does not overwrite the stored size.
    if (cx == m_lastWidth && cy == m_lastHeight) return;
    const int dx = cx - m_lastWidth, dy = cy - m_lastHeight;
    const bool changed = m_lastWidth != 0;
    m_lastWidth = cx;
    m_lastHeight = cy;
    for (const Anchor& anchor : m_controls) {
        wxWindow* child = anchor.control ? anchor.control : m_dialog.FindWindow(anchor.id);
        if (!child || child == &m_dialog) continue;
        if (changed) {
            wxRect rect = child->GetRect();
            if (anchor.flags & RSZ_SIZE_X)
                rect.width += dx;
            else if (anchor.flags & RSZ_MOVE_X)
                rect.x += dx;
            if (anchor.flags & RSZ_SIZE_Y)
                rect.height += dy;
            else if (anchor.flags & RSZ_MOVE_Y)
                rect.y += dy;
            child->SetSize(rect);
            child->Refresh();
        }
        if (!(anchor.flags & RSZ_KEEP_HIDDEN)) child->Show();
    }
    m_dialog.Refresh(true);  // wipes the grip at its old place
    if (!changed) return;
    m_resized = true;
    if (m_resizedHandler) m_resizedHandler();
}

void CResizingFrame::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize client = m_dialog.GetClientSize();
    ApplyClientSize(client.x, client.y);
}

void CResizingFrame::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(&m_dialog);
    VqDrawSizeGrip(dc, GetGripRect());
}

CResizingDialog::CResizingDialog(UINT templateId, wxWindow* parent)
    : m_frame(*this, kSection), m_templateId(templateId), m_parentWindow(parent) {}

CResizingDialog::~CResizingDialog() {
    SaveSizeAndReset();
}

bool CResizingDialog::Create() {
    if (GetHandle()) return false;
    if (!VqUiLoadDialog(this, m_parentWindow, m_templateId)) return false;
    SetWindowStyleFlag(GetWindowStyleFlag() | wxRESIZE_BORDER);
    // The size at creation is the smallest the user may drag the frame to.
    SetMinSize(GetSize());
    m_frame.Attach();
    OnInitDialog();
    return true;
}

int CResizingDialog::DoModal() {
    if (!GetHandle() && !Create()) return wxID_CANCEL;
    return ShowModal();
}

BOOL CResizingDialog::OnInitDialog() {
    m_frame.RestoreSize();
    return FALSE;
}

void CResizingDialog::GetSizeSectionName(CString& name) {
    name = "VqVilkSelection Size";
}

bool CResizingDialog::Destroy() {
    SaveSizeAndReset();
    return wxDialog::Destroy();
}

void CResizingDialog::SaveSizeAndReset() {
    m_frame.SaveSize();
    m_frame.Reset();
}
