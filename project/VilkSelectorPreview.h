// CVilkSelectorPreview: the project-aware dialog's preview pane beside its item area.
#pragma once

#include <wx/window.h>

class CItemPreviewPanel;
class CVilkItemView;
class CVilkSelectorModel;

/// Puts a preview panel (ui/ItemPreviewPanel.h) to the right of the item area, in the place the
/// template gives the item area, and has it follow the item area's current row: the item of
/// that row in the list modes, the chosen item of the row's request in the grid. Created before
/// the dialog applies its remembered size; LayOut after every size change splits the item
/// area's place between the two again.
class CVilkSelectorPreview {
public:
    /// The window id of the pane in the dialog.
    enum { IDC_PREVIEW = 1041 };

    CVilkSelectorPreview(wxWindow* dialog, CVilkItemView* itemView, CVilkSelectorModel* model);
    /// Stops following: the model and the view may go first.
    ~CVilkSelectorPreview();
    CVilkSelectorPreview(const CVilkSelectorPreview&) = delete;
    CVilkSelectorPreview& operator=(const CVilkSelectorPreview&) = delete;

    /// Gives the item area the left part of its place (grown with the dialog) and the panel the
    /// rest.
    void LayOut();
    CItemPreviewPanel* GetPanel() const { return m_panel; }

private:
    wxWindow* m_dialog;
    CVilkItemView* m_itemView;
    CItemPreviewPanel* m_panel = nullptr;
    wxRect m_area;  ///< the item area's place at the template's client size
    wxSize m_templateClient;
};
