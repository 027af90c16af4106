// CVilkSelectorPreview: the project-aware dialog's preview pane beside its item area.
#pragma once

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <vector>

#include "project/VilkSelectorModel.h"
#include "ui/ItemPreviewPanel.h"

class CVilkItemView;

/// Puts a preview panel (ui/ItemPreviewPanel.h) to the right of the item area, in the place the
/// template gives the item area, and has it follow the item area's current row: the item of
/// that row in the list modes, the chosen item of the row's request in the grid. For a refused
/// file, whose items the item area does not offer, a choice above the panel lists them to look
/// at, the one its reason is about first. Created before the dialog applies its remembered size;
/// LayOut after every size change splits the item area's place between the two again.
class CVilkSelectorPreview {
public:
    /// The window ids of the pane and of the refused file's item choice in the dialog.
    enum { IDC_PREVIEW = 1041, IDC_PREVIEW_ITEM = 1045 };

    CVilkSelectorPreview(wxWindow* dialog, CVilkItemView* itemView, CVilkSelectorModel* model);
    /// Stops following: the model and the view may go first.
    ~CVilkSelectorPreview();
    CVilkSelectorPreview(const CVilkSelectorPreview&) = delete;
    CVilkSelectorPreview& operator=(const CVilkSelectorPreview&) = delete;

    /// Gives the item area the left part of its place (grown with the dialog) and the panel the
    /// rest, below the item choice while that shows.
    void LayOut();
    CItemPreviewPanel* GetPanel() const { return m_panel; }
    /// The refused file's items; hidden while the item area shows a valid file's.
    wxChoice* GetItemChoice() const { return m_itemChoice; }

private:
    /// What the panel shows now; brings the item choice up to the model's refused file first.
    VqPreviewChoice CurrentChoice();
    void OnItemChoice(wxCommandEvent& event);

    wxWindow* m_dialog;
    CVilkItemView* m_itemView;
    CVilkSelectorModel* m_model;
    CItemPreviewPanel* m_panel = nullptr;
    wxStaticText* m_itemLabel = nullptr;
    wxChoice* m_itemChoice = nullptr;
    /// The refused file and the items the choice holds.
    CString m_itemsPath;
    std::vector<CVilkPreviewItem> m_items;
    wxRect m_area;  ///< the item area's place at the template's client size
    wxSize m_templateClient;
};
