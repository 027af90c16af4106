// CSelectItemPage: choices per request, or check boxes for a request of any number of items.
#include "ui/SelectItemPage.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include <algorithm>

#include "core/ItemEntryText.h"
#include "core/RequestLabel.h"
#include "core/StringIds.h"
#include "core/VqRqVilkItem.h"
#include "selector/SelectorAccess.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/GridSupport.h"
#include "ui/SelectorTexts.h"
#include "ui/UiResources.h"

namespace {

// Column 0 holds each row's description and column 1 its choice; OnInitDialog sets the grid up
// with exactly these two columns.
constexpr int kHeaderCol = 0;
constexpr int kChoiceCol = 1;

// The CString's bytes are read as UTF-8.
wxString FromCString(const CString& text) {
    return wxString::FromUTF8(text.GetString());
}

// An empty name comes back when vilkGetItemInfo returns nonzero or gives no name, so a check-box
// row may have a blank header.
wxString ItemName(VilkHeader* header, int itemNo) {
    const char* name = nullptr;
    if (vilkGetItemInfo(vilkItemD(header, itemNo), nullptr, nullptr, &name, nullptr, nullptr,
                        nullptr) != 0 ||
        !name)
        return wxString();
    return wxString::FromUTF8(name);
}

}  // namespace

CSelectItemPage::CSelectItemPage(CVqFileSelectorDlg* owner) : CSelectorPage(owner, IDD) {}

// Every path returns TRUE, including a missing grid control; m_grid then stays null and the other
// methods do nothing.
BOOL CSelectItemPage::OnInitDialog() {
    m_grid = wxDynamicCast(GetControl(IDC_GRID), CCheckBoxGrid);
    if (!m_grid) return TRUE;
    // Without an owner there are no requests, and combo-box mode stays in force.
    CObList* requests = m_pOwner ? CVqSelectorAccess(*m_pOwner).GetRqVilkItemList() : nullptr;
    if (requests && !requests->IsEmpty())
        m_bCheckBoxMode = static_cast<CVqRqVilkItem*>(requests->GetHead())->IsAnyNoOfItem();

    VqApplyUserGridFont(m_grid);
    m_grid->SetUp(2);
    m_grid->SetColLabelValue(kHeaderCol, wxString());
    m_grid->SetColLabelValue(kChoiceCol, VqUiLoadString(IDS_ITEM));
    // wxDefaultSize clears the grid's minimum so that its sizer can shrink it along with the page.
    m_grid->SetMinSize(wxSize(-1, -1));
    // OnGridSize re-runs LayoutGrid when the grid's width changes.
    m_grid->Bind(wxEVT_SIZE, &CSelectItemPage::OnGridSize, this);
    // A line under the file type, in the column of the texts, for the reason of a file that
    // cannot be read.
    if (wxWindow* type = GetControl(IDC_FILE_TYPE)) {
        // The extra line exists only when the file-type label sits in a sizer. It goes at that
        // sizer's end after a zero spacer and stays hidden until ShowReadProblem gets a text.
        // Without a sizer, m_readProblem stays null and no reason is ever shown.
        if (wxSizer* rows = type->GetContainingSizer()) {
            m_readProblem = new wxStaticText(type->GetParent(), wxID_ANY, wxString());
            rows->AddSpacer(0);
            rows->Add(m_readProblem, wxSizerFlags().Expand());
            rows->Hide(m_readProblem);
        }
    }

    // In check-box mode the grid reports clicks to this page. In combo-box mode each request gets
    // an empty numbers list, so GetSelectedItemNumbers yields one 0 per request before any file
    // fills the grid.
    if (m_bCheckBoxMode) {
        m_grid->SetNotifyTarget(this);
    } else if (requests) {
        m_numbersLists.assign(size_t(requests->GetCount()), CUIntArray());
    }
    // A file already read fills the grid. A file still being read gets the placeholder rows.
    // Otherwise the grid stays empty.
    if (m_pOwner && m_pOwner->GetVilkFile())
        UpdatePage(m_pOwner->GetVilkFile());
    else if (IsOwnerReading())
        ShowReading();
    LayoutGrid();
    return TRUE;
}

// RestoreSelection needs the rows and m_numbersLists built by the fill, so it must follow it.
// LayoutGrid comes last because row heights depend on the new descriptions. A null header means
// the file is no Vilk file.
void CSelectItemPage::UpdatePage(VilkHeader* header) {
    if (!IsInitialised() || !m_grid) return;
    if (m_bCheckBoxMode)
        FillCheckBoxGrid(header);
    else
        FillComboBoxGrid(header);
    RestoreSelection(header);
    m_grid->PlaceCursorOnFirstChoice();
    if (header) {
        SetControlText(IDC_TITLE, wxString::FromUTF8(vilkGetFileTitle(header)));
        SetControlText(IDC_FILE_TYPE, FromCString(GetFileTypeText(vilkGetFileType(header))));
    } else {
        SetControlText(IDC_TITLE, " ");
        SetControlText(IDC_FILE_TYPE, VqUiLoadString(IDS_NOT_A_VILK_FILE));
    }
    // Under "NOT A VILK FILE", why the file cannot be read.
    ShowReadProblem(header || !m_pOwner ? CString()
                                        : CVqSelectorAccess(*m_pOwner).GetFileReadProblem());
    // A null header with an owner shows the owner's read problem; a real file hides the line.
    LayoutGrid();
}

// The locker's scope closes before the texts change, so the grid is redrawn once.
void CSelectItemPage::ShowReading() {
    if (!IsInitialised() || !m_grid) return;
    CObList* requests = m_pOwner ? CVqSelectorAccess(*m_pOwner).GetRqVilkItemList() : nullptr;
    {
        wxGridUpdateLocker lock(m_grid);
        if (m_bCheckBoxMode || !requests) {
            m_grid->ResetRows(0);
        } else {
            // The numbers lists are emptied along with the rows, so an earlier file's numbers
            // cannot be returned while this one is read.
            m_grid->ResetRows(requests->GetCount());
            m_numbersLists.assign(size_t(requests->GetCount()), CUIntArray());
            int r = 0;
            for (POSITION pos = requests->GetHeadPosition(); pos; ++r) {
                auto* request = static_cast<CVqRqVilkItem*>(requests->GetNext(pos));
                m_grid->SetRowHeader(r, FromCString(VqRequestLabel(*request)));
            }
        }
    }
    SetControlText(IDC_TITLE, " ");
    SetControlText(IDC_FILE_TYPE, ReadingText());
    ShowReadProblem(CString());
    LayoutGrid();
}

// A nonempty problem is formatted into the IDS_NOT_A_READABLE_VILK_FILE text and shown. Layout
// re-flows the page because the line's visibility changes its height.
void CSelectItemPage::ShowReadProblem(const CString& problem) {
    if (!m_readProblem) return;
    m_readProblem->SetLabelText(
        problem.IsEmpty()
            ? wxString()
            : wxString::Format(VqUiLoadString(IDS_NOT_A_READABLE_VILK_FILE), FromCString(problem)));
    if (wxSizer* rows = m_readProblem->GetContainingSizer()) {
        rows->Show(m_readProblem, !problem.IsEmpty());
        Layout();
    }
}

// Row r belongs to request r. m_numbersLists[r] keeps that request's item numbers in entry order,
// so choice index k stands for numbers[k]. For example, numbers {kDontUseItem, 4, 7} give "Don't
// use" plus the texts of items 4 and 7, with entry 0 selected.
void CSelectItemPage::FillComboBoxGrid(VilkHeader* header) {
    CObList* requests = m_pOwner ? CVqSelectorAccess(*m_pOwner).GetRqVilkItemList() : nullptr;
    const int n = requests ? requests->GetCount() : 0;
    wxGridUpdateLocker lock(m_grid);
    m_grid->ResetRows(n);
    m_numbersLists.resize(size_t(n));
    int r = 0;
    for (POSITION pos = requests ? requests->GetHeadPosition() : nullptr; pos; ++r) {
        auto* request = static_cast<CVqRqVilkItem*>(requests->GetNext(pos));
        m_grid->SetRowHeader(r, FromCString(VqRequestLabel(*request)));
        CUIntArray& numbers = m_numbersLists[size_t(r)];
        request->GetVilkItemsNumbers(header, &numbers);
        // A mandatory request with no valid item in the file gets the red "No valid items" cell
        // instead of a list.
        if (request->IsItemRequestOptional() || request->GetNoOfValidItemInVilk(header) > 0) {
            // Each entry names the item's number, unit and value range beside its name.
            wxArrayString entries;
            for (int k = 0; k < numbers.GetSize(); ++k)
                entries.Add(numbers[k] == CVqRqVilkItem::kDontUseItem
                                ? VqUiLoadString(IDS_DON_T_USE)
                                : FromCString(VqItemEntryText(header, int(numbers[k]))));
            m_grid->SetChoiceCell(r, kChoiceCol, entries, 0);
        } else {
            m_grid->SetNoValidItemsCell(r, kChoiceCol);
        }
    }
}

// Only the first request is shown, its description as the column label. Each row stores its item
// number as cell data so that ticks map back to items.
void CSelectItemPage::FillCheckBoxGrid(VilkHeader* header) {
    CObList* requests = m_pOwner ? CVqSelectorAccess(*m_pOwner).GetRqVilkItemList() : nullptr;
    if (!requests || requests->IsEmpty()) return;
    auto* first = static_cast<CVqRqVilkItem*>(requests->GetHead());
    wxGridUpdateLocker lock(m_grid);
    m_grid->SetColLabelValue(kChoiceCol, FromCString(VqRequestLabel(*first)));
    // The matching items in file order, read in one pass ("Don't use" is no item to tick).
    CUIntArray numbers;
    first->GetVilkItemsNumbers(header, &numbers);
    std::vector<UINT> items;
    for (int i = 0; i < numbers.GetSize(); ++i)
        if (numbers[i] != CVqRqVilkItem::kDontUseItem) items.push_back(numbers[i]);

    // With no matching item, one row with a blank header and the red cell is shown.
    if (items.empty()) {
        m_grid->ResetRows(1);
        m_grid->SetRowHeader(0, " ");
        m_grid->SetNoValidItemsCell(0, kChoiceCol);
        return;
    }
    m_grid->ResetRows(int(items.size()));
    for (size_t k = 0; k < items.size(); ++k) {
        const int row = int(k);
        m_grid->SetRowHeader(row, ItemName(header, int(items[k])));
        m_grid->SetCheckBoxCell(row, kChoiceCol, false);
        m_grid->SetCellItemData(row, kChoiceCol, items[k]);
    }
}

// In check-box mode each preselected number ticks the first row holding it. Numbers without a row
// are ignored, and earlier ticks are not cleared.
void CSelectItemPage::RestoreSelection(VilkHeader* header) {
    if (!m_grid || !m_pOwner) return;
    const CUIntArray* preselected = m_pOwner->GetSelectedItems();
    if (!preselected) return;
    if (m_bCheckBoxMode) {
        for (int i = 0; i < preselected->GetSize(); ++i) {
            for (int row = 0; row < m_grid->GetNumberRows(); ++row) {
                if (!m_grid->IsCheckBoxCell(row, kChoiceCol) ||
                    m_grid->GetCellItemData(row, kChoiceCol) != (*preselected)[i])
                    continue;
                m_grid->SetCellValue(row, kChoiceCol, "1");
                break;
            }
        }
        return;
    }
    CObList* requests = CVqSelectorAccess(*m_pOwner).GetRqVilkItemList();
    // The preselection matches requests by position. The index p from GetIndexOfValidItems is
    // applied as p - 1, so p = 1 selects entry 0. A p of -1, or a row without a list, keeps the
    // current choice. An empty preselection is ignored without a message.
    if (preselected->GetSize() == requests->GetCount()) {
        int i = 0;
        for (POSITION pos = requests->GetHeadPosition(); pos; ++i) {
            auto* request = static_cast<CVqRqVilkItem*>(requests->GetNext(pos));
            const int p = request->GetIndexOfValidItems(header, int((*preselected)[i]));
            if (p != -1 && m_grid->IsChoiceCell(i, kChoiceCol))
                m_grid->SetChoiceIndex(i, kChoiceCol, p - 1);
        }
    } else if (preselected->GetSize() != 0) {
        wxMessageBox(VqUiLoadString(IDS_THE_NUMBER_OF_PRESELECTED_ITEMS_IS_6685),
                     VqUiLoadString(IDS_COMPONENT_NAME), wxOK | wxICON_INFORMATION,
                     wxGetTopLevelParent(this));
    }
}

// For example, a list {kDontUseItem, 4, 7} with cell value "2" gives 7. A one-entry list gives its
// number whatever the cell holds. An empty list, as while reading, gives 0.
int CSelectItemPage::GetSelectedItemNumbers(CUIntArray* items) {
    if (!items || !m_grid) return 1;
    if (m_bCheckBoxMode) {
        items->RemoveAll();
        for (int row = 0; row < m_grid->GetNumberRows(); ++row)
            if (m_grid->IsCheckBoxCell(row, kChoiceCol) && m_grid->IsCellTicked(row, kChoiceCol))
                items->Add(m_grid->GetCellItemData(row, kChoiceCol));
    } else {
        const int n = int(m_numbersLists.size());
        items->SetSize(n);
        for (int i = 0; i < n; ++i) {
            const CUIntArray& list = m_numbersLists[size_t(i)];
            const int k = i < m_grid->GetNumberRows() ? m_grid->GetCellInt(i, kChoiceCol) : 0;
            UINT number = 0;  // a request without any matching item has no number to give
            if (list.GetSize() == 1)
                number = list[0];
            else if (k >= 0 && k < list.GetSize())
                number = list[k];
            items->SetAt(i, number);
        }
    }
    // This runs after every query, so a pending width change is applied here as well.
    LayoutGrid();
    return 1;
}

// The same index-to-number mapping as GetSelectedItemNumbers, but kDontUseItem is reported as 0.
int CSelectItemPage::GetCurrentItemNumber() const {
    if (!m_grid) return 0;
    const int row = m_grid->GetGridCursorRow();
    if (row < 0 || row >= m_grid->GetNumberRows()) return 0;
    if (m_bCheckBoxMode)
        return m_grid->IsCheckBoxCell(row, kChoiceCol)
                   ? static_cast<int>(m_grid->GetCellItemData(row, kChoiceCol))
                   : 0;
    if (size_t(row) >= m_numbersLists.size() || !m_grid->IsChoiceCell(row, kChoiceCol)) return 0;
    const CUIntArray& list = m_numbersLists[size_t(row)];
    const int k = m_grid->GetCellInt(row, kChoiceCol);
    const UINT number = list.GetSize() == 1 ? list[0] : k >= 0 && k < list.GetSize() ? list[k] : 0;
    return number == CVqRqVilkItem::kDontUseItem ? 0 : static_cast<int>(number);
}

// For example, w = 500 gives 200 pixels for descriptions and max(280, minimal width) for choices.
// Rows are sized after the column widths because wrapped descriptions get taller in narrower
// columns.
void CSelectItemPage::LayoutGrid() {
    if (!m_grid) return;
    const int w = m_grid->GetClientSize().x;
    const int header = int(w / 5.0 * 2.0);
    wxGridUpdateLocker lock(m_grid);
    m_grid->SetColSize(kHeaderCol, header);
    m_grid->SetColSize(kChoiceCol,
                       std::max(w - header - 20, m_grid->GetColMinimalAcceptableWidth()));
    m_grid->SetColLabelSize(wxGRID_AUTOSIZE);
    m_grid->AutoSizeRows(false);
    // OnGridSize compares against this recorded width to skip repeated layouts.
    m_layoutWidth = w;
}

// Skip lets the grid's own size handling run first.
void CSelectItemPage::OnGridSize(wxSizeEvent& event) {
    event.Skip();
    // The widths follow the grid when the sheet is resized; the grid's own size events without
    // a new width change nothing.
    if (m_grid && m_grid->GetClientSize().x != m_layoutWidth) LayoutGrid();
}

// The grid calls this only in check-box mode, where OnInitDialog made the page its notify target.
void CSelectItemPage::OnGridChoiceChanged(wxGrid*, int, int) {
    if (m_pOwner) m_pOwner->OnItemSelected();
}
