// CVilkSelectorPreview: the preview panel beside the item area, following its current row, and
// the items of a refused file to look at.
#include "project/VilkSelectorPreview.h"

#include <algorithm>

#include "core/ComponentResources.h"
#include "project/VilkItemView.h"
#include "ui/UiResources.h"
#include "ui/WxText.h"

namespace {

/// The gap between the item area and the pane, and the pane's share of their place.
constexpr int kGap = 6;
constexpr double kPaneShare = 0.46;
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
    {
        CVqComponentResourceScope scope;
        m_itemLabel = new wxStaticText(dialog, wxID_ANY,
                                       VqUiDialogText(kTextsTemplate, "@PreviewItem", "Item:"));
        m_itemChoice = new wxChoice(dialog, IDC_PREVIEW_ITEM);
        m_itemChoice->SetToolTip(
            VqUiDialogText(kTextsTemplate, "@PreviewItemTip",
                           "The items of the invalid file, to look at; they cannot be chosen"));
    }
    m_itemLabel->Hide();
    m_itemChoice->Hide();
    m_panel = new CItemPreviewPanel(dialog, IDC_PREVIEW);
    // Tab goes from the item area to the refused file's items (when shown), then to the panel.
    m_itemLabel->MoveAfterInTabOrder(itemView);
    m_itemChoice->MoveAfterInTabOrder(m_itemLabel);
    m_panel->MoveAfterInTabOrder(m_itemChoice);
    m_itemChoice->Bind(wxEVT_CHOICE, &CVilkSelectorPreview::OnItemChoice, this);
    LayOut();
    m_panel->SetChoiceSource([this] { return CurrentChoice(); });
}

VqPreviewChoice CVilkSelectorPreview::CurrentChoice() {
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
        if (shown != listed) LayOut();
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
    const int width = std::max(0, m_area.width + client.x - m_templateClient.x);
    const int height = std::max(0, m_area.height + client.y - m_templateClient.y);
    const int pane = int(width * kPaneShare);
    const int items = std::max(0, width - pane - kGap);
    m_itemView->SetSize(m_area.x, m_area.y, items, height);
    const int x = m_area.x + items + kGap;
    int top = 0;
    if (m_itemChoice->IsShown()) {
        // The item choice in a row above the panel, after its label.
        const wxSize label = m_itemLabel->GetBestSize();
        const wxSize choice = m_itemChoice->GetBestSize();
        top = std::max(label.y, choice.y) + kGap;
        m_itemLabel->SetSize(x, m_area.y + (choice.y - label.y) / 2, label.x, label.y);
        m_itemChoice->SetSize(x + label.x + kGap, m_area.y, std::max(0, pane - label.x - kGap),
                              choice.y);
    }
    m_panel->SetSize(x, m_area.y + top, pane, std::max(0, height - top));
}
