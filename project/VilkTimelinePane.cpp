// CVilkTimelinePane: the picture of VqDrawTimeline at the pane's size, the chosen row's outline
// over it, and the mouse and keys that choose a bar's row.
#include "project/VilkTimelinePane.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>

#include "timeline/TimelineDateText.h"
#include "ui/ThemeColours.h"

namespace {

/// The smallest side VqDrawTimeline draws.
constexpr int kMinSide = 64;

}  // namespace

CVilkTimelinePane::CVilkTimelinePane(wxWindow* parent, wxWindowID id,
                                     std::function<void(int row)> choose)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(kMinSide, kMinSide),
               wxWANTS_CHARS | wxBORDER_THEME | wxFULL_REPAINT_ON_RESIZE),
      m_choose(std::move(choose)) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Dates as the user writes them (the data's UTC times, not moved into the local zone).
    m_options.formatDate = [](std::int64_t seconds, VqTimelineDateUnit unit) {
        return VqTimelineDateText(seconds, unit);
    };
    ApplyThemeColours();
    Bind(wxEVT_PAINT, &CVilkTimelinePane::OnPaint, this);
    Bind(wxEVT_SIZE, &CVilkTimelinePane::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CVilkTimelinePane::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CVilkTimelinePane::OnMotion, this);
    Bind(wxEVT_KEY_DOWN, &CVilkTimelinePane::OnKeyDown, this);
    // The focus outline of the chosen bar shows and goes with the focus.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        Refresh();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        Refresh();
    });
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        event.Skip();
        ApplyThemeColours();
        Redraw();
    });
}

void CVilkTimelinePane::ApplyThemeColours() {
    // Drawn as a view of the theme: its window background and text, light or dark alike.
    const wxColour ground = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text =
        VqWithContrast(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), ground);
    SetBackgroundColour(ground);
    m_options.paper = VqRgb{ground.Red(), ground.Green(), ground.Blue()};
    m_options.ink = VqRgb{text.Red(), text.Green(), text.Blue()};
}

void CVilkTimelinePane::SetRows(std::vector<VqTimelineRow> rows,
                                const VqTimelinePeriod& requested) {
    m_rows = std::move(rows);
    m_requested = requested;
    if (m_marked >= static_cast<int>(m_rows.size())) m_marked = -1;
    m_tipRow = -1;
    UnsetToolTip();
    Redraw();
}

void CVilkTimelinePane::SetMarkedRow(int row) {
    if (row < -1 || row >= static_cast<int>(m_rows.size())) row = -1;
    if (row == m_marked) return;
    m_marked = row;
    Refresh();
}

void CVilkTimelinePane::Redraw() {
    const wxSize size = GetClientSize();
    m_layout = VqTimelineLayout();
    m_bitmap = wxBitmap();
    // Too small to draw (a pane being laid out): nothing until it has room.
    if (size.x >= kMinSide && size.y >= kMinSide) {
        const VqPreviewImage image =
            VqDrawTimeline(m_rows, m_requested, size.x, size.y, m_options, &m_layout);
        wxImage picture(image.width, image.height, false);
        std::copy(image.rgb.begin(), image.rgb.end(), picture.GetData());
        m_bitmap = wxBitmap(picture);
    }
    Refresh();
}

wxString CVilkTimelinePane::GetRowTip(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return wxString();
    const VqTimelineRow& file = m_rows[size_t(row)];
    wxString tip = wxString::FromUTF8(file.name);
    if (file.hasPeriod)
        tip << "\n"
            << wxString::FromUTF8(VqTimelineMomentText(file.start)) << L" \u2013 "
            << wxString::FromUTF8(VqTimelineMomentText(file.end));
    return tip;
}

void CVilkTimelinePane::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 0, 0);
    // The chosen row's bar: an outline in the text colour, thicker while the pane has the
    // focus (then it is what Up and Down move).
    for (const VqTimelineLayout::Bar& bar : m_layout.bars) {
        if (bar.row != m_marked) continue;
        const wxColour ink(m_options.ink.r, m_options.ink.g, m_options.ink.b);
        dc.SetPen(wxPen(ink, HasFocus() ? 2 : 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(bar.box.x - 2, bar.box.y - 2, bar.box.w + 4, bar.box.h + 4);
        break;
    }
}

void CVilkTimelinePane::OnSize(wxSizeEvent& event) {
    event.Skip();
    Redraw();
}

void CVilkTimelinePane::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    SetFocus();
    const int row = VqTimelineRowAt(m_layout, event.GetX(), event.GetY());
    if (row < 0) return;
    SetMarkedRow(row);
    if (m_choose) m_choose(row);
}

void CVilkTimelinePane::OnMotion(wxMouseEvent& event) {
    event.Skip();
    const int row = VqTimelineRowAt(m_layout, event.GetX(), event.GetY());
    if (row == m_tipRow) return;
    m_tipRow = row;
    if (row < 0)
        UnsetToolTip();
    else
        SetToolTip(GetRowTip(row));
}

void CVilkTimelinePane::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int count = static_cast<int>(m_rows.size());
    if ((key != WXK_UP && key != WXK_DOWN) || event.HasAnyModifiers() || count == 0) {
        // Tab and the dialog's keys go on as everywhere.
        if (key == WXK_TAB)
            Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                       : wxNavigationKeyEvent::IsForward);
        else
            event.Skip();
        return;
    }
    int row =
        m_marked < 0 ? (key == WXK_DOWN ? 0 : count - 1) : m_marked + (key == WXK_DOWN ? 1 : -1);
    row = std::clamp(row, 0, count - 1);
    if (row == m_marked) return;
    SetMarkedRow(row);
    if (m_choose) m_choose(row);
}
