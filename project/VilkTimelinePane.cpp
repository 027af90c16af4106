// CVilkTimelinePane: the picture of VqDrawTimeline at the pane's size, the chosen row's outline
// over it, and the mouse and keys that choose a bar's row.
#include "project/VilkTimelinePane.h"

#include <gtk/gtk.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

#include "timeline/TimelineDateText.h"
#include "ui/ThemeColours.h"

namespace {

/// The smallest side VqDrawTimeline draws.
constexpr int kMinSide = 64;
/// The narrowest view: a minute.
constexpr double kMinSpan = 60;
/// One notch of the wheel, or one "+", zooms by this much.
constexpr double kZoomStep = 0.8;

enum { ID_SHOW_REQUESTED = wxID_HIGHEST + 1, ID_SHOW_ALL };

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
    Bind(wxEVT_MOUSEWHEEL, &CVilkTimelinePane::OnWheel, this);
    Bind(wxEVT_CONTEXT_MENU, &CVilkTimelinePane::OnContextMenu, this);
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
    UpdateAccessibleText();
    m_tipRow = -1;
    UnsetToolTip();
    Redraw();
}

void CVilkTimelinePane::SetMarkedRow(int row) {
    if (row < -1 || row >= static_cast<int>(m_rows.size())) row = -1;
    if (row == m_marked) return;
    m_marked = row;
    UpdateAccessibleText();
    Refresh();
}

wxString CVilkTimelinePane::GetAccessibleText() const {
    wxString text = m_name;
    const wxString tip = GetRowTip(m_marked);
    if (!tip.empty()) {
        text << ": " << tip;
        text.Replace("\n", ", ");
    }
    return text;
}

// The pane draws its bars itself: a screen reader learns the chosen bar from the pane's
// accessible name, which changes as the choice moves (and is read out while the pane has the
// focus).
void CVilkTimelinePane::UpdateAccessibleText() {
    GtkWidget* widget = m_wxwindow ? m_wxwindow : m_widget;
    if (widget)
        atk_object_set_name(gtk_widget_get_accessible(widget), GetAccessibleText().utf8_str());
}

void CVilkTimelinePane::Redraw() {
    const wxSize size = GetClientSize();
    m_layout = VqTimelineLayout();
    m_bitmap = wxBitmap();
    // Drawn in the screen's pixels (twice the window's at a scale of 2), its texts at the
    // window font's height, so that nothing is blown up and blurred.
    m_scale = std::max(1.0, GetContentScaleFactor());
    m_options.textHeight = static_cast<int>(std::lround(GetCharHeight() * m_scale));
    // Too small to draw (a pane being laid out): nothing until it has room.
    if (size.x >= kMinSide && size.y >= kMinSide) {
        const VqPreviewImage image =
            VqDrawTimeline(m_rows, m_requested, static_cast<int>(std::lround(size.x * m_scale)),
                           static_cast<int>(std::lround(size.y * m_scale)), m_options, &m_layout);
        wxImage picture(image.width, image.height, false);
        std::copy(image.rgb.begin(), image.rgb.end(), picture.GetData());
        m_bitmap = wxBitmap(picture, -1, m_scale);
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
        const wxRect box = ToWindow(bar.box);
        dc.DrawRectangle(box.x - 2, box.y - 2, box.width + 4, box.height + 4);
        break;
    }
}

int CVilkTimelinePane::RowAt(const wxPoint& at) const {
    return VqTimelineRowAt(m_layout, static_cast<int>(at.x * m_scale),
                           static_cast<int>(at.y * m_scale));
}

wxRect CVilkTimelinePane::ToWindow(const VqPreviewRect& box) const {
    const auto window = [this](int v) { return static_cast<int>(std::lround(v / m_scale)); };
    return wxRect(window(box.x), window(box.y), window(box.w), window(box.h));
}

void CVilkTimelinePane::OnSize(wxSizeEvent& event) {
    event.Skip();
    Redraw();
}

void CVilkTimelinePane::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    SetFocus();
    const int row = RowAt(event.GetPosition());
    if (row < 0) return;
    SetMarkedRow(row);
    if (m_choose) m_choose(row);
}

void CVilkTimelinePane::OnMotion(wxMouseEvent& event) {
    event.Skip();
    const int row = RowAt(event.GetPosition());
    if (row == m_tipRow) return;
    m_tipRow = row;
    if (row < 0)
        UnsetToolTip();
    else
        SetToolTip(GetRowTip(row));
}

void CVilkTimelinePane::SetTexts(const wxString& name, const wxString& withoutAxis,
                                 const wxString& unreadable, const wxString& showRequested,
                                 const wxString& showAll) {
    m_name = name;
    UpdateAccessibleText();
    m_options.withoutAxis = withoutAxis.utf8_string();
    m_options.unreadable = unreadable.utf8_string();
    m_showRequested = showRequested;
    m_showAll = showAll;
    Redraw();
}

void CVilkTimelinePane::SetView(const VqTimelineView& view) {
    m_options.view = view;
    m_tipRow = -1;
    UnsetToolTip();
    Redraw();
}

void CVilkTimelinePane::ZoomAt(double factor, int x) {
    const VqTimelineView axis = m_layout.axis;
    const VqPreviewRect plot = m_layout.plot;
    if (!axis.Any() || plot.w <= 0 || !(factor > 0)) return;
    // Zooming out past the whole shows all.
    const VqTimelineView whole = VqTimelineWhole(m_rows, m_requested);
    const double share = std::clamp((x * m_scale - plot.x) / plot.w, 0.0, 1.0);
    const double at = axis.from + share * (axis.to - axis.from);
    const double span = std::max(kMinSpan, (axis.to - axis.from) * factor);
    if (whole.Any() && span >= whole.to - whole.from) {
        ShowAll();
        return;
    }
    SetView({at - share * span, at - share * span + span});
}

bool CVilkTimelinePane::ShowRequestedPeriod() {
    if (!m_requested.Any()) return false;
    // An open end reaches as far as the files do.
    const VqTimelineView whole = VqTimelineWhole(m_rows, m_requested);
    const double from = m_requested.hasStart ? double(m_requested.start) : whole.from;
    const double to = m_requested.hasEnd ? double(m_requested.end) : whole.to;
    const double span = std::max(kMinSpan, to - from);
    const double room = span * 0.1;
    SetView({(from + to - span) / 2 - room, (from + to + span) / 2 + room});
    return true;
}

void CVilkTimelinePane::ShowAll() {
    if (m_options.view.Any()) SetView(VqTimelineView());
}

void CVilkTimelinePane::OnWheel(wxMouseEvent& event) {
    const int notches = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
    if (notches == 0 || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
        event.Skip();
        return;
    }
    ZoomAt(std::pow(kZoomStep, notches), event.GetX());
}

void CVilkTimelinePane::OnContextMenu(wxContextMenuEvent& event) {
    wxMenu menu;
    menu.Append(ID_SHOW_REQUESTED, m_showRequested)->Enable(m_requested.Any());
    menu.Append(ID_SHOW_ALL, m_showAll)->Enable(m_options.view.Any());
    menu.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowRequestedPeriod(); }, ID_SHOW_REQUESTED);
    menu.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowAll(); }, ID_SHOW_ALL);
    // From the keyboard (Menu key, Shift+F10) the menu opens at the pane's corner.
    wxPoint at = event.GetPosition();
    at = at == wxDefaultPosition ? wxPoint(4, 4) : ScreenToClient(at);
    PopupMenu(&menu, at);
}

void CVilkTimelinePane::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int count = static_cast<int>(m_rows.size());
    // "+" and "-" zoom about the middle of the axis, "0" shows all.
    const int middle = ToWindow(m_layout.plot).GetX() + ToWindow(m_layout.plot).GetWidth() / 2;
    if (!event.ControlDown() && !event.AltDown()) {
        if (key == '+' || key == '=' || key == WXK_NUMPAD_ADD) {
            ZoomAt(kZoomStep, middle);
            return;
        }
        if (key == '-' || key == WXK_NUMPAD_SUBTRACT) {
            ZoomAt(1 / kZoomStep, middle);
            return;
        }
        if (key == '0' || key == WXK_NUMPAD0) {
            ShowAll();
            return;
        }
    }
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
