// A host as small as a host can be: it validates one file against one request and ends. Built
// twice, against the shared library and against the static archives of the same objects, so
// that the driver can time what loading the shared libraries costs a host.
#include <cstdio>

#include "selector/VqFileSelectorDlg.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    CVqFileSelectorDlg selector("vilk", "", "VILK Files (*.vilk)|*.vilk||");
    selector.AddRequestItemType(100001);  // a water level
    CString messages;
    const int valid = selector.IsVilkFileValid(argv[1], messages);
    std::printf("%s\n", valid ? "valid" : "invalid");
    return 0;
}
