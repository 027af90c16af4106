// CPreviewPage: the "Preview" page of the classic dialog's sheet, a quick look at the values of
// the item the user is choosing.
#pragma once

#include "ui/SelectorPage.h"

class CItemPreviewPanel;

/// Shows the selected file's item that the "Select Item" page's current cell stands for (the
/// item of its row in check-box mode, the chosen item of its request otherwise); item 1 when the
/// sheet has no such page or its cell stands for no item. Follows the file and the cell while
/// the page is shown.
class CPreviewPage : public CSelectorPage {
public:
    enum { IDD = 6607, IDC_AREA = 1009 };

    explicit CPreviewPage(CVqFileSelectorDlg* owner = nullptr);

    /// The preview panel; null before the page is first shown.
    CItemPreviewPanel* GetPanel() const { return m_panel; }

protected:
    BOOL OnInitDialog() override;

private:
    CItemPreviewPanel* m_panel = nullptr;
};
