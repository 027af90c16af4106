// The browse controls in a host's dialog.
#include "BrowseDemoDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "DemoHost.h"
#include "DemoLook.h"
#include "DemoTexts.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

// Passed unchanged to SetRimoType, with 0 as its second argument, for the single request that
// OnSetup gives the level control.
constexpr long kWaterLevel = 100001;

// CString holds UTF-8 bytes here, so paths and file texts from the component go through this
// before they reach a log line or a label.
wxString Utf8(const CString& text) {
    return wxString::FromUTF8(text.GetString());
}

}  // namespace

// Every browse control starts at the host's initial file, so with one given the holds lines can
// show a file before any event arrives.
CBrowseDemoDlg::CBrowseDemoDlg(wxWindow* parent, CDemoHost& host)
    : wxDialog(parent, wxID_ANY, DemoT(DemoText::BrowseTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    const wxString start = wxString::FromUTF8(host.GetOptions().initialFile);
    // Two columns, labels and controls; only column 1 grows, so resizing the dialog widens the
    // browse controls and their holds lines.
    auto* grid = new wxFlexGridSizer(2, wxSize(12, 4));
    grid->AddGrowableCol(1);
    // Each call fills two grid rows: the label and its control, then an empty cell under the label
    // and the holds line under the control.
    const auto addRow = [&](DemoText label, int id, CVilkBrowseCtl*& control,
                            wxStaticText*& holds) {
        grid->Add(new wxStaticText(this, wxID_ANY, DemoT(label)), 0, wxALIGN_CENTER_VERTICAL);
        control = new CVilkBrowseCtl(this, id, start);
        grid->Add(control, 1, wxEXPAND);
        // Keeps the holds line in column 1; without the empty cell the grid would shift it under
        // the labels.
        grid->AddSpacer(0);
        holds = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxST_ELLIPSIZE_MIDDLE);
        // The muted tone is worked out from the dialog's background, so it stays readable on light
        // and dark themes.
        holds->SetForegroundColour(DemoTextColour(DemoTone::Muted, GetBackgroundColour()));
        grid->Add(holds, 1, wxEXPAND | wxBOTTOM, 8);
    };
    addRow(DemoText::BrowseLevel, ID_LEVEL, m_level, m_levelHolds);
    addRow(DemoText::BrowseAny, ID_ANY, m_any, m_anyHolds);
    addRow(DemoText::BrowseSave, ID_SAVE, m_save, m_saveHolds);
    // The save control alone gets SetFileSaveMode(1); the level and any controls stay as created.
    m_save->SetFileSaveMode(1);
    // Runs only once all three rows exist, because ControlOf and HoldsOf read the members that
    // addRow set.
    for (int id : {ID_LEVEL, ID_ANY, ID_SAVE}) ShowHolds(id);

    m_log = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 140));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 12);
    top->Add(new wxStaticText(this, wxID_ANY, DemoT(DemoText::BrowseEvents)), 0, wxLEFT | wxRIGHT,
             12);
    top->Add(m_log, 1, wxEXPAND | wxALL, 12);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_CANCEL, DemoT(DemoText::Close)));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(top);
    // The width is at least 720 pixels and the height stays as fitted; a fitted width of 500
    // becomes 720, one of 800 stays 800.
    SetSize(wxSize(std::max(GetSize().GetWidth(), 720), GetSize().GetHeight()));
    // Escape then acts as the Close button.
    SetEscapeId(wxID_CANCEL);

    // The dialog handles the events of all its browse controls; the id tells them apart.
    Bind(VQ_EVT_VILKBROWSE_SETUP, &CBrowseDemoDlg::OnSetup, this);
    Bind(VQ_EVT_VILKBROWSE_OK, &CBrowseDemoDlg::OnOk, this);
    Bind(VQ_EVT_VILKBROWSE_KILLFOCUS, &CBrowseDemoDlg::OnKillFocus, this);
    // The save dialog sends no event; the text the control shows after it tells the choice.
    m_save->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        // Skip lets the control's own text handling go on; the holds line is only refreshed
        // alongside it.
        event.Skip();
        ShowHolds(ID_SAVE);
    });
}

// The id decides the setup: ID_LEVEL gets one water-level request, and any other id gets one
// request for any number of items.
void CBrowseDemoDlg::OnSetup(CVilkBrowseEvent& event) {
    CVqFileSelectorDlg* selector = event.GetSelector();
    if (event.GetId() == ID_LEVEL) {
        // One water level on a calendar time axis.
        CVqRqVilkItem* level = selector->AddRequest();
        level->SetRimoType(kWaterLevel, 0);
        level->SetSelectionDescr("Water level");
        // The level request is given a calendar time axis through the selector's request period.
        selector->GetRequestPeriod()->SetEqCalendarAxis();
    } else {
        // As many items of any type as the user ticks, at least one.
        selector->AddRequest()->SetAnyNoOfItem(1);
    }
    // The event type is logged as its integer value, next to the control's id.
    Log(wxString::Format(DemoT(DemoText::EventSetup), int(event.GetEventType()), event.GetId()));
}

void CBrowseDemoDlg::OnOk(CVilkBrowseEvent& event) {
    Log(wxString::Format(DemoT(DemoText::EventOk), int(event.GetEventType()), event.GetId(),
                         Utf8(event.GetSelector()->GetPathName())));
    ShowHolds(event.GetId());
}

void CBrowseDemoDlg::OnKillFocus(CVilkBrowseEvent& event) {
    Log(wxString::Format(DemoT(DemoText::EventKillFocus), int(event.GetEventType()), event.GetId(),
                         Utf8(*event.GetSelectedFileText())));
    ShowHolds(event.GetId());
}

CVilkBrowseCtl* CBrowseDemoDlg::ControlOf(int id) const {
    // Any id other than ID_LEVEL or ID_ANY, unknown ids included, gives the save control.
    return id == ID_LEVEL ? m_level : id == ID_ANY ? m_any : m_save;
}

wxStaticText* CBrowseDemoDlg::HoldsOf(int id) const {
    return id == ID_LEVEL ? m_levelHolds : id == ID_ANY ? m_anyHolds : m_saveHolds;
}

// Returns the label as last set by ShowHolds.
wxString CBrowseDemoDlg::GetHoldsText(int id) const {
    return HoldsOf(id)->GetLabel();
}

void CBrowseDemoDlg::ShowHolds(int id) {
    const CVilkBrowseCtl* control = ControlOf(id);
    // Without a selected file the line says BrowseNothing, whatever items the control holds.
    if (control->GetSelectedFile().IsEmpty()) {
        HoldsOf(id)->SetLabel(DemoT(DemoText::BrowseNothing));
        return;
    }
    wxString items;
    const CUIntArray& chosen = control->GetSelectedItems();
    // Item numbers are joined with commas, with no comma before the first; items 3 and 7 give
    // "3,7", and no items give "-".
    for (int i = 0; i < chosen.GetSize(); ++i)
        items += (i ? "," : "") + wxString::Format("%u", chosen[i]);
    HoldsOf(id)->SetLabel(wxString::Format(DemoT(DemoText::BrowseHolds),
                                           Utf8(control->GetSelectedFile()),
                                           items.empty() ? wxString("-") : items));
}

void CBrowseDemoDlg::Log(const wxString& line) {
    m_log->Append(line);
    // Append has just added a line, so GetCount() is at least 1 and the last index is valid; the
    // list scrolls to the newest event.
    m_log->EnsureVisible(m_log->GetCount() - 1);
}
