// The resource files compiled into the UI library (generated table).
#pragma once

#include "platform/EmbeddedFile.h"

/// All embedded files ("6773.xrc", "6610.png"); `count` receives their number.
const VqEmbeddedFile* VqUiResourceBlobs(size_t* count);
