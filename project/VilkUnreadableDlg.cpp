// CVilkUnreadableDlg: the list of files that cannot be read, its size on the screen and "Copy".
#include "project/VilkUnreadableDlg.h"

#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "core/ComponentResources.h"
#include "ui/UiResources.h"

namespace {

/// The window's texts are keyed under the template of the project-aware dialog that opens it.
constexpr UINT kTextsTemplate = 6759;

wxString Text(const char* key, const char* english) {
    return VqUiDialogText(kTextsTemplate, key, english);
}

}  // namespace

CVilkUnreadableDlg::CVilkUnreadableDlg(wxWindow* parent, const wxString& title,
                                       std::vector<Entry> entries)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_entries(std::move(entries)) {
    wxString fileTitle, reasonTitle, copyLabel, copyTip, closeLabel;
    {
        CVqComponentResourceScope scope;
        fileTitle = Text("@UnreadableFile", "File");
        reasonTitle = Text("@UnreadableReason", "Reason");
        copyLabel = Text("@Copy", "&Copy");
        copyTip = Text("@CopyTip", "Copies the list: a line per file, its path and the reason");
        closeLabel = Text("@Close", "Close");
    }
    m_list =
        new wxDataViewListCtrl(this, IDC_LIST, wxDefaultPosition, wxDefaultSize,
                               wxDV_SINGLE | wxDV_HORIZ_RULES | wxDV_VERT_RULES | wxBORDER_THEME);
    m_list->AppendTextColumn(fileTitle, wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_DEFAULT, wxALIGN_LEFT,
                             wxDATAVIEW_COL_RESIZABLE);
    m_list->AppendTextColumn(reasonTitle, wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_DEFAULT, wxALIGN_LEFT,
                             wxDATAVIEW_COL_RESIZABLE);
    for (const Entry& entry : m_entries) {
        wxVector<wxVariant> row;
        row.push_back(entry.path);
        row.push_back(entry.reason);
        m_list->AppendItem(row);
    }
    m_copy = new wxButton(this, IDC_COPY, copyLabel);
    m_copy->SetToolTip(copyTip);
    auto* close = new wxButton(this, wxID_CLOSE, closeLabel);
    close->SetDefault();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_copy);
    buttons->AddStretchSpacer();
    buttons->Add(close);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, 1, wxEXPAND | wxALL, FromDIP(8));
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    SetSizer(sizer);

    // Escape and "Close" end the window alike.
    SetEscapeId(wxID_CLOSE);
    m_copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyToClipboard(); });
    FitToScreen(parent);
    m_list->SetFocus();
}

wxString CVilkUnreadableDlg::TextOf(const std::vector<Entry>& entries) {
    wxString text;
    for (const Entry& entry : entries) text += entry.path + "\t" + entry.reason + "\n";
    return text;
}

bool CVilkUnreadableDlg::CopyToClipboard() {
    wxClipboardLocker clipboard;
    if (!clipboard) return false;
    return wxTheClipboard->SetData(new wxTextDataObject(TextOf(m_entries)));
}

// The rows' texts decide the wanted size: each column as wide as its longest text, the list as
// high as all rows. The screen bounds it (3/4 of its width, 4/5 of its height); the path column
// gives up what does not fit, and the rows scroll.
void CVilkUnreadableDlg::FitToScreen(wxWindow* parent) {
    const int index = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const wxRect screen = wxDisplay(unsigned(index == wxNOT_FOUND ? 0 : index)).GetClientArea();
    const int pad = FromDIP(24);
    int pathWidth = m_list->GetTextExtent(m_list->GetColumn(0)->GetTitle()).x;
    int reasonWidth = m_list->GetTextExtent(m_list->GetColumn(1)->GetTitle()).x;
    for (const Entry& entry : m_entries) {
        pathWidth = std::max(pathWidth, m_list->GetTextExtent(entry.path).x);
        reasonWidth = std::max(reasonWidth, m_list->GetTextExtent(entry.reason).x);
    }
    pathWidth += pad;
    reasonWidth += pad;
    const int scrollbar = std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), 16);
    const int rowHeight = m_list->GetCharHeight() + FromDIP(10);
    const wxSize wanted(pathWidth + reasonWidth + scrollbar + FromDIP(4),
                        rowHeight * (std::max(int(m_entries.size()), 3) + 1) + FromDIP(4));
    m_list->SetMinSize(wanted);
    const wxSize fit = GetSizer()->ComputeFittingWindowSize(this);
    const wxSize size(std::min(fit.x, screen.width * 3 / 4),
                      std::min(fit.y, screen.height * 4 / 5));
    // Smaller than its rows is fine: the list scrolls.
    m_list->SetMinSize(wxSize(FromDIP(200), rowHeight * 3));
    SetMinSize(GetSizer()->ComputeFittingWindowSize(this));
    SetSize(size);
    Layout();
    const int listWidth = m_list->GetClientSize().x - scrollbar;
    const int reasonColumn = std::min(reasonWidth, listWidth / 2);
    m_list->GetColumn(1)->SetWidth(reasonColumn);
    m_list->GetColumn(0)->SetWidth(std::max(listWidth - reasonColumn, FromDIP(80)));
    CentreOnParent();
}
