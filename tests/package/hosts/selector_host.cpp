// A host without a wxWidgets application that shows the selector on a file and prints what the
// user chose. Being a test, it is its own user: once the dialog is on the screen and its OK
// button enabled, it presses OK.
#include <wx/app.h>

#include <cstdio>
#include <cstdlib>

#include "ModalUser.h"
#include "selector/VqFileSelectorDlg.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: selector_host FILE.vilk\n");
        return 2;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "selector_host: no display\n");
        return 2;
    }
    CVqFileSelectorDlg::InitInstance();
    int status = 1;
    {
        CVqFileSelectorDlg selector("vilk", argv[1], "VILK Files (*.vilk)|*.vilk||");
        selector.AddRequestItemType(100001);  // a water level
        CModalUser user(true);
        user.Start(100);
        if (selector.DoModal() == IDOK) {
            std::printf("chosen: %s items:", selector.GetPathName().GetString());
            const CUIntArray* items = selector.GetSelectedItems();
            for (int i = 0; i < items->GetSize(); ++i) std::printf(" %u", (*items)[i]);
            std::printf("\n");
            status = 0;
        }
    }
    CVqFileSelectorDlg::ExitInstance();
    return status;
}
