// CVqFileSelectorDlg::InitInstance and ExitInstance: the selector's start and end calls live in
// the user-interface library, so that only a program that shows dialogs links the toolkit.
#include <dlfcn.h>
#include <wx/app.h>
#include <wx/init.h>

#include "project/VilkSelectorDlg.h"
#include "selector/SelectorAccess.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/UiResources.h"
#include "ui/VilkBrowseCtlXmlHandler.h"

namespace {

/// Set when InitInstance brought the toolkit up (the host is no wxWidgets application).
bool g_startedToolkit = false;

/// The dialog runner of the file dialogs: the classic dialog for a selector. The component shows
/// no other file dialog.
INT_PTR RunFileDialog(CFileDialog& dialog) {
    auto* selector = dynamic_cast<CVqFileSelectorDlg*>(&dialog);
    if (!selector) return IDCANCEL;
    CClassicSelectorDlg window(selector);
    return window.DoModal() == wxID_OK ? IDOK : IDCANCEL;
}

/// The project-aware dialog for a selector inside a project: the selector's default extension,
/// its present file name (the file to preselect) and its filter.
INT_PTR RunProjectDialog(CVqFileSelectorDlg& selector, CString& path) {
    CVilkSelectorDlg dialog(selector.GetDefaultExtension().GetString(),
                            selector.GetPathName().GetString(), selector.GetFilter().GetString());
    dialog.SetFileSelector(&selector);
    if (dialog.DoModal() != wxID_OK) return IDCANCEL;
    path = dialog.GetPathName();
    return IDOK;
}

/// Keeps the component loaded until the process ends, whatever the host unloads: the toolkit,
/// once started, cannot be unloaded (GTK has no way back), and the toolkit keeps the browse
/// control's XRC handler, whose code is the component's, for as long as it runs. A program that
/// only validates never calls InitInstance and can unload the component.
void KeepComponentLoaded() {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&KeepComponentLoaded), &info) == 0 || !info.dli_fname)
        return;
    // RTLD_NOLOAD: the library is loaded already; RTLD_NODELETE: it stays.
    dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

void CVqFileSelectorDlg::InitInstance() {
    KeepComponentLoaded();
    if (!wxTheApp) {
        // A host without its own wxWidgets application: bring the toolkit up for our dialogs.
        wxApp::SetInstance(new wxApp);
        int argc = 0;
        char* argv[] = {nullptr};
        if (!wxEntryStart(argc, argv)) return;
        wxTheApp->CallOnInit();
        g_startedToolkit = true;
    }
    VqUiLoadResources();
    // Hosts may describe the browse control in their own XRC dialogs.
    CVilkBrowseCtlXmlHandler::Register();
    CFileDialog::SetDialogRunner(&RunFileDialog);
    CVqSelectorAccess::SetProjectDialogRunner(&RunProjectDialog);
}

void CVqFileSelectorDlg::ExitInstance() {
    CFileDialog::SetDialogRunner(nullptr);
    CVqSelectorAccess::SetProjectDialogRunner(nullptr);
    if (!g_startedToolkit) return;
    g_startedToolkit = false;
    wxTheApp->OnExit();
    wxEntryCleanup();
    // The toolkit's registries went with it; a later InitInstance starts a new toolkit, which
    // gets the templates, images and the browse control's handler afresh.
    VqUiForgetResources();
    CVilkBrowseCtlXmlHandler::Forget();
}
