// CVilkBrowseCtl: a text box with a small "..." button that hosts put into their own dialogs to
// let the user name a Vilk file, typed or chosen through the selector or a save dialog.
#pragma once

#include <wx/button.h>
#include <wx/containr.h>
#include <wx/control.h>
#include <wx/textctrl.h>

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Export.h"
#include "ui/VilkBrowseEvent.h"

class CVqFileSelectorDlg;

/// One control made of a text box and a browse button beside it, sized as one. The button runs
/// the selector (or, in save mode, a save-file dialog); the parent configures the selector and
/// learns the result through CVilkBrowseEvent (VQ_EVT_VILKBROWSE_SETUP, _OK, _KILLFOCUS).
/// Usable from code and, after CVqFileSelectorDlg::InitInstance, from XRC (class
/// "CVilkBrowseCtl", see CVilkBrowseCtlXmlHandler).
class VQ_API CVilkBrowseCtl : public wxNavigationEnabled<wxControl> {
public:
    /// The filter both dialogs start with, in English; the dialogs show it in the component's
    /// language (a host that sets its own filter gets exactly that).
    static const char kDefaultFilter[];

    /// Two-step construction (Create follows), as XRC does it.
    CVilkBrowseCtl() = default;
    CVilkBrowseCtl(wxWindow* parent, wxWindowID id, const wxString& file = wxString(),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0, const wxString& name = "vilkBrowse");
    bool Create(wxWindow* parent, wxWindowID id, const wxString& file = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxString& name = "vilkBrowse");
    ~CVilkBrowseCtl() override;

    /// Filter of both dialogs, in the file dialog's form "description|pattern|...||".
    void SetFilter(const CString& filter) { m_strFilter = filter; }
    /// Extension (without the dot) given to a typed name that has none, in both dialogs.
    void SetExtension(const CString& extension) { m_strDefExt = extension; }
    /// Nonzero: the button opens a save-file dialog instead of the selector.
    void SetFileSaveMode(int saveMode) { m_bFileSaveMode = saveMode; }
    /// Stores the file name and shows it in the text box (no text event).
    void SetInitialFile(const CString& file);
    /// Replaces the selected items; the next browse preselects them in the selector.
    void SetInitialItems(const CUIntArray& items);

    CString GetSelectedFile() const { return m_strSelectedFile; }
    /// Item numbers chosen in the selector, one per item request.
    const CUIntArray& GetSelectedItems() const { return m_SelectedItems; }

    /// The filter the dialogs get: the host's, or the default in the component's language.
    CString GetFilter() const;
    const CString& GetExtension() const { return m_strDefExt; }
    int GetFileSaveMode() const { return m_bFileSaveMode; }
    wxTextCtrl* GetTextCtrl() const { return m_text; }
    wxButton* GetBrowseButton() const { return m_button; }

    /// Makes the selector for one browse, on the heap (the control deletes it). The default
    /// gives a CVqFileSelectorDlg with the preselected items and plug-ins on; a derived control
    /// may return its own subclass. Null cancels the browse.
    virtual CVqFileSelectorDlg* CreateFileSelector(const CString& defaultExtension,
                                                   const CString& fileName, const CString& filter,
                                                   const CUIntArray& items);
    /// The button: runs the save dialog or the selector and keeps what the user confirms.
    virtual void OnBrowse();

protected:
    /// The text box lost the focus: its text becomes the selected file, and the focus event is
    /// sent.
    void OnKillFocus(wxFocusEvent& event);

private:
    VQ_INTERNAL void OnButton(wxCommandEvent& event);
    /// Shows `path` with the caret at the end of the text.
    VQ_INTERNAL void ShowChosenPath(const CString& path);
    /// Marks the text box when the file it names is not there (in save mode: its folder), and
    /// takes the mark away when it is.
    VQ_INTERNAL void MarkIfMissing();
    /// The save dialog; true with `path` set when the user confirmed a name.
    VQ_INTERNAL bool RunSaveDialog(const CString& startFile, CString& path);
    /// Sends one of the control's events; the pointer goes into the client data.
    VQ_INTERNAL void SendBrowseEvent(wxEventType type, void* pointer);

    wxTextCtrl* m_text = nullptr;
    wxButton* m_button = nullptr;
    int m_bFileSaveMode = 0;
    CString m_strFilter = kDefaultFilter;
    CString m_strDefExt = "vilk";
    CString m_strSelectedFile;
    CUIntArray m_SelectedItems;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CVilkBrowseCtl);
};
