// CValidationReportFrame: the demo's "Validate project" report: every Vilk file of the project
// with its verdict, and the selected file's messages in the component's validation grid.
#pragma once

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <memory>
#include <vector>

#include "core/ValidationMessageBuffer.h"
#include "platform/CString.h"

class CDemoHost;

class CValidationReportFrame : public wxFrame {
public:
    /// Validates the project's files ending in ".vilk" (with a progress dialog that can stop
    /// the work) and shows the first file's messages.
    CValidationReportFrame(wxWindow* parent, CDemoHost& host);

    wxListCtrl* GetFileList() const { return m_list; }
    wxGrid* GetGrid() const { return m_grid; }
    int GetValidCount() const;
    int GetFileCount() const { return static_cast<int>(m_rows.size()); }
    /// Shows the messages of row `row` in the grid.
    void ShowRow(int row);

private:
    struct Row {
        CString path;
        bool valid;
        std::unique_ptr<CValidationMessageBuffer> messages;
    };

    void Fill(CDemoHost& host);
    void OnSelected(wxListEvent& event);
    void OnActivated(wxListEvent& event);

    std::vector<Row> m_rows;
    wxStaticText* m_summary;
    wxListCtrl* m_list;
    wxGrid* m_grid;
};
