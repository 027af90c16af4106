// The file list of the project-aware selector dialog: a virtual report list over the dialog's
// file rows.
#pragma once

#include "ui/RowTipListCtrl.h"
#include "ui/VilkFileRows.h"

/// Why an invalid row's file was refused, in a line: its first failed message, or, when the
/// messages show no failure (the host's own check refused the file), a general text. Empty for a
/// valid row.
wxString VqRefusalReason(const CVilkFileRow& row);

/// Report list over CVilkFileRows (built by template 6759 as the subclass of list 1024). Each
/// row shows its image (mark and file icon) and the texts "Name", "Path", "Modified". The tip of
/// an invalid row is the first message that failed, so the reason shows at a glance; the tip of
/// a valid row is its full path.
class CVilkFileListCtrl : public CRowTipListCtrl {
public:
    CVilkFileListCtrl() = default;

    /// The rows to show (not owned; null for none). Call RefreshRows after the rows change.
    void SetRows(const CVilkFileRows* rows);
    /// Takes the row count from the rows and redraws.
    void RefreshRows();

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    int OnGetItemColumnImage(long item, long column) const override;
    wxString GetRowTip(long row) const override;

private:
    bool _HasRow(long item) const { return m_rows && item >= 0 && item < m_rows->GetCount(); }

    const CVilkFileRows* m_rows = nullptr;
    wxDECLARE_DYNAMIC_CLASS(CVilkFileListCtrl);
};
