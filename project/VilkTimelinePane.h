// CVilkTimelinePane: the period timeline of the project-aware dialog. Each listed file's data
// period as a bar on one time axis, the requested period as a band, drawn by VqDrawTimeline in
// the theme's window colours. A click on a bar, or Up and Down while the pane has the focus,
// chooses that bar's row; the chosen row's bar is outlined; pointing at a bar tips its file.
// The mouse wheel, "+" and "-" zoom the time axis, "0" shows all; the context menu shows the
// requested period or all.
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
    /// Where the last drawing put each bar, in the picture's pixels: the window's times its
    /// content scale (the same at a scale of 1).
    const VqTimelineLayout& GetLayout() const { return m_layout; }
    /// The tip of the bar of `row`: its file's name and period.
    wxString GetRowTip(int row) const;

    /// The pane's words in the dialog's language: its name (for screen readers, with the
    /// chosen bar's file and period after it), the heading of the files without a calendar
    /// axis, the mark of an unreadable one, and the context menu's two entries.
    void SetTexts(const wxString& name, const wxString& withoutAxis, const wxString& unreadable,
                  const wxString& showRequested, const wxString& showAll);
    /// What a screen reader says of the pane: "Timeline: b.vilk, 2020-01-01 00:00:00 –
    /// 2020-01-02 00:00:00" (the name alone while no bar is chosen).
    wxString GetAccessibleText() const;

    /// Zooming. The view spans part of the time; the bars and band are cut at its ends. A view
    /// stays while the rows change (filter, sort) until the user shows all again.
    /// Zooms by `factor` (< 1 in, > 1 out) keeping the time under window column `x` where it is;
    /// zooming out to the whole shows all.
    void ZoomAt(double factor, int x);
    /// Shows the requested period with a little room each side; false without one.
    bool ShowRequestedPeriod();
    /// Shows every file's period and the requested one (no zoom).
    void ShowAll();
    const VqTimelineView& GetView() const { return m_options.view; }

    bool AcceptsFocus() const override { return true; }

private:
    void Redraw();
    void ApplyThemeColours();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void SetView(const VqTimelineView& view);
    void UpdateAccessibleText();
    /// The row drawn at window point `at`, -1 for none.
    int RowAt(const wxPoint& at) const;
    /// A rectangle of the picture in window pixels.
    wxRect ToWindow(const VqPreviewRect& box) const;

    std::function<void(int)> m_choose;
    std::vector<VqTimelineRow> m_rows;
    VqTimelinePeriod m_requested;
    VqTimelineOptions m_options;
    VqTimelineLayout m_layout;
    wxBitmap m_bitmap;
    int m_marked = -1;
    int m_tipRow = -1;
    /// The picture's pixels per window pixel.
    double m_scale = 1;
    wxString m_name = "Timeline";
    wxString m_showRequested = "Show the Requested Period";
    wxString m_showAll = "Show All Periods";
};
