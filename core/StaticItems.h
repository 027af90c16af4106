// Walking the static items of an open file.
#pragma once

#include "core/pexa/pexa.h"

/// Positions the file before its static items and hands each one to `visit`, releasing it
/// afterwards (also the one at which the walk stops). `visit` returns false to stop the walk.
///
/// Returns true when the walk reached the end of the static items, or `visit` stopped it; false
/// when the data-file library could not position before the static items or failed to read
/// one (a damaged static block): a read error never looks like the end of the list, so a check
/// that must look at every static item fails on such a file. A null header or file holds no
/// static items to read: nothing is visited and the walk succeeds.
template <typename Visit>
[[nodiscard]] bool VqForEachStaticItem(VilkHeader* header, pexaFile* file, Visit visit) {
    if (!header || !file) return true;
    if (vilkFindBlockStatic(header, file) != 0) return false;
    for (;;) {
        int status = 0;
        staticItemS* set = vilkStaticRead(file, &status);
        if (!set) return status == 0;
        absItemS* item = vilkItemS(set);
        if (!item) {
            vilkStaticDestroy(&set);
            return false;
        }
        const bool more = visit(item);
        vilkStaticDestroy(&set);
        if (!more) return true;
    }
}
