#!/usr/bin/env python3
"""The built libraries against the ABI baselines of the repository.

    abi_compatible.py BASELINES LIBDIR SUPPRESSIONS

For each baseline BASELINES/<name>.abi, the library lib<name>.so.<major> of LIBDIR is compared
with abidiff, with the library's suppressions SUPPRESSIONS/<name>.suppr (only the types of its
interface headers count). Symbols added since the baseline are compatible; anything else that
abidiff reports (a symbol removed, a changed function, a class that changed its layout) fails,
unless the library's SONAME major number was raised. A raised number needs a new baseline
(`cmake --build <dir> --target abi-baselines`, docs/abi.md): the check fails until it exists.
"""
import re
import subprocess
import sys
from pathlib import Path


def soname_of_library(library):
    out = subprocess.run(["readelf", "-d", str(library)], check=True, capture_output=True,
                         text=True).stdout
    match = re.search(r"\(SONAME\)\s+Library soname: \[([^\]]+)\]", out)
    return match.group(1) if match else None


def soname_of_baseline(baseline):
    with open(baseline, encoding="utf-8") as text:
        head = text.read(4096)
    match = re.search(r"soname='([^']+)'", head)
    return match.group(1) if match else None


def main():
    baselines, libdir, suppressions = (Path(arg) for arg in sys.argv[1:4])
    failures = 0
    for baseline in sorted(baselines.glob("*.abi")):
        name = baseline.stem
        built = sorted(libdir.glob(f"lib{name}.so.*[0-9]"))
        if not built:
            print(f"FAIL {name}: no library lib{name}.so.* in {libdir}")
            failures += 1
            continue
        library = built[0]
        old, new = soname_of_baseline(baseline), soname_of_library(library)
        if old != new:
            print(f"FAIL {name}: the baseline is of {old}, the library is {new}: write the "
                  f"baselines of the new major number (target abi-baselines)")
            failures += 1
            continue
        result = subprocess.run(
            ["abidiff", "--no-added-syms", "--no-show-locs",
             "--suppressions", str(suppressions / f"{name}.suppr"), str(baseline),
             str(library)], capture_output=True, text=True)
        if result.returncode == 0:
            print(f"{new}: compatible with its baseline")
            continue
        failures += 1
        kind = "incompatible" if result.returncode & 8 else "changed"
        if result.returncode & 3:
            kind = "not compared (abidiff failed)"
        print(f"FAIL {new}: interface {kind}; raise its SONAME major number in "
              f"abi/Versions.cmake and write new baselines, or undo the change:")
        print(result.stdout + result.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
