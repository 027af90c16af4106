// CVilkSelectorPreview: the preview panel beside the item area, following its current row, and
// the items of a refused file to look at.
#include "project/VilkSelectorPreview.h"

#include <algorithm>

#include "core/ComponentResources.h"
#include "core/VqRqVilkItem.h"
#include "libs/quarb/QuarbRegistry.h"
#include "project/VilkItemView.h"
#include "selector/SelectorAccess.h"
#include "ui/PreviewRequestMarks.h"
#include "ui/UiResources.h"
#include "ui/WxText.h"

namespace {

/// The gap between the item choice and the panel, and the pane's share of the item area's place
/// at the template's size: the item area keeps room for a request and its chosen entry whole.
constexpr int kGap = 6;
constexpr double kPaneShare = 0.34;
/// Where the pane's width is remembered: beside the dialog's size.
const char kSettingsSection[] = "VqVilkSelection";
const char kPaneWidthEntry[] = "PreviewCX";
/// The narrowest either side of the splitter gets, in DIPs.
constexpr int kSmallestPane = 60;
/// The template whose language entries hold the pane's texts.
constexpr UINT kTextsTemplate = 6759;

// The item that the item area's current row stands for; 0 for none.
int CurrentItem(const CVilkSelectorModel& model, const CVilkItemView& view) {
    int row = view.GetCurrentRow();
    if (model.GetItemMode() == VqItemMode::Grid) {
        const auto& choices = model.GetChoices();
        if (row < 0 && !choices.empty()) row = 0;
        if (row < 0 || size_t(row) >= choices.size()) return 0;
        const CVilkRequestChoice& choice = choices[size_t(row)];
        const size_t k = size_t(std::max(choice.chosen, 0));
        if (choice.NoValidItems() || k >= choice.numbers.size()) return 0;
        if (k < choice.dontUse.size() && choice.dontUse[k]) return 0;
        return int(choice.numbers[k]);
    }
    const auto& rows = model.GetItemRows();
    if (row < 0 && !rows.empty()) row = 0;
    if (row < 0 || size_t(row) >= rows.size()) return 0;
    return int(rows[size_t(row)].number);
}

}  // namespace

CVilkSelectorPreview::CVilkSelectorPreview(wxWindow* dialog, CVilkItemView* itemView,
                                           CVilkSelectorModel* model)
    : m_dialog(dialog), m_itemView(itemView), m_model(model) {
    m_area = itemView->GetRect();
    m_templateClient = dialog->GetClientSize();
    // The splitter takes the item area's place and its place in the Tab order; the item area
    // becomes its left side.
    wxWindow* before = itemView->GetPrevSibling();
    m_splitter = new wxSplitterWindow(dialog, IDC_SPLITTER, m_area.GetPosition(), m_area.GetSize(),
                                      wxSP_LIVE_UPDATE | wxSP_NOBORDER);
    if (before) m_splitter->MoveAfterInTabOrder(before);
    itemView->Reparent(m_splitter);
    // Created at the template's size, the item area has that as its smallest size, which the
    // splitter would keep it at: the splitter's minimum pane size bounds it instead.
    itemView->SetMinSize(wxDefaultSize);
    m_pane = new wxPanel(m_splitter, wxID_ANY);
    {
        CVqComponentResourceScope scope;
        m_itemLabel = new wxStaticText(m_pane, wxID_ANY,
                                       VqUiDialogText(kTextsTemplate, "@PreviewItem", "Item:"));
        m_itemChoice = new wxChoice(m_pane, IDC_PREVIEW_ITEM);
        m_itemChoice->SetToolTip(
            VqUiDialogText(kTextsTemplate, "@PreviewItemTip",
                           "The items of the invalid file, to look at; they cannot be chosen"));
    }
    m_itemLabel->Hide();
    m_itemChoice->Hide();
    m_panel = new CItemPreviewPanel(m_pane, IDC_PREVIEW);
    m_itemChoice->Bind(wxEVT_CHOICE, &CVilkSelectorPreview::OnItemChoice, this);
    m_pane->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        LayOutPane();
    });
    // The pane's width as the user left it, else its share of the template's place. The pane
    // keeps that width whatever size the dialog takes (the item area takes what the dialog
    // gains); LayOut places the sash for it once the splitter has its size. The splitter's own
    // gravity stays 0: it would count the splitter's first size as all gained from nothing
    // and squeeze the pane to its minimum.
    DWORD remembered = 0;
    CQuarbRegistry::ReadProfile(QUARB_AREA_VQ, kSettingsSection, kPaneWidthEntry, remembered);
    m_paneWidth =
        remembered > 0 && remembered < 10000 ? int(remembered) : int(m_area.width * kPaneShare);
    m_openedWidth = m_paneWidth;
    m_splitter->SetMinimumPaneSize(dialog->FromDIP(kSmallestPane));
    m_splitter->SplitVertically(itemView, m_pane, SashPosition());
    // A drag of the sash sets the width the pane keeps.
    m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, [this](wxSplitterEvent& event) {
        event.Skip();
        m_paneWidth = std::max(
            1, m_splitter->GetClientSize().x - event.GetSashPosition() - m_splitter->GetSashSize());
    });
    LayOut();
    m_panel->SetChoiceSource([this] { return CurrentChoice(); });
}

VqPreviewChoice CVilkSelectorPreview::CurrentChoice() {
    const VqPreviewChoice choice = ChosenItem();
    CVqFileSelectorDlg* selector = m_model->GetSelector();
    if (!selector) {
        m_panel->SetMarks(VqPreviewValueRange(), VqPreviewPeriod());
        return choice;
    }
    // The dialog keeps no header of the shown file: in the request grid the current row's
    // request is the one whose range applies; elsewhere the first request with a range.
    const CVqRqVilkItem* request = nullptr;
    if (!m_model->GetShownPath().IsEmpty() && m_model->GetItemMode() == VqItemMode::Grid) {
        CObList* requests = CVqSelectorAccess(*selector).GetRqVilkItemList();
        int row = std::max(0, m_itemView->GetCurrentRow());
        for (POSITION at = requests->GetHeadPosition(); at && !request; --row) {
            CObject* each = requests->GetNext(at);
            if (row == 0) request = dynamic_cast<const CVqRqVilkItem*>(each);
        }
    }
    const VqPreviewMarks marks = VqPreviewMarksOf(*selector, nullptr, request);
    m_panel->SetMarks(marks.range, marks.period);
    return choice;
}

VqPreviewChoice CVilkSelectorPreview::ChosenItem() {
    VqPreviewChoice choice;
    const CString& refused =
        m_model->GetShownPath().IsEmpty() ? m_model->GetRefusedPath() : CString();
    const std::vector<CVilkPreviewItem>& items = m_model->GetRefusedItems();
    // A refused file's items to look at, the one its reason is about first; the choice is
    // filled again only when the file or its items changed, so the user's pick stays.
    const bool listed = !refused.IsEmpty() && !items.empty();
    if (refused != m_itemsPath || (listed && items != m_items) ||
        listed != m_itemChoice->IsShown()) {
        m_itemsPath = refused;
        m_items = listed ? items : std::vector<CVilkPreviewItem>();
        m_itemChoice->Clear();
        for (const CVilkPreviewItem& item : m_items)
            m_itemChoice->Append(wxString::Format("%d %s", item.number, VqToWxText(item.name)));
        if (!m_items.empty()) m_itemChoice->SetSelection(0);
        const bool shown = m_itemChoice->IsShown();
        m_itemLabel->Show(listed);
        m_itemChoice->Show(listed);
        if (shown != listed) LayOutPane();
    }
    if (!m_model->GetShownPath().IsEmpty()) {
        choice.path = VqToWxText(m_model->GetShownPath());
        choice.item = CurrentItem(*m_model, *m_itemView);
        return choice;
    }
    if (refused.IsEmpty()) return choice;
    if (m_model->IsRefusedFileReading()) {
        choice.reading = true;
        return choice;
    }
    const int picked = m_itemChoice->GetSelection();
    if (picked < 0 || size_t(picked) >= m_items.size()) return choice;
    choice.path = VqToWxText(refused);
    choice.item = m_items[size_t(picked)].number;
    choice.isStatic = m_items[size_t(picked)].isStatic;
    return choice;
}

CVilkSelectorPreview::~CVilkSelectorPreview() {
    if (m_panel) m_panel->SetChoiceSource(nullptr);
    m_itemChoice->Unbind(wxEVT_CHOICE, &CVilkSelectorPreview::OnItemChoice, this);
}

void CVilkSelectorPreview::OnItemChoice(wxCommandEvent&) {
    m_panel->Follow();
}

void CVilkSelectorPreview::LayOut() {
    const wxSize client = m_dialog->GetClientSize();
    const int width = std::max(1, m_area.width + client.x - m_templateClient.x);
    const int height = std::max(1, m_area.height + client.y - m_templateClient.y);
    m_splitter->SetSize(m_area.x, m_area.y, width, height);
    // The pane keeps its width. Only a changed position is set: the splitter applies a set
    // position again at its next size event, which would undo a drag made in between.
    const int position = SashPosition();
    if (position != m_splitter->GetSashPosition()) m_splitter->SetSashPosition(position);
    LayOutPane();
}

int CVilkSelectorPreview::SashPosition() const {
    const int smallest = m_splitter->GetMinimumPaneSize();
    const int width = m_splitter->GetClientSize().x;
    const int pane = std::min(m_paneWidth, width - smallest - m_splitter->GetSashSize());
    return std::max(smallest, width - std::max(smallest, pane) - m_splitter->GetSashSize());
}

void CVilkSelectorPreview::LayOutPane() {
    const wxSize size = m_pane->GetClientSize();
    const int pane = std::max(1, size.x);
    int top = 0;
    if (m_itemChoice->IsShown()) {
        // The item choice in a row above the panel, after its label.
        const wxSize label = m_itemLabel->GetBestSize();
        const wxSize choice = m_itemChoice->GetBestSize();
        top = std::max(label.y, choice.y) + kGap;
        m_itemLabel->SetSize(0, (choice.y - label.y) / 2, label.x, label.y);
        m_itemChoice->SetSize(label.x + kGap, 0, std::max(1, pane - label.x - kGap), choice.y);
    }
    m_panel->SetSize(0, top, pane, std::max(1, size.y - top));
}

int CVilkSelectorPreview::GetPaneWidth() const {
    return m_pane->GetSize().x;
}

void CVilkSelectorPreview::SaveWidth() {
    if (m_paneWidth == m_openedWidth) return;
    CQuarbRegistry::WriteProfile(QUARB_AREA_VQ, kSettingsSection, kPaneWidthEntry,
                                 DWORD(m_paneWidth));
    m_openedWidth = m_paneWidth;
}
