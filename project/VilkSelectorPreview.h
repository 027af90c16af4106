// CVilkSelectorPreview: the project-aware dialog's preview pane beside its item area.
#pragma once

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/splitter.h>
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
/// at, the one its reason is about first. The item area and the pane are the two sides of a
/// splitter whose sash the user drags; the pane keeps its width when the dialog is resized (the
/// item area takes what the dialog gains), and its width is remembered beside the dialog's size.
/// Created before the dialog applies its remembered size; LayOut after every size change gives
/// the splitter the item area's place.
class CVilkSelectorPreview {
public:
    /// The window ids of the pane and of the refused file's item choice in the dialog.
    enum { IDC_PREVIEW = 1041, IDC_PREVIEW_ITEM = 1045, IDC_SPLITTER = 1046 };

    CVilkSelectorPreview(wxWindow* dialog, CVilkItemView* itemView, CVilkSelectorModel* model);
    /// Stops following: the model and the view may go first.
    ~CVilkSelectorPreview();
    CVilkSelectorPreview(const CVilkSelectorPreview&) = delete;
    CVilkSelectorPreview& operator=(const CVilkSelectorPreview&) = delete;

    /// Gives the splitter the item area's place, grown with the dialog.
    void LayOut();
    /// Remembers the pane's width for the next dialog, when the user changed it.
    void SaveWidth();
    CItemPreviewPanel* GetPanel() const { return m_panel; }
    /// The splitter between the item area (left) and the pane.
    wxSplitterWindow* GetSplitter() const { return m_splitter; }
    /// The width of the pane (the splitter's right side), in pixels.
    int GetPaneWidth() const;
    /// The refused file's items; hidden while the item area shows a valid file's.
    wxChoice* GetItemChoice() const { return m_itemChoice; }

private:
    /// What the panel shows now, its marks set to the requests' range and period; brings the item
    /// choice up to the model's refused file first.
    VqPreviewChoice CurrentChoice();
    /// The file and item the panel shows now.
    VqPreviewChoice ChosenItem();
    void OnItemChoice(wxCommandEvent& event);
    /// Places the item choice and the panel inside the pane.
    void LayOutPane();
    /// The sash position that gives the pane its width at the splitter's size, both sides kept
    /// at least at the splitter's minimum.
    int SashPosition() const;

    wxWindow* m_dialog;
    CVilkItemView* m_itemView;
    CVilkSelectorModel* m_model;
    wxSplitterWindow* m_splitter = nullptr;
    wxPanel* m_pane = nullptr;  ///< the right side: item choice and panel
    int m_paneWidth = 0;        ///< the width the pane keeps: remembered or dragged to
    int m_openedWidth = 0;      ///< the width remembered at opening
    CItemPreviewPanel* m_panel = nullptr;
    wxStaticText* m_itemLabel = nullptr;
    wxChoice* m_itemChoice = nullptr;
    /// The refused file and the items the choice holds.
    CString m_itemsPath;
    std::vector<CVilkPreviewItem> m_items;
    wxRect m_area;  ///< the item area's place at the template's client size
    wxSize m_templateClient;
};
