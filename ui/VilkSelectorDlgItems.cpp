// CVilkSelectorDlg, the items and the result: the item area in its three modes, the live
// validation of the item choice, and confirmation.
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdlib>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/VqRqVilkItem.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/SetupGridCtrl.h"
#include "ui/UiResources.h"
#include "ui/VilkFileListCtrl.h"
#include "ui/VilkSelectorDlg.h"
#include "ui/WxText.h"

namespace {

constexpr int kHeaderCol = 0;
constexpr int kChoiceCol = 1;
/// Width of the first column of the item list (check box, or the item number).
constexpr int kFirstColumn = 30;

enum { ITEM_COLUMN_FIRST, ITEM_COLUMN_NAME, ITEM_COLUMN_TYPE, ITEM_COLUMN_MIN, ITEM_COLUMN_MAX };

wxString DialogText(const char* key, const char* english) {
    return VqUiDialogText(CVilkSelectorDlg::IDD, key, english);
}

/// Inserts a row of the item list showing `item`, with `first` in its first column.
void InsertItemRow(wxListCtrl* list, long index, const wxString& first, const CVilkFileItem& item) {
    const long row = list->InsertItem(index, first);
    list->SetItem(row, ITEM_COLUMN_NAME, VqToWxText(item.name));
    list->SetItem(row, ITEM_COLUMN_TYPE, VqToWxText(item.type));
    if (item.hasRange) {
        list->SetItem(row, ITEM_COLUMN_MIN, wxString::Format("%f", item.minimum));
        list->SetItem(row, ITEM_COLUMN_MAX, wxString::Format("%f", item.maximum));
    }
}

}  // namespace

void CVilkSelectorDlg::_SetUpItemArea() {
    if (m_nItemMode == MODE_GRID) {
        m_itemList->Hide();
        m_itemGrid->Show();
        VqApplyUserGridFont(m_itemGrid);
        m_itemGrid->SetUp(2);
        m_itemGrid->SetColLabelValue(kHeaderCol, DialogText("@Name", "Name"));
        m_itemGrid->SetColLabelValue(kChoiceCol, VqUiLoadString(IDS_ITEM));
        const int width = (m_itemGrid->GetSize().x - kFirstColumn) / 2 - 10;
        m_itemGrid->SetColSize(kHeaderCol, width);
        m_itemGrid->SetColSize(kChoiceCol, width);
        m_itemGrid->ResetRows(0);  // a row per request once a file is chosen
        m_itemGrid->SetNotifyTarget(this);
        return;
    }
    m_itemGrid->Hide();
    m_itemList->Show();
    const bool checks = m_nItemMode == MODE_CHECK_LIST;
    if (checks) m_itemList->EnableCheckBoxes(true);
    if (checks) m_firstColumnTitle = DialogText("@Use", "Use");
    m_itemList->InsertColumn(ITEM_COLUMN_FIRST, m_firstColumnTitle);
    m_itemList->InsertColumn(ITEM_COLUMN_NAME, DialogText("@Name", "Name"));
    m_itemList->InsertColumn(ITEM_COLUMN_TYPE, DialogText("@Type", "Type"));
    m_itemList->InsertColumn(ITEM_COLUMN_MIN, DialogText("@Minimum", "Minimum"));
    m_itemList->InsertColumn(ITEM_COLUMN_MAX, DialogText("@Maximum", "Maximum"));
    _SetItemColumnWidths();
    // The ticks are validated when the list loses the focus. (The list draws its rows in a
    // child window, which is the one that has the focus.)
    m_itemList->Bind(wxEVT_KILL_FOCUS, &CVilkSelectorDlg::OnItemListKillFocus, this);
    for (wxWindow* child : m_itemList->GetChildren())
        child->Bind(wxEVT_KILL_FOCUS, &CVilkSelectorDlg::OnItemListKillFocus, this);
}

void CVilkSelectorDlg::_SetItemColumnWidths() {
    if (!m_bInitialized) return;
    if (m_nItemMode == MODE_GRID) {
        // The entries' column takes the room the descriptions leave, and never less than its
        // entries need (then the grid scrolls).
        const int rest = m_itemGrid->GetClientSize().x - m_itemGrid->GetColSize(kHeaderCol);
        m_itemGrid->SetColSize(
            kChoiceCol, std::max({(m_itemGrid->GetSize().x - kFirstColumn) / 2 - 10, rest,
                                  m_choiceColumnFit, m_itemGrid->GetColMinimalAcceptableWidth()}));
        m_itemGrid->ForceRefresh();
        return;
    }
    // The first column holds the check box or the item number, and its whole heading.
    const int first = std::max(kFirstColumn, m_itemList->GetTextExtent(m_firstColumnTitle).x + 16);
    const int other = (m_itemList->GetSize().x - first) / 4 - 1;
    m_itemList->SetColumnWidth(ITEM_COLUMN_FIRST, first);
    for (int column = ITEM_COLUMN_NAME; column <= ITEM_COLUMN_MAX; ++column)
        m_itemList->SetColumnWidth(column, other);
}

void CVilkSelectorDlg::_ClearItemArea() {
    if (m_itemList) m_itemList->DeleteAllItems();
    if (m_itemGrid && m_itemGrid->GetNumberRows() > 0) m_itemGrid->ResetRows(0);
    m_strShownPath.Empty();
}

void CVilkSelectorDlg::_OnFileSelected(int row) {
    CVqComponentResourceScope scope;
    _ClearItemArea();
    if (row < 0 || row >= m_rows.GetCount()) return;
    const CVilkFileRow& file = m_rows.GetRow(row);
    m_status->SetLabel(VqRefusalReason(file));
    // A refused file shows no items and cannot be confirmed; the chosen file stays. The verdict
    // decides, not only the messages: the host's own check may refuse a file without a message.
    if (!file.valid || !file.items || (file.buffer && VqHasFailedMessage(*file.buffer))) {
        m_ok->Disable();
        return;
    }
    m_strCurPath = file.path;
    int filled = 0;
    if (m_nItemMode == MODE_CHECK_LIST)
        filled = _FillCheckItemList(*file.items);
    else if (m_nItemMode == MODE_PLAIN_LIST)
        filled = _FillPlainItemList(*file.items);
    else
        filled = _FillItemGrid(*file.items);
    if (filled) m_strShownPath = file.path;
    m_ok->Enable(filled != 0);
}

int CVilkSelectorDlg::_FillCheckItemList(const CVilkFileItems& items) {
    m_itemList->DeleteAllItems();
    // Every row is an item the first request accepts, and carries that item's number: a ticked
    // row yields the number of the item it shows, and a preselected number ticks its item's row.
    const std::vector<UINT> none;
    const std::vector<UINT>& accepted = items.choices.empty() ? none : items.choices.front();
    const CUIntArray* preselected = m_pSelector->GetSelectedItems();
    long index = 0;
    for (const UINT number : accepted) {
        const CVilkFileItem* item = items.Find(number);
        if (!item) continue;
        InsertItemRow(m_itemList, index, wxString(), *item);
        m_itemList->SetItemData(index, long(number));
        for (int i = 0; i < preselected->GetSize(); ++i)
            if (preselected->GetAt(i) == number) m_itemList->CheckItem(index, true);
        ++index;
    }
    return 1;
}

int CVilkSelectorDlg::_FillPlainItemList(const CVilkFileItems& items) {
    m_itemList->DeleteAllItems();
    long index = 0;
    for (const CVilkFileItem& item : items.items)
        InsertItemRow(m_itemList, index++, wxString::Format("%u", item.number), item);
    return 1;
}

int CVilkSelectorDlg::_FillItemGrid(const CVilkFileItems& items) {
    CObList* requests = m_pSelector->GetRqVilkItemList();
    const int n = requests->GetCount();
    wxGridUpdateLocker lock(m_itemGrid);
    m_itemGrid->ResetRows(n);
    int r = 0;
    for (POSITION pos = requests->GetHeadPosition(); pos; ++r) {
        auto* request = static_cast<CVqRqVilkItem*>(requests->GetNext(pos));
        m_itemGrid->SetRowHeader(r, VqToWxText(request->GetSelectionDescr()));
    }
    // Column 0 fits the descriptions, and so does column 1 its entries, at least the default
    // column width each.
    auto fit = [this](int col) {
        m_itemGrid->AutoSizeColumn(col, false);
        m_itemGrid->SetColSize(
            col, std::max(m_itemGrid->GetColSize(col) + 15, m_itemGrid->GetDefaultColSize()));
    };
    fit(kHeaderCol);
    m_itemNumberLists = items.choices;
    m_itemNumberLists.resize(size_t(n));
    for (r = 0; r < n; ++r) {
        const std::vector<UINT>& numbers = m_itemNumberLists[size_t(r)];
        if (numbers.empty()) {
            m_itemGrid->SetNoValidItemsCell(r, kChoiceCol);
            continue;
        }
        wxArrayString names;
        for (const UINT number : numbers) {
            const CVilkFileItem* item = items.Find(number);
            names.Add(number == CVqRqVilkItem::kDontUseItem ? VqUiLoadString(IDS_DON_T_USE)
                      : item                                ? VqToWxText(item->name)
                                                            : wxString());
        }
        m_itemGrid->SetChoiceCell(r, kChoiceCol, names, 0);
    }
    _SetGridPreselection(items);
    fit(kChoiceCol);
    m_choiceColumnFit = m_itemGrid->GetColSize(kChoiceCol);
    _SetItemColumnWidths();
    m_itemGrid->AutoSizeRows(false);
    m_itemGrid->PlaceCursorOnFirstChoice();
    return 1;
}

int CVilkSelectorDlg::_SetGridPreselection(const CVilkFileItems& items) {
    const CUIntArray* preselected = m_pSelector->GetSelectedItems();
    const int n = int(m_itemNumberLists.size());
    if (preselected->GetSize() != n) {
        // The preselection is the host's and the same for every file: it is reported once per
        // dialog, not again for every file the user clicks.
        if (!preselected->IsEmpty() && !m_preselectionReported) {
            m_preselectionReported = true;
            wxMessageBox(VqUiLoadString(IDS_THE_NUMBER_OF_PRESELECTED_ITEMS_IS_6685),
                         VqUiLoadString(IDS_COMPONENT_NAME), wxOK | wxICON_INFORMATION, this);
        }
        return 1;
    }
    for (int k = 0; k < n; ++k) {
        UINT v = preselected->GetAt(k);
        if (v < 1 || v > UINT(items.count)) v = 1;
        const int p = items.IndexOfChoice(k, v);
        if (m_itemGrid->IsChoiceCell(k, kChoiceCol))
            m_itemGrid->SetChoiceIndex(k, kChoiceCol, p == -1 ? 0 : p - 1);
    }
    return 1;
}

int CVilkSelectorDlg::_GetGridSelection(CUIntArray& selection) const {
    const int n = int(m_itemNumberLists.size());
    selection.SetSize(n);
    for (int k = 0; k < n; ++k) {
        const std::vector<UINT>& numbers = m_itemNumberLists[size_t(k)];
        // A request without any matching item has no number to give.
        UINT number = 0;
        if (numbers.size() == 1) {
            number = numbers.front();
        } else if (k < m_itemGrid->GetNumberRows()) {
            const int index = std::atoi(m_itemGrid->GetCellValue(k, kChoiceCol).utf8_str());
            if (index >= 0 && size_t(index) < numbers.size()) number = numbers[size_t(index)];
        }
        selection.SetAt(k, number);
    }
    return 1;
}

void CVilkSelectorDlg::_GetCheckedItems(CUIntArray& selection) const {
    selection.RemoveAll();
    for (long row = 0; row < m_itemList->GetItemCount(); ++row)
        if (m_itemList->IsItemChecked(row)) selection.Add(UINT(m_itemList->GetItemData(row)));
}

// The choice is judged by the selector on the file as it is now: opened again, validated with
// the chosen item numbers (the selector's check and then the host's own), closed. The file must
// open and close cleanly for a verdict.
CVilkSelectorDlg::Verdict CVilkSelectorDlg::_ValidateChoice(CUIntArray& choice, CString& message) {
    message.Empty();
    VilkHeader* header = nullptr;
    pexaFile* file = nullptr;
    if (vilkFileRead(m_strShownPath.GetString(), &header, &file) != 0 || !header) {
        if (file) vilkFileClose(header, &file);
        if (header) vilkHeaderDestroy(&header);
        return Verdict::NotOpened;
    }
    if (m_pSelector->m_bPlugin) vilkEnablePlugin(header, file);
    const bool valid = m_pSelector->IsVilkFileValid(file, header, message, &choice) &&
                       m_pSelector->OnValidate(m_strShownPath, header, file, nullptr);
    const int closed = vilkFileClose(header, &file);
    const int destroyed = vilkHeaderDestroy(&header);
    if (closed != 0 || destroyed != 0) return Verdict::NotClosed;
    return valid ? Verdict::Valid : Verdict::Invalid;
}

void CVilkSelectorDlg::_ShowMessage(const CString& message) {
    wxMessageBox(VqToWxText(message), GetTitle(), wxOK | wxICON_WARNING, this);
}

void CVilkSelectorDlg::OnGridChoiceChanged(wxGrid*, int, int) {
    OnGridEndEditing();
}

void CVilkSelectorDlg::OnGridEndEditing() {
    CVqComponentResourceScope scope;
    if (m_nItemMode != MODE_GRID || m_itemGrid->GetNumberRows() == 0 || m_strShownPath.IsEmpty())
        return;
    CUIntArray choice;
    _GetGridSelection(choice);
    CString message;
    const Verdict verdict = _ValidateChoice(choice, message);
    if (verdict == Verdict::NotOpened) {
        m_ok->Disable();
        return;
    }
    if (verdict == Verdict::NotClosed) return;
    if (verdict == Verdict::Valid)
        m_pSelector->SetSelectedItems(choice);
    else
        _ShowMessage(message);
    m_ok->Enable(verdict == Verdict::Valid);
}

void CVilkSelectorDlg::OnItemListKillFocus(wxFocusEvent& event) {
    event.Skip();
    if (m_nItemMode != MODE_CHECK_LIST) return;
    // The focus going to OK (which validates the same choice) or to Cancel (which drops it)
    // needs no verdict of its own; a message box there would stand in the way of the click.
    wxWindow* next = event.GetWindow();
    if (next && (next->GetId() == IDC_OK || next->GetId() == IDC_CANCEL)) return;
    // Focus moving inside the list (its rows and its header are windows of their own) is no
    // loss; one verdict answers the control and its row window losing the focus together.
    if (next && (next == m_itemList || m_itemList->IsDescendant(next))) return;
    if (m_focusCheckPending) return;
    m_focusCheckPending = true;
    // The verdict may show a message box, which must not open inside the change of focus.
    CallAfter([this] {
        m_focusCheckPending = false;
        if (!IsModal() && !IsShown()) return;
        if (m_strShownPath.IsEmpty()) return;
        CVqComponentResourceScope scope;
        CUIntArray choice;
        _GetCheckedItems(choice);
        CString message;
        const Verdict verdict = _ValidateChoice(choice, message);
        if (verdict == Verdict::Valid)
            m_pSelector->SetSelectedItems(choice);
        else if (verdict == Verdict::Invalid)
            _ShowMessage(message);
    });
}

void CVilkSelectorDlg::OnBnClickedOk(wxCommandEvent&) {
    CVqComponentResourceScope scope;
    if (!m_ok->IsEnabled() || m_strShownPath.IsEmpty()) return;
    // The file confirmed is the one whose items the area shows, which is the selected row's.
    m_strCurPath = m_strShownPath;
    CUIntArray choice;
    if (m_nItemMode == MODE_CHECK_LIST)
        _GetCheckedItems(choice);
    else if (m_nItemMode == MODE_GRID)
        _GetGridSelection(choice);
    CString message;
    const Verdict verdict = _ValidateChoice(choice, message);
    if (verdict == Verdict::NotOpened) {
        // The file has gone since it was listed: the host would get a path it cannot open.
        m_pSelector->IsVilkFileValid(nullptr, nullptr, message, nullptr);
        _ShowMessage(message);
        return;
    }
    if (verdict == Verdict::NotClosed) return;
    if (m_nItemMode != MODE_PLAIN_LIST) {
        if (verdict != Verdict::Valid) {
            _ShowMessage(message);
            return;
        }
        m_pSelector->SetSelectedItems(choice);
    }
    _EndDialog(wxID_OK);
}
