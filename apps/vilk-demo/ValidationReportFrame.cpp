// The project's validation report.
#include "ValidationReportFrame.h"

#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

#include <algorithm>
#include <string>

#include "DemoHost.h"
#include "DemoLook.h"
#include "DemoTexts.h"
#include "MessagesDialog.h"
#include "tools/common/ReportEntries.h"
#include "tools/common/ValidationReport.h"

namespace {

enum Column { COL_NAME, COL_VERDICT, COL_FOLDER };

/// How long one step of the work may keep the window from the user: the list is redrawn after
/// each, and the window system's events are handled in between.
constexpr auto kStep = CVqReadAhead::kSlice;

wxString Utf8(const std::string& text) {
    return wxString::FromUTF8(text);
}

std::string FileName(const CString& path) {
    const std::string& text = path.str();
    return text.substr(text.rfind('/') + 1);
}

}  // namespace

/// The list asks the report for the texts and colour of the rows it draws: it holds none.
class CValidationReportFrame::List : public wxListCtrl {
public:
    List(wxWindow* parent, const CValidationReportFrame& report)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
          m_report(report) {}

    wxString OnGetItemText(long row, long column) const override {
        return m_report.RowText(row, column);
    }
    wxItemAttr* OnGetItemAttr(long row) const override { return m_report.RowAttr(row); }

private:
    const CValidationReportFrame& m_report;
};

CValidationReportFrame::CValidationReportFrame(wxWindow* parent, CDemoHost& host, int readers,
                                               bool alwaysReadAhead)
    : wxFrame(parent, wxID_ANY, DemoT(DemoText::ReportTitle)),
      m_host(host),
      m_verdicts{DemoT(DemoText::ReportInvalid), DemoT(DemoText::ReportValid),
                 DemoT(DemoText::ReportReading)} {
    if (CDemoProject* project = host.GetProject())
        for (int i = 0; i < project->GetFiles().GetSize(); ++i) {
            const CString& path = project->GetFiles()[i];
            if (path.GetLength() > 5 && path.Right(5).CompareNoCase(".vilk") == 0)
                m_paths.push_back(path);
        }

    auto* panel = new wxPanel(this);
    m_summary = new wxStaticText(panel, wxID_ANY, wxString());
    m_summary->SetFont(m_summary->GetFont().Bold());
    // The status line keeps the width of its longest text, so that the counts changing do not
    // lay out the window again.
    const int total = GetTotalCount();
    m_status = new wxStaticText(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE);
    m_status->SetMinSize(wxSize(
        std::max(
            m_status->GetTextExtent(wxString::Format(DemoT(DemoText::ReportProgress), total, total))
                .x,
            m_status->GetTextExtent(wxString::Format(DemoT(DemoText::ReportStopped), total, total))
                .x) +
            8,
        -1));
    m_stop = new wxButton(panel, wxID_STOP, DemoT(DemoText::ReportStop));
    auto* splitter = new wxSplitterWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxSP_LIVE_UPDATE | wxSP_3DSASH);
    m_list = new List(splitter, *this);
    m_list->AppendColumn(DemoT(DemoText::ColumnName), wxLIST_FORMAT_LEFT, 220);
    // The verdict column fits the longest of its texts ("still reading…" in either language).
    int verdictWidth = m_list->GetTextExtent(DemoT(DemoText::ColumnVerdict)).x;
    for (const wxString& verdict : m_verdicts)
        verdictWidth = std::max(verdictWidth, m_list->GetTextExtent(verdict).x);
    m_list->AppendColumn(DemoT(DemoText::ColumnVerdict), wxLIST_FORMAT_LEFT,
                         std::max(90, verdictWidth + m_list->FromDIP(16)));
    m_list->AppendColumn(DemoT(DemoText::ColumnFolder), wxLIST_FORMAT_LEFT, 80);
    m_grid = new wxGrid(splitter, wxID_ANY);
    m_grid->CreateGrid(0, 2);
    // The messages' columns follow the grid's width, so that what the file has is never cut off.
    m_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        DemoFitMessageColumns(m_grid, m_foundWidth);
    });
    // The verdicts in green and red, as light or dark as the list's background needs.
    const wxColour rows = m_list->GetBackgroundColour();
    m_validAttr.SetTextColour(DemoTextColour(DemoTone::Success, rows));
    m_invalidAttr.SetTextColour(DemoTextColour(DemoTone::Failure, rows));
    // The list shows its three columns whole, with room for its scroll bar.
    int listWidth = m_list->FromDIP(24);
    for (int column = 0; column < m_list->GetColumnCount(); ++column)
        listWidth += m_list->GetColumnWidth(column);
    splitter->SplitVertically(m_list, m_grid, std::max(400, listWidth));
    splitter->SetMinimumPaneSize(160);

    auto* progress = new wxBoxSizer(wxHORIZONTAL);
    progress->Add(m_status, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    progress->Add(m_stop, 0, wxALIGN_CENTER_VERTICAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_summary, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    sizer->Add(progress, 0, wxALL, 8);
    sizer->Add(splitter, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(new wxStaticText(panel, wxID_ANY, DemoT(DemoText::ReportHint)), 1,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_save = new wxButton(panel, wxID_SAVEAS, DemoT(DemoText::ReportSaveAs));
    m_save->Disable();
    bottom->Add(m_save, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_close = new wxButton(panel, wxID_CLOSE, DemoT(DemoText::Close));
    bottom->Add(m_close, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(bottom, 0, wxEXPAND | wxALL, 8);
    panel->SetSizer(sizer);

    // As large as the report wants, within most of the screen's free area, and on it.
    const wxRect area = wxDisplay(parent ? parent : this).GetClientArea();
    const wxSize size(std::min(FromDIP(1180), area.width * 9 / 10),
                      std::min(FromDIP(680), area.height * 9 / 10));
    SetSize(wxRect(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x,
                   size.y));

    // The requests are read once for all files.
    m_validator = host.MakeValidator(&m_requestBytes);
    if (host.OpensFilesAhead()) {
        std::vector<std::string> paths;
        paths.reserve(m_paths.size());
        for (const CString& path : m_paths) paths.push_back(path.str());
        CVqReadAhead::Options options;
        options.inFlight = readers;
        options.always = alwaysReadAhead;
        m_readAhead = std::make_unique<CVqReadAhead>(std::move(paths), std::move(options));
    }

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CValidationReportFrame::OnSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CValidationReportFrame::OnActivated, this);
    m_stop->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Stop(); });
    m_close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    m_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveAs(); });
    // Escape and Ctrl+W close the window, as they close a document window; Ctrl+Shift+S saves
    // the report once it can be saved.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if ((key == WXK_ESCAPE && !event.HasAnyModifiers()) ||
            (key == 'W' && event.GetModifiers() == wxMOD_CONTROL)) {
            Close();
            return;
        }
        if (key == 'S' && event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT)) {
            if (m_save->IsEnabled()) SaveAs();
            return;
        }
        event.Skip();
    });
    Bind(wxEVT_IDLE, &CValidationReportFrame::OnIdle, this);
    Bind(wxEVT_CLOSE_WINDOW, &CValidationReportFrame::OnClose, this);
    ShowProgress();
    m_list->SetFocus();
}

CValidationReportFrame::~CValidationReportFrame() {
    // Returns at once: readers still opening a file finish on their own and close it.
    m_readAhead.reset();
}

void CValidationReportFrame::Validate(size_t row, CVilkOpenFile* opened) {
    // The list needs only the verdict; the messages are made for the row that is shown.
    const bool valid = m_host.Validate(*m_validator, m_paths[row], opened, nullptr);
    m_valid[row] = valid ? kValid : kInvalid;
    m_validCount += valid ? 1 : 0;
}

void CValidationReportFrame::Answered(size_t row, CVilkOpenFile* opened) {
    Validate(row, opened);
    m_list->RefreshItem(long(row));
    // The chosen row was still being read when it was chosen: its messages come now.
    if (m_shownRow < 0 && m_list->GetItemState(long(row), wxLIST_STATE_SELECTED)) ShowRow(int(row));
}

bool CValidationReportFrame::ValidateUntil(Clock::time_point deadline) {
    const size_t before = m_valid.size(), reading = m_reading.size();
    // Files that were still being read when their turn came, and have answered since.
    for (size_t k = 0; k < m_reading.size();) {
        std::optional<CVqReadAhead::Answer> answer =
            m_readAhead->Take(m_reading[k], Clock::time_point());
        if (!answer) {
            ++k;
            continue;
        }
        Answered(m_reading[k], &answer->file);
        m_reading.erase(m_reading.begin() + std::ptrdiff_t(k));
    }
    while (!IsComplete()) {
        if (m_valid.size() >= m_paths.size()) {
            // Only files still being read are left: whichever answers first comes first.
            if (std::optional<CVqReadAhead::Answer> answer = m_readAhead->TakeAny(deadline)) {
                const auto reading = std::find(m_reading.begin(), m_reading.end(), answer->index);
                if (reading == m_reading.end()) break;  // every other file has been taken
                m_reading.erase(reading);
                Answered(answer->index, &answer->file);
            }
            break;
        }
        const size_t row = m_valid.size();
        m_valid.push_back(kInvalid);
        if (!m_readAhead) {
            Validate(row, nullptr);
        } else if (std::optional<CVqReadAhead::Answer> answer = m_readAhead->Take(row, deadline)) {
            Validate(row, &answer->file);
        } else {
            // Its file has not answered within the step: the row says so, and the next step goes
            // on with the others.
            m_valid[row] = kReading;
            m_reading.push_back(row);
            break;
        }
        if (Clock::now() >= deadline) break;
    }
    if (IsComplete()) m_readAhead.reset();
    if (m_valid.size() != before || m_reading.size() != reading) ShowProgress();
    return IsComplete();
}

void CValidationReportFrame::Stop() {
    if (IsComplete()) return;
    m_stopped = true;
    m_readAhead.reset();
    ShowProgress();
}

void CValidationReportFrame::ShowProgress() {
    const int rows = GetFileCount(), total = GetTotalCount();
    if (m_list->GetItemCount() != rows) m_list->SetItemCount(rows);
    m_summary->SetLabel(
        wxString::Format(DemoT(rows == 1 ? DemoText::ReportSummaryOne : DemoText::ReportSummary),
                         m_validCount, rows, Utf8(m_host.GetRequestName())));
    const DemoText status =
        m_stopped ? (total == 1 ? DemoText::ReportStoppedOne : DemoText::ReportStopped)
                  : (total == 1 ? DemoText::ReportProgressOne : DemoText::ReportProgress);
    m_status->SetLabel(wxString::Format(DemoT(status), rows, total));
    if (IsComplete() && m_stop->IsEnabled()) {
        if (wxWindow::FindFocus() == m_stop) m_list->SetFocus();
        m_stop->Disable();
    }
    m_save->Enable(IsComplete());
    // The first file's messages show as soon as its row is there, unless the user chose a row.
    if (rows > 0 && m_shownRow < 0 && m_list->GetSelectedItemCount() == 0) {
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        if (m_shownRow != 0) ShowRow(0);
    }
}

wxString CValidationReportFrame::RowText(long row, long column) const {
    if (row < 0 || row >= GetFileCount()) return wxString();
    const CString& path = m_paths[size_t(row)];
    switch (column) {
        case COL_NAME:
            return Utf8(FileName(path));
        case COL_VERDICT:
            return m_verdicts[size_t(m_valid[size_t(row)])];
        case COL_FOLDER:
            return m_host.GetProject() ? Utf8(m_host.GetProject()->GetFolderText(path))
                                       : wxString();
        default:
            return wxString();
    }
}

wxItemAttr* CValidationReportFrame::RowAttr(long row) const {
    if (row < 0 || row >= GetFileCount()) return nullptr;
    return m_valid[size_t(row)] == kValid ? &m_validAttr : &m_invalidAttr;
}

void CValidationReportFrame::ShowRow(int row) {
    // A file still being read is not opened here: its messages come once it has answered.
    if (row < 0 || row >= GetFileCount() || m_valid[size_t(row)] == kReading) {
        m_shownRow = -1;
        m_shown.reset();
        if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
        return;
    }
    auto messages = std::make_unique<CValidationMessageBuffer>();
    const bool valid = m_host.Validate(*m_validator, m_paths[size_t(row)], nullptr, messages.get());
    // The file may have changed since its row was made: the row follows.
    if (valid != (m_valid[size_t(row)] == kValid)) {
        m_valid[size_t(row)] = valid ? kValid : kInvalid;
        m_validCount += valid ? 1 : -1;
        m_list->RefreshItem(row);
        ShowProgress();
    }
    m_shown = std::move(messages);
    m_shownRow = row;
    m_shown->SetupGridCtrl(m_grid);
    // The message column takes the width the status column (and the column of what the file
    // has, when the messages have such texts) leaves; long texts wrap.
    m_foundWidth = m_grid->GetNumberCols() > 2 ? m_grid->GetColSize(2) : 0;
    DemoWrapMessageColumns(m_grid);
    DemoFitMessageColumns(m_grid, m_foundWidth);
}

void CValidationReportFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (IsComplete() || IsBeingDeleted()) return;
    if (!ValidateUntil(Clock::now() + kStep)) event.RequestMore();
}

void CValidationReportFrame::OnSelected(wxListEvent& event) {
    ShowRow(static_cast<int>(event.GetIndex()));
}

void CValidationReportFrame::OnActivated(wxListEvent& event) {
    ShowMessages(static_cast<int>(event.GetIndex()));
}

int CValidationReportFrame::ShowMessages(int row) {
    if (row < 0 || row >= GetFileCount()) return wxID_NONE;
    if (row != m_shownRow) ShowRow(row);
    CMessagesDialog dialog(this, Utf8(FileName(m_paths[size_t(row)])), *m_shown);
    return dialog.ShowModal();
}

void CValidationReportFrame::OnClose(wxCloseEvent& event) {
    Stop();
    event.Skip();
}

void CValidationReportFrame::SaveAs() {
    // Beside the project's files, named after the request file.
    std::string folder;
    if (m_host.GetProject()) folder = m_host.GetProject()->GetFolder();
    if (folder.empty()) folder = wxGetHomeDir().utf8_string();
    std::string name = m_host.GetRequestName();
    name = name.substr(0, name.rfind('.')) + "-report.html";
    wxFileDialog dialog(this, DemoT(DemoText::ReportSaveTitle), Utf8(folder), Utf8(name),
                        DemoT(DemoText::ReportSaveTypes), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    // The folder and the name as the dialog holds them (GTK's chooser gives its path only
    // once it was shown on the screen).
    std::string path =
        wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath().utf8_string();
    // A name without a report's extension takes the one of the type chosen.
    if (vqtool::ReportFormatOf(path) == vqtool::ReportFormat::kUnknown)
        path += dialog.GetFilterIndex() == 1 ? ".csv" : ".html";
    std::string reason;
    if (SaveReport(path, &reason) || reason.empty()) return;
    // The system's words for the cause ("No such file or directory", in the user's language
    // where the system has it); the writer's own words before it are the tool's English.
    const size_t colon = reason.rfind(": ");
    if (colon != std::string::npos) reason.erase(0, colon + 2);
    wxMessageBox(Utf8(DemoF(DemoText::ReportSaveFailed, {path, reason})),
                 DemoT(DemoText::ReportTitle), wxOK | wxICON_ERROR, this);
}

bool CValidationReportFrame::SaveReport(const std::string& path, std::string* reason) {
    if (reason) reason->clear();
    if (vqtool::ReportFormatOf(path) == vqtool::ReportFormat::kUnknown) {
        if (reason) *reason = "the report's name must end in .html, .htm or .csv";
        return false;
    }
    const size_t rows = static_cast<size_t>(GetFileCount());
    std::vector<std::string> paths;
    paths.reserve(rows);
    for (size_t row = 0; row < rows; ++row) paths.push_back(m_paths[row].str());
    std::unique_ptr<CVqReadAhead> ahead;
    if (m_host.OpensFilesAhead()) {
        CVqReadAhead::Options options;
        options.always = true;
        ahead = std::make_unique<CVqReadAhead>(paths, std::move(options));
    }
    // The window answers while the files are read again: a file that stalls keeps the count
    // where it is, and Cancel ends the work with nothing written.
    const int total = static_cast<int>(rows);
    wxProgressDialog progress(
        DemoT(DemoText::ReportSaveTitle), wxString::Format(DemoT(DemoText::ReportSaving), 0, total),
        std::max(1, total), this, wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE);
    auto going = [&](size_t done) {
        return progress.Update(static_cast<int>(done),
                               wxString::Format(DemoT(DemoText::ReportSaving), int(done), total));
    };
    std::vector<vqtool::ReportFile> files(rows);
    for (size_t row = 0; row < rows; ++row) {
        std::optional<CVqReadAhead::Answer> answer;
        while (ahead && !(answer = ahead->Take(row, Clock::now() + kStep)))
            if (!going(row)) return false;
        CValidationMessageBuffer messages;
        vqtool::ReportFile& file = files[row];
        file.path = paths[row];
        file.valid = m_host.Validate(*m_validator, m_paths[row], answer ? &answer->file : nullptr,
                                     &messages);
        file.entries = vqtool::ReportEntriesOf(messages);
        // A file that cannot be read is named among the unreadable ones, its cause as the
        // messages give it (what the file has).
        const bool unreadable = answer ? !answer->file.IsOpen()
                                       : !file.valid && !CVilkOpenFile(paths[row].c_str()).IsOpen();
        if (unreadable) {
            if (answer) file.unreadable = answer->why;
            if (file.unreadable.empty())
                for (const vqtool::ReportEntry& entry : file.entries)
                    if (!entry.found.empty()) {
                        file.unreadable = entry.found;
                        break;
                    }
        }
        if (!going(row + 1)) return false;
    }
    const vqtool::ReportProvenance provenance = vqtool::MakeReportProvenance(
        "vilk-demo", VQ_DEMO_VERSION, m_host.GetOptions().requestFile, m_requestBytes);
    std::string why;
    if (vqtool::WriteReport(path, provenance, files, &why)) return true;
    if (reason) *reason = why;
    return false;
}
