// CVqFileSelectorDlg::InitInstance and ExitInstance: the selector's start and end calls live in
// the user-interface library, so that only a program that shows dialogs links the toolkit.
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

}  // namespace

void CVqFileSelectorDlg::InitInstance() {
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
}
