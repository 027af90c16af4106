// The help book's pages compiled into the component (generated table).
#pragma once

#include "platform/EmbeddedFile.h"

/// Every page or picture of the help book, named by its path below resources/help
/// ("en/6758.html"); `count` receives their number.
const VqEmbeddedFile* VqHelpBookBlobs(size_t* count);
