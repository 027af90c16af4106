// The size grip: three diagonal ridges in the corner square, and the drag that resizes the window.
#include "ui/SizeGrip.h"

#include <wx/pen.h>
#include <wx/settings.h>

#include <algorithm>

// Ridges stand every 4 pixels from offset 3 while below the square's width, so a 12-pixel square
// gets offsets 3, 7 and 11; each ridge is two dark lines with one light line outside them.
void VqDrawSizeGrip(wxDC& dc, const wxRect& square) {
    const wxPen light(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    const wxPen dark(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    const int right = square.GetRight(), bottom = square.GetBottom();
    for (int offset = 3; offset < square.width; offset += 4) {
        dc.SetPen(dark);
        dc.DrawLine(right - offset, bottom, right + 1, bottom - offset - 1);
        dc.DrawLine(right - offset + 1, bottom, right + 1, bottom - offset);
        dc.SetPen(light);
        dc.DrawLine(right - offset - 1, bottom, right + 1, bottom - offset - 2);
    }
}

CSizeGripTracker::CSizeGripTracker(wxTopLevelWindow* window,
                                   std::function<bool(const wxPoint&)> isInGrip,
                                   std::function<void()> resized)
    : m_window(window), m_isInGrip(std::move(isInGrip)), m_resized(std::move(resized)) {
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION})
        m_window->Bind(type, &CSizeGripTracker::OnMouse, this);
    m_window->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CSizeGripTracker::OnCaptureLost, this);
}

CSizeGripTracker::~CSizeGripTracker() {
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION})
        m_window->Unbind(type, &CSizeGripTracker::OnMouse, this);
    m_window->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &CSizeGripTracker::OnCaptureLost, this);
}

// Losing the capture ends the drag, so later moves with the button down no longer resize.
void CSizeGripTracker::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_dragging = false;
}

void CSizeGripTracker::OnMouse(wxMouseEvent& event) {
    // Screen coordinates keep the dragged distance independent of the window's own size changes
    // during the drag.
    const wxPoint screen = m_window->ClientToScreen(event.GetPosition());
    if (event.LeftDown() && m_isInGrip(event.GetPosition())) {
        m_dragging = true;
        m_start = screen;
        m_startSize = m_window->GetSize();
        if (!m_window->HasCapture()) m_window->CaptureMouse();
        return;
    }
    // The new size is the start size plus the distance dragged, clamped to the minimum size: from
    // 400×300, a drag of +50, −20 gives 450×280.
    if (m_dragging && event.Dragging()) {
        const wxSize least = m_window->GetMinSize();
        m_window->SetSize(std::max(least.x, m_startSize.x + screen.x - m_start.x),
                          std::max(least.y, m_startSize.y + screen.y - m_start.y));
        if (m_resized) m_resized();
        return;
    }
    // The release ends the drag and frees the capture that the press took.
    if (m_dragging && event.LeftUp()) {
        m_dragging = false;
        if (m_window->HasCapture()) m_window->ReleaseMouse();
        return;
    }
    // Only plain moves with no button down update the cursor; wxNullCursor restores the window's
    // default cursor.
    if (event.Moving())
        m_window->SetCursor(m_isInGrip(event.GetPosition()) ? wxCursor(wxCURSOR_SIZENWSE)
                                                            : wxNullCursor);
    // Events the grip did not use go on to the window's handlers; the drag's own events return
    // earlier without this.
    event.Skip();
}
