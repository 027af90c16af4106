// The size grip drawn in the lower right corner of resizable dialogs, and its drag.
#pragma once

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <functional>

/// Draws a size grip into `square` (client coordinates): diagonal ridges, light above dark, in the
/// system's 3-D colours, as the platform's own grips look.
void VqDrawSizeGrip(wxDC& dc, const wxRect& square);

/// Makes a window's size grip work: a left press where `isInGrip` answers true (client
/// coordinates) captures the mouse, moving it resizes the window by the distance dragged (never
/// below the window's minimum size), the release ends the drag. Over the grip the cursor shows
/// the diagonal resize arrow. GTK has no frame hit test for a client corner, so the drag is done
/// here. Other mouse events go on to the window's own handlers.
class CSizeGripTracker {
public:
    /// Binds to `window`'s mouse events; `resized` (optional) runs after every size change made.
    CSizeGripTracker(wxTopLevelWindow* window, std::function<bool(const wxPoint&)> isInGrip,
                     std::function<void()> resized = {});
    /// Unbinds from the window.
    ~CSizeGripTracker();
    CSizeGripTracker(const CSizeGripTracker&) = delete;
    CSizeGripTracker& operator=(const CSizeGripTracker&) = delete;

    bool IsDragging() const { return m_dragging; }

private:
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxTopLevelWindow* m_window;
    std::function<bool(const wxPoint&)> m_isInGrip;
    std::function<void()> m_resized;
    bool m_dragging = false;
    wxPoint m_start;
    wxSize m_startSize;
};
