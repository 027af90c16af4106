# The public headers: the headers docs/host-guide.md tells a host to include, and every header
# they include in turn; nothing else. `cmake --install` installs exactly these, each under
# include/VqVilkSelection/ at its path in the tree. The test package_PublicHeaders checks that the
# two lists together are that closure (a header missing from it, or one no host header reaches,
# fails), and package_HeadersStandAlone compiles every installed header on its own against the
# installed tree. Paths are relative to the source root.

# Installed with the validation package (no GUI toolkit).
set(VQ_PUBLIC_HEADERS_VALIDATION
    # included by hosts
    selector/VqFileSelectorDlg.h
    platform/Arrays.h
    platform/Window.h
    io/ReadAhead.h
    # included by the above
    core/ValidationMessageBuffer.h
    core/VqRqVilkGlobal.h
    core/VqRqVilkItem.h
    core/VqRqVilkPeriod.h
    core/pexa/TimeAxisType.h
    core/pexa/VilkOpenFile.h
    core/pexa/pexa.h
    platform/CObList.h
    platform/CObject.h
    platform/COleDateTime.h
    platform/CString.h
    platform/Exceptions.h
    platform/Export.h
    platform/FileDialog.h
    platform/Types.h)

# Installed with the user-interface package.
set(VQ_PUBLIC_HEADERS_UI
    # included by hosts
    project/HulmSelectorDlg.h
    projecthost/ProjectHost.h
    ui/VilkBrowseCtl.h
    # included by the above
    ui/VilkBrowseEvent.h)
