// The browse control: text box, browse button, the save dialog and the selector run.
#include "ui/VilkBrowseCtl.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>

#include <memory>

#include "core/StringIds.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/FileDialogStart.h"
#include "ui/FileFilter.h"
#include "ui/ThemeColours.h"
#include "ui/UiResources.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVilkBrowseCtl, wxControl);

namespace {

/// The template whose language files hold the control's own texts (it has none of its own).
constexpr UINT kBrowseTextTemplate = 6759;

}  // namespace

const char CVilkBrowseCtl::kDefaultFilter[] = "VILK Files (*.vilk) |*.vilk |All Files (*.*) |*.*||";

CString CVilkBrowseCtl::GetFilter() const {
    if (m_strFilter != kDefaultFilter) return m_strFilter;
    const wxString translated = VqUiLoadString(IDS_VILK_FILE_FILTER);
    return translated.empty() ? m_strFilter : CString(translated.utf8_str().data());
}

namespace {

wxString ToWx(const CString& text) {
    return wxString::FromUTF8(text.GetString());
}
CString FromWx(const wxString& text) {
    return CString(text.utf8_str().data());
}

}  // namespace

CVilkBrowseCtl::CVilkBrowseCtl(wxWindow* parent, wxWindowID id, const wxString& file,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name) {
    Create(parent, id, file, pos, size, style, name);
}

bool CVilkBrowseCtl::Create(wxWindow* parent, wxWindowID id, const wxString& file,
                            const wxPoint& pos, const wxSize& size, long style,
                            const wxString& name) {
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE | wxTAB_TRAVERSAL,
                           wxDefaultValidator, name))
        return false;
    m_text = new wxTextCtrl(this, wxID_ANY, file);
    m_button = new wxButton(this, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_button->SetToolTip(_("Browse"));
    // A square button as high as the text box, close beside it.
    const int height = m_text->GetBestSize().GetHeight();
    m_button->SetMinSize(wxSize(std::max(height, m_button->GetBestSize().GetWidth()), height));

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_text, 1, wxALIGN_CENTER_VERTICAL);
    sizer->Add(m_button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
    SetSizer(sizer);
    SetInitialSize(size);

    m_strSelectedFile = FromWx(file);
    m_text->Bind(wxEVT_KILL_FOCUS, &CVilkBrowseCtl::OnKillFocus, this);
    m_button->Bind(wxEVT_BUTTON, &CVilkBrowseCtl::OnButton, this);
    MarkIfMissing();
    return true;
}

CVilkBrowseCtl::~CVilkBrowseCtl() {
    // The text box may lose the focus while the window goes; nothing is sent then.
    if (m_text) m_text->Unbind(wxEVT_KILL_FOCUS, &CVilkBrowseCtl::OnKillFocus, this);
}

void CVilkBrowseCtl::SetInitialFile(const CString& file) {
    m_strSelectedFile = file;
    if (m_text) m_text->ChangeValue(ToWx(file));
    if (m_text) MarkIfMissing();
}

void CVilkBrowseCtl::SetInitialItems(const CUIntArray& items) {
    m_SelectedItems.Copy(items);
}

CVqFileSelectorDlg* CVilkBrowseCtl::CreateFileSelector(const CString& defaultExtension,
                                                       const CString& fileName,
                                                       const CString& filter,
                                                       const CUIntArray& items) {
    return new CVqFileSelectorDlg(defaultExtension, fileName, filter, items, 1);
}

void CVilkBrowseCtl::OnBrowse() {
    const CString startFile = m_strSelectedFile;
    if (m_bFileSaveMode) {
        CString path;
        if (RunSaveDialog(startFile, path)) {
            m_strSelectedFile = path;
            ShowChosenPath(path);
        }
        return;
    }
    std::unique_ptr<CVqFileSelectorDlg> selector(
        CreateFileSelector(m_strDefExt, startFile, GetFilter(), m_SelectedItems));
    if (!selector) return;
    SendBrowseEvent(VQ_EVT_VILKBROWSE_SETUP, selector.get());
    if (selector->DoModal() != IDOK) return;
    m_strSelectedFile = selector->GetPathName();
    ShowChosenPath(m_strSelectedFile);
    m_SelectedItems.Copy(*selector->GetSelectedItems());
    SendBrowseEvent(VQ_EVT_VILKBROWSE_OK, selector.get());
}

void CVilkBrowseCtl::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    if (IsBeingDeleted()) return;
    m_strSelectedFile = FromWx(m_text->GetValue());
    MarkIfMissing();
    SendBrowseEvent(VQ_EVT_VILKBROWSE_KILLFOCUS, &m_strSelectedFile);
}

void CVilkBrowseCtl::OnButton(wxCommandEvent&) {
    OnBrowse();
}

void CVilkBrowseCtl::ShowChosenPath(const CString& path) {
    m_text->SetValue(ToWx(path));
    m_text->SetInsertionPointEnd();
    m_text->ShowPosition(m_text->GetLastPosition());
    MarkIfMissing();
}

void CVilkBrowseCtl::MarkIfMissing() {
    // A file to open must be there; a file to save needs only its folder. An empty box asks for
    // nothing. The parent still hears of every text: the mark only tells the user.
    const wxString path = m_text->GetValue();
    wxString missing;
    if (!path.empty()) {
        if (!m_bFileSaveMode) {
            if (!wxFileExists(path))
                missing = wxString::Format(
                    VqUiDialogText(kBrowseTextTemplate, "@NoSuchFile", "There is no file %s."),
                    path);
        } else {
            const wxString folder = wxFileName(path).GetPath();
            if (!folder.empty() && !wxDirExists(folder))
                missing = wxString::Format(
                    VqUiDialogText(kBrowseTextTemplate, "@NoSuchFolder", "There is no folder %s."),
                    folder);
        }
    }
    if (missing.empty()) {
        if (m_text->GetToolTipText().empty()) return;
        m_text->UnsetToolTip();
        m_text->SetForegroundColour(wxNullColour);
    } else {
        m_text->SetToolTip(missing);
        m_text->SetForegroundColour(VqErrorTextColour(VqTextBackgroundOf(m_text)));
    }
    m_text->Refresh();
}

bool CVilkBrowseCtl::RunSaveDialog(const CString& startFile, CString& path) {
    // Beside the file the control holds, else in the project's folder or the user's home.
    const VqFileDialogStart start = VqFileDialogStartFor(startFile);
    // The toolkit's prompt ("Select a file"), in the component's language: the toolkit's
    // catalogues do not translate it.
    wxFileDialog dialog(wxGetTopLevelParent(this), VqUiLoadString(IDS_SELECT_A_FILE), start.folder,
                        start.name, VqFilterToWildcard(GetFilter()),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return false;
    wxFileName chosen(dialog.GetPath());
    // A name typed without an extension gets the default one, as the framework's save dialog
    // does; the dialog's own overwrite question was about the name without it.
    wxString extension = ToWx(m_strDefExt);
    if (extension.StartsWith(".")) extension.Remove(0, 1);
    if (!chosen.HasExt() && !extension.empty()) {
        chosen.SetExt(extension);
        if (chosen.FileExists() &&
            wxMessageBox(
                wxString::Format(_("File '%s' already exists, do you really want to overwrite it?"),
                                 chosen.GetFullPath()),
                _("Confirm"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING,
                wxGetTopLevelParent(this)) != wxYES)
            return false;
    }
    path = FromWx(chosen.GetFullPath());
    return true;
}

void CVilkBrowseCtl::SendBrowseEvent(wxEventType type, void* pointer) {
    CVilkBrowseEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetClientData(pointer);
    if (type == VQ_EVT_VILKBROWSE_KILLFOCUS) event.SetString(ToWx(m_strSelectedFile));
    GetEventHandler()->ProcessEvent(event);
}
