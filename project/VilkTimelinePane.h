// CVilkTimelinePane: the period timeline of the project-aware dialog. Each listed file's data
// period as a bar on one time axis, the requested period as a band, drawn by VqDrawTimeline in
// the theme's window colours. A click on a bar, or Up and Down while the pane has the focus,
// chooses that bar's row; the chosen row's bar is outlined; pointing at a bar tips its file.
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include <functional>
#include <vector>

#include "timeline/Timeline.h"

class CVilkTimelinePane : public wxWindow {
public:
    /// `choose` is called with the row of a bar the user clicked or moved to.
    CVilkTimelinePane(wxWindow* parent, wxWindowID id, std::function<void(int row)> choose);

    /// The bars, one per row in list order (row i of the list is `rows[i]`), and the requested
    /// period; redrawn at once.
    void SetRows(std::vector<VqTimelineRow> rows, const VqTimelinePeriod& requested);
    /// Outlines the bar of `row` (-1: none).
    void SetMarkedRow(int row);
    int GetMarkedRow() const { return m_marked; }
    /// Where the last drawing put each bar, in client pixels.
    const VqTimelineLayout& GetLayout() const { return m_layout; }
    /// The tip of the bar of `row`: its file's name and period.
    wxString GetRowTip(int row) const;

    bool AcceptsFocus() const override { return true; }

private:
    void Redraw();
    void ApplyThemeColours();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    std::function<void(int)> m_choose;
    std::vector<VqTimelineRow> m_rows;
    VqTimelinePeriod m_requested;
    VqTimelineOptions m_options;
    VqTimelineLayout m_layout;
    wxBitmap m_bitmap;
    int m_marked = -1;
    int m_tipRow = -1;
};
