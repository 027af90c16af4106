// The help book: embedded pages registered in wxWidgets' memory file system on first use, shown
// by a wxHtmlHelpController.
#include "desktop/HelpBook.h"

#include <wx/bookctrl.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/log.h>

#include <algorithm>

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
/// Gives the pages of the help window's navigation side a size near their final one before the
/// window shows: the notebook keeps its pages at their creation size (20 by 20 pixels) until it
/// is shown, and the lists on them would be given less room than their scroll bars need.
void SizeNavigationPages(wxWindow* window) {
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window)) {
        // The notebook's tabs take one row of text and its frame; what is left holds a page.
        const wxSize client = book->GetClientSize();
        const int tabs = book->GetCharHeight() + book->FromDIP(16);
        const wxSize page(client.x, std::max(client.y - tabs, book->FromDIP(40)));
        for (size_t i = 0; i < book->GetPageCount(); ++i) {
            book->GetPage(i)->SetSize(page);
            book->GetPage(i)->Layout();
        }
    }
    for (wxWindow* child : window->GetChildren()) SizeNavigationPages(child);
}

class CHelpController : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpDialog* CreateHelpDialog(wxHtmlHelpData* data) override {
        wxHtmlHelpDialog* dialog = wxHtmlHelpController::CreateHelpDialog(data);
        dialog->SetSize(dialog->FromDIP(wxSize(860, 600)));
        dialog->Layout();
        SizeNavigationPages(dialog);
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
