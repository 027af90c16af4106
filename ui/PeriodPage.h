// CPeriodPage: the "Period Info." page, the required period beside the selected file's period.
#pragma once

#include "core/pexa/pexa.h"
#include "ui/SelectorPage.h"

/// Start and end date that the host requires ("None" when it requires none) and the start and
/// end of the selected file's calendar axis (a blank when the file has none).
class CPeriodPage : public CSelectorPage {
public:
    enum {
        IDD = 6605,
        IDC_REQUIRED_START = 1011,
        IDC_FILE_START = 1012,
        IDC_REQUIRED_END = 1013,
        IDC_FILE_END = 1014
    };

    explicit CPeriodPage(CVqFileSelectorDlg* owner = nullptr);

    /// Shows the owner's period request and the file's period (or none). Nothing happens before
    /// the page is first shown.
    void UpdatePage(VilkHeader* header);
    /// The file is still being read: the required period, "still reading…" for the file's.
    void ShowReading() override;
    /// The text shown in field `id`; empty before the page is first shown.
    wxString GetFieldText(int id) const;

protected:
    BOOL OnInitDialog() override;
};
