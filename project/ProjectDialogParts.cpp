// Shared behaviour of the project dialogs.
#include "project/ProjectDialogParts.h"

#include <wx/msgdlg.h>
#include <wx/window.h>

#include "projecthost/ProjectHost.h"
#include "ui/UiResources.h"
#include "ui/WxText.h"

bool VqHasFocusWithin(wxWindow* window) {
    wxWindow* focus = wxWindow::FindFocus();
    return window && focus && (focus == window || window->IsDescendant(focus));
}

bool VqHandleFilterBoxKey(wxKeyEvent& event, wxSearchCtrl* filterBox, CProjectFileListCtrl* list,
                          const std::function<void()>& chooseFirst) {
    if (!filterBox || !list || !VqHasFocusWithin(filterBox)) return false;
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE && !filterBox->GetValue().empty()) {
        filterBox->Clear();  // Escape empties the box first; in an empty box it cancels
        return true;
    }
    if (key == WXK_DOWN && list->GetRowCount() > 0) {
        list->SetFocus();
        if (list->GetSelectedRow() < 0 && chooseFirst) chooseFirst();
        return true;
    }
    return false;
}

void VqSendTypingToFilterBox(CProjectFileListCtrl* list, wxSearchCtrl* filterBox) {
    if (!list || !filterBox) return;
    list->SetTypingHandler([filterBox](const wxString& text) {
        // The entry selects its whole text when it takes the focus: the typed text goes after
        // it, and the caret to the end, so that the next key does not replace the text.
        filterBox->SetFocus();
        filterBox->SetInsertionPointEnd();
        filterBox->WriteText(text);
        filterBox->SetInsertionPointEnd();
    });
}

void VqOfferToAddToProject(wxWindow* parent, UINT templateId, const wxString& title,
                           const CString& path) {
    if (VqIsFileIncludedInProject(path.GetString())) return;
    const wxString question =
        wxString::Format(VqUiDialogText(templateId, "@AddToProject",
                                        "File selected: %s\nThis file is not included in the "
                                        "project. Do you want to add it?"),
                         VqToWxText(path));
    if (wxMessageBox(question, title, wxYES_NO | wxICON_QUESTION, parent) == wxYES)
        VqAddFileToProject(path.GetString());
}

void VqFileListTitles(UINT templateId, wxString (&titles)[VQ_COLUMN_COUNT]) {
    titles[VQ_COLUMN_NAME] = VqUiDialogText(templateId, "@Name", "Name");
    titles[VQ_COLUMN_PATH] = VqUiDialogText(templateId, "@Path", "Path");
    titles[VQ_COLUMN_MODIFIED] = VqUiDialogText(templateId, "@Modified", "Modified");
}
