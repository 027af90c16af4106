// A plug-in of a host application that uses the component: the host loads it with dlopen, calls
// its two entry points and unloads it with dlclose.
#include "ModalUser.h"
#include "selector/VqFileSelectorDlg.h"

/// Validates `path` against a request for a water level; 1 = valid. No window.
extern "C" __attribute__((visibility("default"))) int VqPluginValidate(const char* path) {
    CVqFileSelectorDlg selector("vilk", "", "VILK Files (*.vilk)|*.vilk||");
    selector.AddRequestItemType(100001);
    CString messages;
    return selector.IsVilkFileValid(path, messages);
}

/// Starts the component's dialogs, shows the selector on `path` (its user presses OK), ends the
/// dialogs; 1 = the file was chosen.
extern "C" __attribute__((visibility("default"))) int VqPluginChoose(const char* path) {
    CVqFileSelectorDlg::InitInstance();
    int chosen = 0;
    {
        CVqFileSelectorDlg selector("vilk", path, "VILK Files (*.vilk)|*.vilk||");
        selector.AddRequestItemType(100001);
        CModalUser user;
        user.Start(100);
        chosen = selector.DoOriginalModal() == IDOK;
    }
    CVqFileSelectorDlg::ExitInstance();
    return chosen;
}
