// CHulmSelectorAccess: the project file dialog's list and rows, for the component's tests and
// benchmarks. Not installed: hosts see only CHulmSelectorDlg.
#pragma once

#include <wx/srchctrl.h>

#include "project/HulmFileList.h"
#include "project/HulmSelectorDlg.h"
#include "project/ProjectFileListCtrl.h"
#include "project/ProjectFolderWatch.h"

/// A view of one project file dialog's insides.
class CHulmSelectorAccess {
public:
    explicit CHulmSelectorAccess(CHulmSelectorDlg& dialog) : m_dialog(dialog) {}

    /// Builds the window from its template and fills the list (what DoModal does before it
    /// shows the dialog). False when the template is missing or the window exists already.
    bool Create() const { return m_dialog.Create(); }
    /// The controls; null before Create.
    CProjectFileListCtrl* GetFileList() const;
    wxSearchCtrl* GetFilterBox() const;
    /// The rows behind the list.
    const CHulmFileList& GetRows() const;
    /// The watch over the listed files' folders; null before the list was first filled.
    CProjectFolderWatch* GetFolderWatch() const;
    /// True while the list is still being filled.
    bool IsFilling() const;
    /// The row of the chosen file in the list, -1 for none.
    int GetCurrentRow() const { return m_dialog.m_nCurItem; }

private:
    CHulmSelectorDlg& m_dialog;
};
