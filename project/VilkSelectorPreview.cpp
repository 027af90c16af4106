// CVilkSelectorPreview: the preview panel beside the item area, following its current row.
#include "project/VilkSelectorPreview.h"

#include <algorithm>

#include "project/VilkItemView.h"
#include "project/VilkSelectorModel.h"
#include "ui/ItemPreviewPanel.h"

namespace {

/// The gap between the item area and the pane, and the pane's share of their place.
constexpr int kGap = 6;
constexpr double kPaneShare = 0.46;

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
    : m_dialog(dialog), m_itemView(itemView) {
    m_area = itemView->GetRect();
    m_templateClient = dialog->GetClientSize();
    m_panel = new CItemPreviewPanel(dialog, IDC_PREVIEW);
    m_panel->MoveAfterInTabOrder(itemView);
    LayOut();
    m_panel->SetChoiceSource([model, itemView]() {
        VqPreviewChoice choice;
        if (model->GetShownPath().IsEmpty()) return choice;
        choice.path = wxString::FromUTF8(model->GetShownPath().GetString());
        choice.item = CurrentItem(*model, *itemView);
        return choice;
    });
}

CVilkSelectorPreview::~CVilkSelectorPreview() {
    if (m_panel) m_panel->SetChoiceSource(nullptr);
}

void CVilkSelectorPreview::LayOut() {
    const wxSize client = m_dialog->GetClientSize();
    const int width = std::max(0, m_area.width + client.x - m_templateClient.x);
    const int height = std::max(0, m_area.height + client.y - m_templateClient.y);
    const int pane = int(width * kPaneShare);
    const int items = std::max(0, width - pane - kGap);
    m_itemView->SetSize(m_area.x, m_area.y, items, height);
    m_panel->SetSize(m_area.x + items + kGap, m_area.y, pane, height);
}
