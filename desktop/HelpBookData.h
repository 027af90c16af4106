// The help book's pages compiled into the component (generated table).
#pragma once

#include <cstddef>

/// One page or picture of the help book: its path below resources/help ("en/6758.html"), its
/// bytes and their count.
struct VqHelpBookFile {
    const char* name;
    const unsigned char* data;
    size_t size;
};

/// Every file of the help book; `count` receives their number.
const VqHelpBookFile* VqHelpBookBlobs(size_t* count);
