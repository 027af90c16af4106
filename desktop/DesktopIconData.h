// The icons the desktop part brings along, compiled in (generated table).
#pragma once

#include <cstddef>

/// One icon file: its name ("application-x-vilk.svg"), its bytes and their count.
struct VqDesktopIconFile {
    const char* name;
    const unsigned char* data;
    size_t size;
};

/// Every bundled icon; `count` receives their number.
const VqDesktopIconFile* VqDesktopIconBlobs(size_t* count);
