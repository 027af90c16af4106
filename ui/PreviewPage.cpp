// CPreviewPage: the preview panel on a page, following the selected file and the current cell.
#include "ui/PreviewPage.h"

#include <wx/sizer.h>

#include "selector/SelectorAccess.h"
#include "selector/SelectorWindow.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/ItemPreviewPanel.h"
#include "ui/PreviewRequestMarks.h"
#include "ui/SelectItemPage.h"
#include "ui/SelectorSheet.h"

CPreviewPage::CPreviewPage(CVqFileSelectorDlg* owner) : CSelectorPage(owner, IDD) {}

BOOL CPreviewPage::OnInitDialog() {
    wxWindow* area = GetControl(IDC_AREA);
    if (!area) return TRUE;
    m_panel = new CItemPreviewPanel(area);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel, 1, wxEXPAND);
    area->SetSizer(sizer);
    // The area has its size already: no size event lays the panel out.
    area->Layout();
    CVqFileSelectorDlg* owner = m_pOwner;
    auto* sheet = wxDynamicCast(GetParent(), CSelectorSheet);
    CItemPreviewPanel* panel = m_panel;
    m_panel->SetChoiceSource([owner, sheet, panel]() {
        VqPreviewChoice choice;
        if (owner && CVqSelectorAccess(*owner).IsFileBeingRead()) {
            choice.reading = true;
            return choice;
        }
        if (!owner || !owner->GetVilkFile() || !CVqSelectorAccess(*owner).GetSelectorWindow())
            return choice;
        choice.path = wxString::FromUTF8(
            CVqSelectorAccess(*owner).GetSelectorWindow()->GetFilePath().GetString());
        choice.item = 1;
        for (size_t i = 0; sheet && i < sheet->GetSelectorPageCount(); ++i) {
            auto* select = dynamic_cast<CSelectItemPage*>(sheet->GetSelectorPage(i));
            if (!select) continue;
            const int item = select->GetCurrentItemNumber();
            if (item > 0) choice.item = item;
        }
        // The range of the request that applies to the shown item, and the requested period.
        const VqPreviewMarks marks =
            VqPreviewMarksOf(*owner, vilkItemD(owner->GetVilkFile(), choice.item));
        panel->SetMarks(marks.range, marks.period);
        return choice;
    });
    return TRUE;
}
