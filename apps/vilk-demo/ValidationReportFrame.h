// CValidationReportFrame: the demo's "Validate project" report: every Vilk file of the project
// with its verdict, and the selected file's messages in a grid the message buffer fills. Besides
// the installed headers it uses the component's read-ahead (io/ReadAhead.h), as the in-tree
// tools do, so that the window's thread never waits for a file, and "Save As…" writes the
// report vilk-select writes (tools/common/ValidationReport.h).
#pragma once

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/ValidationMessageBuffer.h"
#include "io/ReadAhead.h"
#include "platform/CString.h"

class CDemoHost;
class CVqFileSelectorDlg;

class CValidationReportFrame : public wxFrame {
public:
    using Clock = std::chrono::steady_clock;

    /// Opens the report on the project's files ending in ".vilk". They are validated in the
    /// order of the project, in short steps while the window answers the user; each file's row
    /// appears when its turn comes: with its verdict, or "still reading" while its file has not
    /// answered (a file server that stalls), until it does. A status line says how many are
    /// done, beside a button that stops the work. The files are opened by a read-ahead
    /// (CVqReadAhead): on reader threads, `readers` at once where the first ones open slowly, as
    /// from a file server (1: one at a time; with `alwaysReadAhead` from the first file on).
    CValidationReportFrame(wxWindow* parent, CDemoHost& host, int readers = 8,
                           bool alwaysReadAhead = false);
    /// Whether files are being opened ahead on reader threads.
    bool IsReadingAhead() const { return m_readAhead && m_readAhead->IsReadingAhead(); }
    ~CValidationReportFrame() override;

    /// The list of files: one row per validated file, in the project's order.
    wxListCtrl* GetFileList() const { return m_list; }
    wxGrid* GetGrid() const { return m_grid; }
    wxButton* GetStopButton() const { return m_stop; }
    wxButton* GetCloseButton() const { return m_close; }
    /// "Save As…": on once every file is validated or the work was stopped.
    wxButton* GetSaveButton() const { return m_save; }
    /// "n of m files validated", or after Stop "Stopped after n of m files".
    wxString GetStatusText() const { return m_status->GetLabel(); }

    /// Valid files among the rows.
    int GetValidCount() const { return m_validCount; }
    /// Rows so far: the files validated.
    int GetFileCount() const { return static_cast<int>(m_valid.size()); }
    /// Files to validate in all.
    int GetTotalCount() const { return static_cast<int>(m_paths.size()); }
    /// Every file is validated, or the work was stopped.
    bool IsComplete() const {
        return m_stopped || (m_valid.size() >= m_paths.size() && m_reading.empty());
    }
    bool IsStopped() const { return m_stopped; }
    /// Stops validating; the rows so far stay.
    void Stop();

    /// Shows the messages of row `row` in the grid (the file is validated again for them; a
    /// changed verdict is shown in its row).
    void ShowRow(int row);
    /// Shows the messages of row `row` in a dialog of their own (a double click or Enter on the
    /// row); returns how the dialog was closed, wxID_NONE for a row that is not there.
    int ShowMessages(int row);

    /// Asks where to save the report (HTML or CSV, by the type chosen or the name's extension)
    /// and saves it there (SaveReport); a failure is told in a message box.
    void SaveAs();
    /// Saves the report of the rows so far to `path` as its extension asks (.html, .htm, .csv):
    /// each row's file is validated again for its messages, its files opened ahead on reader
    /// threads under a progress window that answers the user and can cancel. Written whole or
    /// not at all. False when cancelled or not written, with `reason` saying why (empty when
    /// cancelled).
    bool SaveReport(const std::string& path, std::string* reason);

    /// Validates files until `deadline` (at least one), never waiting for a file past it; true
    /// when none is left. The idle steps call it; tests and benchmarks may too.
    bool ValidateUntil(Clock::time_point deadline);

private:
    class List;
    friend class List;

    wxString RowText(long row, long column) const;
    wxItemAttr* RowAttr(long row) const;
    /// Validates the file of row `row`, opened ahead (or not: null), into its row.
    void Validate(size_t row, CVilkOpenFile* opened);
    /// A row whose file was still being read has answered: its verdict, and its messages when
    /// it is the chosen row.
    void Answered(size_t row, CVilkOpenFile* opened);
    /// Shows the rows so far, the counts and the status line.
    void ShowProgress();
    void OnIdle(wxIdleEvent& event);
    void OnSelected(wxListEvent& event);
    void OnActivated(wxListEvent& event);
    void OnClose(wxCloseEvent& event);

    CDemoHost& m_host;
    std::unique_ptr<CVqFileSelectorDlg> m_validator;
    /// The files opened ahead; none when the check opens each file itself (named items).
    std::unique_ptr<CVqReadAhead> m_readAhead;
    std::vector<CString> m_paths;
    /// The verdict of each file whose turn has come, by row (the rows follow the paths):
    /// kInvalid, kValid or kReading.
    enum : char { kInvalid, kValid, kReading };
    std::vector<char> m_valid;
    /// Rows whose files are still being read.
    std::vector<size_t> m_reading;
    int m_validCount = 0;
    bool m_stopped = false;
    /// The messages of the row shown in the grid, and that row.
    std::unique_ptr<CValidationMessageBuffer> m_shown;
    int m_shownRow = -1;
    /// The width the texts of what the file has want in the grid (0: no such column).
    int m_foundWidth = 0;
    /// The verdict column's texts (invalid, valid) and the rows' colours.
    const wxString m_verdicts[3];
    mutable wxItemAttr m_validAttr, m_invalidAttr;

    wxStaticText* m_summary;
    wxStaticText* m_status;
    wxButton* m_stop;
    wxButton* m_close;
    wxButton* m_save;
    /// The request file's bytes as the validator applied them, named by their hash in a report.
    std::string m_requestBytes;
    wxListCtrl* m_list;
    wxGrid* m_grid;
};
