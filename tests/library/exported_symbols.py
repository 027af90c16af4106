#!/usr/bin/env python3
"""The exported symbols of the shared libraries, checked against what each library offers.

    exported_symbols.py LIBDIR

For every library: each exported symbol carries the library's version node, and each belongs
to the library's interface as the table below describes it (the classes a host uses, by name,
with their members, virtual tables and type information; the functions, by prefix). For the
component, nothing of its insides may be exported (the file list's fill, the rows and models,
the read-ahead's readers, the checks' helpers, nested working parts of exported classes), and every class
of its host interface must be there. Prints the number of exported symbols per library.
"""
import re
import subprocess
import sys
from pathlib import Path

# Library -> (version node prefix, classes, function name patterns, required classes).
COMPONENT_CLASSES = [
    "CVqFileSelectorDlg", "CVqRqVilkItem", "CVqRqVilkGlobal", "CVqRqVilkPeriod",
    "CValidationMessageBuffer", "CValidationItem", "CVilkBrowseCtl", "CVilkBrowseEvent",
    "CHulmSelectorDlg", "CVqReadAhead",
]
COMPONENT_FUNCTIONS = [
    r"VqGetProjectFolder\(", r"VqGetProjectFileList\(", r"VqGetProjectResultFileList\(",
    r"VqAddFileToProject\(", r"VqIsFileIncludedInProject\(",
]
PLATFORM_CLASSES = [
    "CString", "CObject", "CRuntimeClass", "CObList", "CStringArray", "CUIntArray", "CDWordArray",
    "COleDateTime", "COleDateTimeSpan", "CFileDialog", "CException", "CInvalidArgException",
    "CMemoryException", "CVqResourceSwitch", "VqEmbeddedFile",
]
PLATFORM_FUNCTIONS = [
    r"Afx\w+\(", r"Vq\w+(\[abi:cxx11\])?\(", r"operator(\+|==|!=|<)\(", r"RegisterWindowMessage\(",
    r"SendMessage\(", r"IsWindow\(",
]
LIBRARIES = {
    "libVqVilkSelection.so": ("VQVILKSELECTION", COMPONENT_CLASSES, COMPONENT_FUNCTIONS,
                              COMPONENT_CLASSES),
    "libVqPlatform.so": ("VQPLATFORM", PLATFORM_CLASSES, PLATFORM_FUNCTIONS,
                         ["CString", "CObject", "CFileDialog"]),
    "libpexa.so": ("PEXA", [], [r"vilk\w+$", r"VqShortCut_\w+$"], []),
    "librimo.so": ("RIMO", [], [r"rimo\w+$"], []),
    "libVqCart.so": ("VQCART", ["CVqPRJParser", "CVqMapProjection"], [], ["CVqMapProjection"]),
    "libQuarbfl.so": ("QUARBFL", ["CQuarbRegistry"], [], ["CQuarbRegistry"]),
    "libVqLanguage.so": ("VQLANGUAGE", [], [r"VqLang\w+(\[abi:cxx11\])?\("], []),
}
# Working parts of the component that must never be seen from outside, whatever class they
# belong to.
INSIDES = re.compile(
    r"vq::detail|::Impl\b|::Prepared\b|::Private\b|::Run\b|::Texts\b|::Access\b|"
    r"CVilkFileListFill|CVilkFileRows|CVilkSelectorModel|CVqReadAhead::Shared|CVqSelectorAccess|"
    r"CHulmSelectorAccess|CHulmFileList|CProjectFileListCtrl|VqFindRefusal|"
    r"VqFullCheck|CSelectorSheet|CClassicSelectorDlg|CVilkSelectorDlg\b|VqRequestLabel")


def exported(library):
    """(demangled name, version) of each exported (defined, dynamic) symbol."""
    out = subprocess.run(["nm", "-D", "--defined-only", "-C", "--with-symbol-versions",
                          str(library)], check=True, capture_output=True, text=True).stdout
    symbols = []
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) < 3:
            continue
        name = parts[2]
        version = ""
        if "@" in name:
            name, _, version = name.rpartition("@")
            name = name.rstrip("@")
        symbols.append((name, version))
    return symbols


def owner(name):
    """The class a member, virtual table, type information or thunk belongs to; else None."""
    for prefix in ("typeinfo name for ", "typeinfo for ", "vtable for ", "VTT for ",
                   "non-virtual thunk to ", "virtual thunk to ", "guard variable for "):
        if name.startswith(prefix):
            name = name[len(prefix):]
    match = re.match(r"(\w+)(::|$)", name)
    return match.group(1) if match and match.group(2) else (match.group(1) if match else None)


def main():
    libdir = Path(sys.argv[1])
    failures = []
    for stem, (node, classes, functions, required) in LIBRARIES.items():
        found = sorted(libdir.glob(stem + ".*[0-9]"))
        if not found:
            failures.append(f"{stem}: not built in {libdir}")
            continue
        library = found[0]
        symbols = exported(library)
        names = [name for name, version in symbols
                 if version and name != version and not name.startswith("__odr_asan")]
        print(f"{library.name}: {len(names)} exported symbols")
        seen_classes = set()
        for name, version in symbols:
            if name == version or name == node + "_" + name.rpartition("_")[2] and not version:
                continue  # the version node itself
            if name.startswith(("__odr_asan", "__asan_", "__ubsan_")):
                continue  # the sanitizers' own markers, in a sanitized build only
            if not version.startswith(node + "_"):
                failures.append(f"{library.name}: {name}: version {version or 'none'}, "
                                f"not {node}_<major>")
            if INSIDES.search(name):
                failures.append(f"{library.name}: exports a part of its insides: {name}")
                continue
            cls = owner(name)
            if cls in classes and (name.startswith(("typeinfo", "vtable", "VTT", "non-virtual",
                                                    "virtual thunk", "guard")) or
                                   name.startswith(cls + "::")):
                seen_classes.add(cls)
                continue
            if any(re.match(pattern, name) for pattern in functions):
                continue
            failures.append(f"{library.name}: exports what is not its interface: {name}")
        # A symbol the loader must keep unique in the process (an inline variable or a static
        # of an inline function, exported) keeps the library loaded for good: dlclose could
        # never unload it.
        dynamic = subprocess.run(["readelf", "-W", "--dyn-syms", str(library)], check=True,
                                 capture_output=True, text=True).stdout
        for line in dynamic.splitlines():
            fields = line.split()
            if len(fields) >= 8 and fields[4] == "UNIQUE" and fields[6] != "UND":
                failures.append(f"{library.name}: {fields[7]} is a unique symbol: the library "
                                f"could not be unloaded")
        for cls in required:
            if cls not in seen_classes:
                failures.append(f"{library.name}: {cls} of its interface is not exported")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
