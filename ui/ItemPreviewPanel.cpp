// CItemPreviewPanel: the picture from the worker thread, the layer choice and the step slider.
#include "ui/ItemPreviewPanel.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ComponentResources.h"
#include "ui/ThemeColours.h"
#include "ui/UiResources.h"

namespace {

/// The page template whose language entries hold the panel's texts.
constexpr UINT kTextsTemplate = 6607;
constexpr UINT kReadingTextTemplate = 6759;

wxString Text(const char* key, const char* english) {
    return VqUiDialogText(kTextsTemplate, key, english);
}

/// The picture: drawn by the panel, never a stop of the keyboard (the slider and the layer
/// choice are).
class CPictureWindow : public wxWindow {
public:
    explicit CPictureWindow(wxWindow* parent)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(120, 90), wxFULL_REPAINT_ON_RESIZE) {
    }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str().data());
}

}  // namespace

CItemPreviewPanel::CItemPreviewPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL) {
    {
        CVqComponentResourceScope scope;
        m_options.step = Utf8(Text("@Step", "step"));
        m_options.of = Utf8(Text("@Of", "of"));
        m_options.layer = Utf8(Text("@LayerWord", "layer"));
        m_options.index = Utf8(Text("@Index", "index"));
        m_options.noValues = Utf8(Text("@NoValues", "no values: every value is missing (NaN)"));
        m_options.countAbove = Utf8(Text("@CountAbove", "%1 of %2 %3 above %4"));
        m_options.countBelow = Utf8(Text("@CountBelow", "%1 of %2 %3 below %4"));
        m_options.countBoth = Utf8(Text("@CountBoth", "%1 of %2 %3 below %4, %5 above %6"));
        m_options.cellOne = Utf8(Text("@CellOne", "cell"));
        m_options.cellMany = Utf8(Text("@CellMany", "cells"));
        m_options.valueOne = Utf8(Text("@ValueOne", "value"));
        m_options.valueMany = Utf8(Text("@ValueMany", "values"));
        m_options.atThisStep = Utf8(Text("@AtThisStep", "at this step"));
        m_options.countMissing = Utf8(Text("@CountMissing", "%1 without a value (NaN)"));
        m_options.outsidePeriod = Utf8(Text("@OutsidePeriod", "outside the requested period"));
        m_noItemText = Text("@NoItem", "Choose a file and an item to see its values.");
        m_layerText = Text("@Layer", "Layer:");
        // The words of the project-aware dialog for a file that has not answered yet.
        m_readingText = VqUiDialogText(kReadingTextTemplate, "@Reading", "still reading\u2026");
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The check box goes under the layer choice when the pane is too narrow for both.
    auto* layerRow = new wxWrapSizer(wxHORIZONTAL);
    m_layerLabel = new wxStaticText(this, wxID_ANY, m_layerText);
    m_layerChoice = new wxChoice(this, wxID_ANY);
    layerRow->Add(m_layerLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    layerRow->Add(m_layerChoice, 0, wxALIGN_CENTER_VERTICAL);
    {
        CVqComponentResourceScope scope;
        m_sameScaleBox =
            new wxCheckBox(this, wxID_ANY, Text("@SameScale", "Same scale for all layers"));
    }
    layerRow->Add(m_sameScaleBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    sizer->Add(layerRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2);
    m_picture = new CPictureWindow(this);
    m_picture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    sizer->Add(m_picture, 1, wxEXPAND);
    auto* stepRow = new wxBoxSizer(wxHORIZONTAL);
    m_slider = new wxSlider(this, wxID_ANY, 0, 0, 1);
    // A thin strip under the slider, in the marks' colour where the steps lie outside the
    // requested period and plain within it.
    m_stepMarks = new CPictureWindow(this);
    m_stepMarks->SetMinSize(wxSize(-1, FromDIP(3)));
    m_stepMarks->SetBackgroundStyle(wxBG_STYLE_PAINT);
    auto* sliderColumn = new wxBoxSizer(wxVERTICAL);
    sliderColumn->Add(m_slider, 0, wxEXPAND);
    sliderColumn->Add(m_stepMarks, 0, wxEXPAND);
    m_stepText = new wxStaticText(this, wxID_ANY, "0000-00-00 00:00:00", wxDefaultPosition,
                                  wxDefaultSize, wxST_ELLIPSIZE_END);
    stepRow->Add(sliderColumn, 1, wxALIGN_CENTER_VERTICAL);
    stepRow->Add(m_stepText, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    sizer->Add(stepRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2);
    SetSizer(sizer);
    {
        CVqComponentResourceScope scope;
        m_slider->SetToolTip(Text("@StepTip", "Time step"));
        m_layerChoice->SetToolTip(Text("@LayerTip", "Layer of the item's third dimension"));
        m_sameScaleBox->SetToolTip(
            Text("@SameScaleTip",
                 "One colour scale over every layer of the time step instead of each layer's own"));
    }
    m_picture->Bind(wxEVT_PAINT, &CItemPreviewPanel::OnPaintPicture, this);
    m_picture->Bind(wxEVT_SIZE, &CItemPreviewPanel::OnPictureSize, this);
    m_stepMarks->Bind(wxEVT_PAINT, &CItemPreviewPanel::OnPaintStepMarks, this);
    m_slider->Bind(wxEVT_SLIDER, &CItemPreviewPanel::OnSlider, this);
    m_layerChoice->Bind(wxEVT_CHOICE, &CItemPreviewPanel::OnLayer, this);
    m_sameScaleBox->Bind(wxEVT_CHECKBOX, &CItemPreviewPanel::OnSameScale, this);
    Bind(wxEVT_IDLE, &CItemPreviewPanel::OnIdleFollow, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitStepRow();
        event.Skip();  // the sizer lays the panel out
    });
    ApplyThemeColours();
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        event.Skip();
        ApplyThemeColours();
        Ask();
    });

    // The worker's results come back to the window's thread through the application, which
    // outlives the panel, and reach the panel only while it exists: the worker's thread holds
    // the token, never the panel. A result the panel no longer waits for (an older choice) is
    // dropped there.
    m_self = std::make_shared<CItemPreviewPanel*>(this);
    m_worker = std::make_unique<VqPreviewWorker>([self = m_self](VqPreviewResult&& result) {
        auto shared = std::make_shared<VqPreviewResult>(std::move(result));
        wxTheApp->CallAfter([self, shared] {
            if (CItemPreviewPanel* panel = *self) panel->TakeResult(shared);
        });
    });
    m_message = m_noItemText;
    UpdateControls();
}

CItemPreviewPanel::~CItemPreviewPanel() {
    // Results still queued find the panel gone; the worker calls no more once reset (a thread
    // still reading is left to finish on its own).
    *m_self = nullptr;
    m_worker.reset();
}

void CItemPreviewPanel::ApplyThemeColours() {
    // The pane reads as a view of the theme (its window background and text), in a light and in
    // a dark theme alike; the picture is drawn on the same ground with the same text colour.
    const wxColour ground = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text =
        VqWithContrast(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), ground);
    SetBackgroundColour(ground);
    for (wxWindow* label :
         {static_cast<wxWindow*>(m_layerLabel), static_cast<wxWindow*>(m_stepText),
          static_cast<wxWindow*>(m_sameScaleBox)})
        label->SetForegroundColour(text);
    m_options.paper = VqRgb{ground.Red(), ground.Green(), ground.Blue()};
    m_options.ink = VqRgb{text.Red(), text.Green(), text.Blue()};
    m_picture->Refresh();
    m_stepMarks->Refresh();
}

void CItemPreviewPanel::SetChoiceSource(ChoiceSource source) {
    m_source = std::move(source);
    Follow();
}

void CItemPreviewPanel::Follow() {
    if (m_source) ShowChoice(m_source());
}

void CItemPreviewPanel::OnIdleFollow(wxIdleEvent& event) {
    event.Skip();
    // Only a shown panel follows: a page the user does not look at reads nothing.
    if (m_source && IsShownOnScreen()) Follow();
}

void CItemPreviewPanel::ShowChoice(const VqPreviewChoice& choice) {
    if (choice == m_choice) return;
    m_choice = choice;
    m_step = 0;
    m_layer = 0;
    m_haveData = false;
    m_bitmap = wxBitmap();
    if (m_choice.reading || m_choice.path.empty() || m_choice.item <= 0) {
        m_worker->Forget();
        m_waiting = false;
        ShowMessage(m_choice.reading ? m_readingText : m_noItemText);
        UpdateControls();
        return;
    }
    m_message.clear();
    UpdateControls();
    Ask();
}

void CItemPreviewPanel::SetStep(int step) {
    if (step == m_step) return;
    m_step = step;
    if (m_slider->IsShown() && m_slider->GetValue() != step) m_slider->SetValue(step);
    if (m_haveData)
        m_stepText->SetLabel(wxString::FromUTF8(
            VqPreviewStepText(m_data, m_step, m_options.step, m_options.of).c_str()));
    Ask();
}

void CItemPreviewPanel::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    if (m_layerChoice->GetSelection() != layer) m_layerChoice->SetSelection(layer);
    Ask();
}

void CItemPreviewPanel::SetSameScale(bool same) {
    if (same == m_sameScale) return;
    m_sameScale = same;
    if (m_sameScaleBox->GetValue() != same) m_sameScaleBox->SetValue(same);
    Ask();
}

void CItemPreviewPanel::SetMarks(const VqPreviewValueRange& range, const VqPreviewPeriod& period) {
    const VqPreviewValueRange& r = m_options.range;
    const VqPreviewPeriod& p = m_options.period;
    if (r.hasMin == range.hasMin && r.min == range.min && r.hasMax == range.hasMax &&
        r.max == range.max && p.hasStart == period.hasStart && p.start == period.start &&
        p.hasEnd == period.hasEnd && p.end == period.end)
        return;
    m_options.range = range;
    m_options.period = period;
    m_stepMarks->Refresh();
    Ask();
}

bool CItemPreviewPanel::IsStepMarked(int step) const {
    return m_haveData && !m_data.isStatic && step >= 0 && step < m_data.steps &&
           VqPreviewStepInPeriod(m_data, m_options.period, step) == 0;
}

void CItemPreviewPanel::OnPaintStepMarks(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(m_stepMarks);
    dc.SetBackground(wxBrush(wxColour(m_options.paper.r, m_options.paper.g, m_options.paper.b)));
    dc.Clear();
    if (!m_haveData || m_data.isStatic || m_data.steps < 2 || !m_options.period.Any()) return;
    // Step k takes its share of the strip's width, as the slider's positions spread over it.
    const VqRgb mark = VqPreviewMarkColour(m_options.paper);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(mark.r, mark.g, mark.b)));
    const wxSize size = m_stepMarks->GetClientSize();
    const long long steps = m_data.steps;
    for (long long k = 0; k < steps; ++k) {
        if (!IsStepMarked(static_cast<int>(k))) continue;
        const int from = static_cast<int>(size.x * k / steps);
        const int to = static_cast<int>(size.x * (k + 1) / steps);
        if (to > from) dc.DrawRectangle(from, 0, to - from, size.y);
    }
}

void CItemPreviewPanel::Ask() {
    if (m_choice.reading || m_choice.path.empty() || m_choice.item <= 0) return;
    const wxSize size = m_picture->GetClientSize();
    if (size.x < 32 || size.y < 32) return;  // asked again when the picture gets its size
    VqPreviewRequest request;
    request.path = Utf8(m_choice.path);
    request.item = m_choice.item;
    request.isStatic = m_choice.isStatic;
    request.step = m_step;
    request.layer = m_layer;
    request.sameScale = m_sameScale;
    m_askedSize = size;
    m_waiting = true;
    // Drawn in the screen's pixels (twice the window's at 200 %), its texts as tall as the
    // window's own, so that the picture is as sharp and as legible as the controls around it.
    const double scale = std::max(1.0, m_picture->GetContentScaleFactor());
    VqPreviewOptions options = m_options;
    options.textHeight = static_cast<int>(std::lround(m_picture->GetCharHeight() * scale));
    m_worker->Ask(request, static_cast<int>(std::lround(size.x * scale)),
                  static_cast<int>(std::lround(size.y * scale)), options);
}

void CItemPreviewPanel::TakeResult(const std::shared_ptr<VqPreviewResult>& result) {
    if (result->generation != m_worker->Newest()) return;  // a newer choice is on its way
    m_waiting = false;
    m_readSeconds = result->readSeconds;
    m_drawSeconds = result->drawSeconds;
    if (result->error != VqPreviewError::kNone) {
        CVqComponentResourceScope scope;
        m_haveData = false;
        m_bitmap = wxBitmap();
        switch (result->error) {
            case VqPreviewError::kOpen:
                ShowMessage(Text("@CannotRead", "The file cannot be read."));
                break;
            case VqPreviewError::kTooLarge:
                ShowMessage(Text("@TooLarge", "The item is too large for a preview."));
                break;
            case VqPreviewError::kNoItem:
                ShowMessage(m_noItemText);
                break;
            default:
                ShowMessage(Text("@CannotReadValues", "The values of the item cannot be read."));
                break;
        }
        UpdateControls();
        return;
    }
    const bool newItem = !m_haveData;
    m_data = std::move(result->data);
    m_haveData = true;
    const VqPreviewImage& image = result->image;
    wxImage picture(image.width, image.height, false);
    std::copy(image.rgb.begin(), image.rgb.end(), picture.GetData());
    m_bitmap = wxBitmap(picture, -1, std::max(1.0, m_picture->GetContentScaleFactor()));
    m_layout = std::move(result->layout);
    m_message.clear();
    if (newItem) UpdateControls();
    m_picture->Refresh();
    m_stepMarks->Refresh();
}

void CItemPreviewPanel::FitStepRow() {
    // The slider keeps a usable width and the step's text gives way (cut with "…"): a slider
    // squeezed below its own least width makes the toolkit complain and draws nothing useful.
    const int sliderWidth = FromDIP(60);
    const int room = GetClientSize().x - 2 * 2 - 2 * 4 - sliderWidth;
    m_slider->SetMinSize(wxSize(sliderWidth, -1));
    m_stepText->SetMinSize(wxSize(-1, -1));
    const int text = std::clamp(room, 0, m_stepText->GetBestSize().x);
    m_stepText->SetMinSize(wxSize(text, -1));
    // Narrower than the slider itself, the pane leaves the step row out.
    const bool shown = m_stepsWanted && room >= 0;
    m_slider->Show(shown);
    m_stepMarks->Show(shown);
    m_stepText->Show(shown);
}

void CItemPreviewPanel::ShowMessage(const wxString& text) {
    m_message = text;
    m_picture->Refresh();
}

wxString CItemPreviewPanel::GetMessage() const {
    return m_message;
}

void CItemPreviewPanel::UpdateControls() {
    const bool steps = m_haveData && !m_data.isStatic && m_data.steps > 1;
    const bool layers = m_haveData && m_data.layers > 1;
    if (steps) {
        m_slider->SetRange(0, static_cast<int>(m_data.steps - 1));
        m_slider->SetValue(m_step);
        m_stepText->SetLabel(wxString::FromUTF8(
            VqPreviewStepText(m_data, m_step, m_options.step, m_options.of).c_str()));
    }
    if (layers) {
        m_layerChoice->Clear();
        for (long long k = 0; k < m_data.layers; ++k)
            m_layerChoice->Append(wxString::FromUTF8(VqPreviewLayerText(m_data, k).c_str()));
        m_layerChoice->SetSelection(m_layer);
    }
    m_stepsWanted = steps;
    FitStepRow();
    m_layerLabel->Show(layers);
    m_layerChoice->Show(layers);
    m_sameScaleBox->Show(layers);
    Layout();
}

void CItemPreviewPanel::OnPaintPicture(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(m_picture);
    const wxColour ground(m_options.paper.r, m_options.paper.g, m_options.paper.b);
    dc.SetBackground(wxBrush(ground));
    dc.Clear();
    const wxSize size = m_picture->GetClientSize();
    if (m_bitmap.IsOk() && m_message.empty()) {
        // The picture as drawn for the size asked; centred while a new size is on its way.
        const wxSize shown = m_bitmap.GetLogicalSize();
        dc.DrawBitmap(m_bitmap, (size.x - shown.x) / 2, (size.y - shown.y) / 2);
        return;
    }
    dc.SetTextForeground(VqMutedTextColour(ground));
    dc.SetFont(GetFont());
    const wxString text = m_message.empty() ? wxString("\u2026") : m_message;
    const wxRect box(8, 8, std::max(0, size.x - 16), std::max(0, size.y - 16));
    dc.DrawLabel(WrapToBox(text, dc, box.GetSize()), box, wxALIGN_CENTER);
}

// The message in lines no wider than the box, broken between words (a word wider than the box
// is shortened with an ellipsis); lines that do not fit the box's height are left out and the
// last one shown ends in an ellipsis. Longer texts (German ones) stay readable in a narrow panel.
wxString CItemPreviewPanel::WrapToBox(const wxString& text, wxDC& dc, const wxSize& box) {
    const wxArrayString words = wxSplit(text, ' ', '\0');
    std::vector<wxString> lines;
    wxString line;
    for (const wxString& word : words) {
        const wxString longer = line.empty() ? word : line + " " + word;
        if (line.empty() || dc.GetTextExtent(longer).x <= box.x) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    const int lineHeight = std::max(1, dc.GetCharHeight());
    const size_t fit = size_t(std::max(1, box.y / lineHeight));
    if (lines.size() > fit) {
        lines.resize(fit);
        lines.back() += " \u2026";
    }
    wxString wrapped;
    for (const wxString& each : lines) {
        if (!wrapped.empty()) wrapped += "\n";
        wrapped += wxControl::Ellipsize(each, dc, wxELLIPSIZE_END, box.x);
    }
    return wrapped;
}

void CItemPreviewPanel::OnPictureSize(wxSizeEvent& event) {
    event.Skip();
    // A new size is drawn anew at that size; the old picture stays centred meanwhile.
    if (m_picture->GetClientSize() != m_askedSize) Ask();
}

void CItemPreviewPanel::OnSlider(wxCommandEvent&) {
    SetStep(m_slider->GetValue());
}

void CItemPreviewPanel::OnLayer(wxCommandEvent&) {
    SetLayer(m_layerChoice->GetSelection());
}

void CItemPreviewPanel::OnSameScale(wxCommandEvent&) {
    SetSameScale(m_sameScaleBox->GetValue());
}
