// The help book: embedded pages registered in wxWidgets' memory file system on first use, shown
// by a wxHtmlHelpController.
#include "desktop/HelpBook.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/log.h>

#include "core/ComponentResources.h"
#include "desktop/HelpBookData.h"

namespace {

const char kFolder[] = "vqvilkselection-help/";

/// Puts every page of every language into the memory file system, once.
void RegisterBook() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    if (!wxFileSystem::HasHandlerForPath("memory:" + wxString(kFolder)))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
    size_t count = 0;
    const VqEmbeddedFile* blobs = VqHelpBookBlobs(&count);
    for (size_t i = 0; i < count; ++i)
        wxMemoryFSHandler::AddFile(kFolder + wxString::FromUTF8(blobs[i].name), blobs[i].data,
                                   blobs[i].size);
}

bool HasBook(const wxString& language) {
    size_t count = 0;
    const VqEmbeddedFile* blobs = VqHelpBookBlobs(&count);
    const wxString project = language + "/halzen.hhp";
    for (size_t i = 0; i < count; ++i)
        if (project == wxString::FromUTF8(blobs[i].name)) return true;
    return false;
}

/// The help controller with a help window wide enough for the three tabs of its navigation
/// side and a readable page.
class CHelpController : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpDialog* CreateHelpDialog(wxHtmlHelpData* data) override {
        wxHtmlHelpDialog* dialog = wxHtmlHelpController::CreateHelpDialog(data);
        dialog->SetSize(dialog->FromDIP(wxSize(860, 600)));
        dialog->CentreOnParent();
        return dialog;
    }
};

wxString BookAddress() {
    return "memory:" + wxString(kFolder) + VqHelpBookLanguage() + "/halzen.hhp";
}

}  // namespace

wxString VqHelpBookLanguage() {
    const char* language = AfxGetResourceModuleLanguage(VqGetComponentResourceHandle());
    const wxString wanted = wxString::FromUTF8(language ? language : "en");
    return HasBook(wanted) ? wanted : wxString("en");
}

wxString VqHelpTopicPage(int topic) {
    RegisterBook();
    wxLogNull quiet;
    wxHtmlHelpData data;
    if (!data.AddBook(BookAddress())) return wxString();
    return data.FindPageById(topic);
}

bool VqShowHelp(wxWindow* parent, int topic) {
    if (VqHelpTopicPage(topic).empty()) return false;
    CHelpController help(wxHF_TOOLBAR | wxHF_CONTENTS | wxHF_INDEX | wxHF_SEARCH | wxHF_PRINT |
                             wxHF_DIALOG | wxHF_MODAL,
                         parent);
    if (!help.AddBook(BookAddress())) return false;
    return help.Display(topic);
}
