// The icons the desktop part brings along, compiled in (generated table).
#pragma once

#include "platform/EmbeddedFile.h"

/// Every bundled icon ("application-x-vilk.svg"); `count` receives their number.
const VqEmbeddedFile* VqDesktopIconBlobs(size_t* count);
