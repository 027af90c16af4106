// Walking the static items of an open file.
#pragma once

#include "core/pexa/pexa.h"

/// Positions the file before its static items and hands each one to `visit`, releasing it
/// afterwards (also the one at which the walk stops). `visit` returns false to stop the walk.
/// Nothing is visited when the file or header is null or has no static block.
template <typename Visit>
void VqForEachStaticItem(VilkHeader* header, pexaFile* file, Visit visit) {
    if (!header || !file || vilkFindBlockStatic(header, file) != 0) return;
    for (;;) {
        int status = 0;
        staticItemS* set = vilkStaticRead(file, &status);
        if (!set) return;
        const bool more = visit(vilkItemS(set));
        vilkStaticDestroy(&set);
        if (!more) return;
    }
}
