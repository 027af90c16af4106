// CConstrPage: the "Constraints Info." page, the messages of the last validation.
#pragma once

#include <wx/grid.h>

#include "core/ValidationMessageBuffer.h"
#include "ui/SelectorPage.h"

/// One row per message of the last validation with its check mark or cross; the columns fill the
/// grid's width and long texts wrap.
class CConstrPage : public CSelectorPage {
public:
    enum { IDD = 6606, IDC_GRID = 1020 };

    explicit CConstrPage(CVqFileSelectorDlg* owner = nullptr);

    /// Shows the buffer's messages. Nothing happens before the page is first shown or without a
    /// buffer; when first shown, the page shows the owner's current buffer.
    void ShowValidationMessages(CValidationMessageBuffer* buffer);
    /// The file is still being read: one row that says so, without a mark.
    void ShowReading() override;
    /// The message grid; null before the page is first shown.
    wxGrid* GetGrid() const { return m_grid; }

protected:
    BOOL OnInitDialog() override;

private:
    wxGrid* m_grid = nullptr;
};
