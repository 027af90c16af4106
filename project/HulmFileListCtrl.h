// The list control of the project file selection dialog: a virtual report list that shows the
// rows of a CHulmFileList, so filling and sorting never copy texts into the control.
#pragma once

#include "project/HulmFileList.h"
#include "ui/RowTipListCtrl.h"
#include "ui/WxText.h"

/// Report list over a CHulmFileList (built by the dialog template as the subclass of list 1024).
class CHulmFileListCtrl : public CRowTipListCtrl {
public:
    CHulmFileListCtrl() = default;

    /// The rows to show (not owned). Call RefreshRows after the rows change. The control then
    /// also shows a row's full path as the tip of the mouse pointer, as a truncated name or
    /// folder would otherwise stay unread.
    void SetRows(const CHulmFileList* rows);
    /// Takes the row count from the rows and redraws.
    void RefreshRows();

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    int OnGetItemColumnImage(long item, long column) const override;
    wxString GetRowTip(long row) const override;

private:
    const CHulmFileList* m_rows = nullptr;
    wxDECLARE_DYNAMIC_CLASS(CHulmFileListCtrl);
};
