// The project's validation report.
#include "apps/vilk-demo/ValidationReportFrame.h"

#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

#include <filesystem>

#include "apps/vilk-demo/DemoHost.h"
#include "apps/vilk-demo/DemoTexts.h"
#include "ui/SetupGridCtrl.h"
#include "ui/VilkSelectorValidationDlg.h"

namespace {

enum Column { COL_NAME, COL_VERDICT, COL_FOLDER };

wxString Utf8(const std::string& text) {
    return wxString::FromUTF8(text);
}

}  // namespace

CValidationReportFrame::CValidationReportFrame(wxWindow* parent, CDemoHost& host)
    : wxFrame(parent, wxID_ANY, DemoT(DemoText::ReportTitle), wxDefaultPosition,
              wxSize(1180, 680)) {
    auto* panel = new wxPanel(this);
    m_summary = new wxStaticText(panel, wxID_ANY, wxString());
    m_summary->SetFont(m_summary->GetFont().Bold());
    auto* splitter = new wxSplitterWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxSP_LIVE_UPDATE | wxSP_3DSASH);
    m_list = new wxListCtrl(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->AppendColumn(DemoT(DemoText::ColumnName), wxLIST_FORMAT_LEFT, 220);
    m_list->AppendColumn(DemoT(DemoText::ColumnVerdict), wxLIST_FORMAT_LEFT, 90);
    m_list->AppendColumn(DemoT(DemoText::ColumnFolder), wxLIST_FORMAT_LEFT, 80);
    m_grid = new wxGrid(splitter, wxID_ANY);
    m_grid->CreateGrid(0, 2);
    splitter->SplitVertically(m_list, m_grid, 400);
    splitter->SetMinimumPaneSize(160);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_summary, 0, wxALL, 8);
    sizer->Add(splitter, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxStaticText(panel, wxID_ANY, DemoT(DemoText::ReportHint)), 0, wxALL, 8);
    panel->SetSizer(sizer);

    Fill(host);
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CValidationReportFrame::OnSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CValidationReportFrame::OnActivated, this);
    if (!m_rows.empty()) m_list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    ShowRow(m_rows.empty() ? -1 : 0);
}

void CValidationReportFrame::Fill(CDemoHost& host) {
    CDemoProject* project = host.GetProject();
    std::vector<CString> paths;
    if (project)
        for (int i = 0; i < project->GetFiles().GetSize(); ++i) {
            const CString& path = project->GetFiles()[i];
            if (path.GetLength() > 5 && path.Right(5).CompareNoCase(".vilk") == 0)
                paths.push_back(path);
        }
    // Thousands of files take a while: the user sees the progress and may stop.
    std::unique_ptr<wxProgressDialog> progress;
    if (paths.size() > 50)
        progress = std::make_unique<wxProgressDialog>(
            DemoT(DemoText::ReportTitle), wxString(), static_cast<int>(paths.size()), this,
            wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME);
    for (const CString& path : paths) {
        const std::filesystem::path file(path.str());
        if (progress && !progress->Update(static_cast<int>(m_rows.size()),
                                          wxString::Format(DemoT(DemoText::ReportProgress),
                                                           Utf8(file.filename().string()))))
            break;
        auto messages = std::make_unique<CValidationMessageBuffer>();
        const bool valid = host.Validate(path, *messages);
        const long row = m_list->InsertItem(m_list->GetItemCount(), Utf8(file.filename()));
        m_list->SetItem(row, COL_VERDICT,
                        DemoT(valid ? DemoText::ReportValid : DemoText::ReportInvalid));
        m_list->SetItem(row, COL_FOLDER, Utf8(project->GetFolderText(path)));
        m_list->SetItemTextColour(row, valid ? wxColour(0, 120, 0) : wxColour(180, 0, 0));
        m_rows.push_back({path, valid, std::move(messages)});
    }
    m_summary->SetLabel(wxString::Format(DemoT(DemoText::ReportSummary), GetValidCount(),
                                         GetFileCount(), Utf8(host.GetRequestName())));
}

int CValidationReportFrame::GetValidCount() const {
    int valid = 0;
    for (const Row& row : m_rows) valid += row.valid ? 1 : 0;
    return valid;
}

void CValidationReportFrame::ShowRow(int row) {
    if (row < 0 || row >= GetFileCount()) {
        if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
        return;
    }
    SetupGridCtrl(*m_rows[row].messages, m_grid);
    // The message column takes the width the status column leaves.
    const int width = m_grid->GetClientSize().GetWidth() - m_grid->GetColSize(0);
    if (width > m_grid->GetColSize(1)) m_grid->SetColSize(1, width);
    m_grid->ForceRefresh();
}

void CValidationReportFrame::OnSelected(wxListEvent& event) {
    ShowRow(static_cast<int>(event.GetIndex()));
}

void CValidationReportFrame::OnActivated(wxListEvent& event) {
    const long row = event.GetIndex();
    if (row < 0 || row >= GetFileCount()) return;
    CVilkSelectorValidationDlg dialog(this);
    dialog.SetValidationBuffer(m_rows[row].messages.get());
    dialog.DoModal();
}
