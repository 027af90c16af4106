// The resource files compiled into the UI library (generated table).
#pragma once

#include <cstddef>

/// One embedded file: its name ("6773.xrc", "6610.png"), its bytes and their count.
struct VqUiResourceBlob {
    const char* name;
    const unsigned char* data;
    size_t size;
};

/// All embedded files; `count` receives their number.
const VqUiResourceBlob* VqUiResourceBlobs(size_t* count);
