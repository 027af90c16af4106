// CVilkUnreadableDlg: the files of the host's lists that the project-aware dialog could not read,
// each with its path and why, in a window of their own over the dialog.
#pragma once

#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/dialog.h>

#include <vector>

/// A list that scrolls, two columns: the file (its full path) and why it cannot be read. The
/// window opens as large as its rows need, within most of the screen, however many there are.
/// "Copy" puts the list on the clipboard, a line per file: the path, a tab and the reason;
/// "Close", Escape and the close box close it.
class CVilkUnreadableDlg : public wxDialog {
public:
    /// Control ids.
    enum { IDC_LIST = 1001, IDC_COPY = 1002 };

    struct Entry {
        wxString path;
        wxString reason;
    };

    CVilkUnreadableDlg(wxWindow* parent, const wxString& title, std::vector<Entry> entries);

    /// The list as "Copy" puts it on the clipboard.
    static wxString TextOf(const std::vector<Entry>& entries);
    /// Puts the list on the clipboard; false when the clipboard cannot be opened.
    bool CopyToClipboard();

    wxDataViewListCtrl* GetList() const { return m_list; }
    wxButton* GetCopyButton() const { return m_copy; }

private:
    /// Sizes the columns to their texts and the window to the list, within the screen.
    void FitToScreen(wxWindow* parent);

    std::vector<Entry> m_entries;
    wxDataViewListCtrl* m_list = nullptr;
    wxButton* m_copy = nullptr;
};
