// The help book's pages compiled into the component (generated table).
#pragma once

#include "ui/UiResourceData.h"

/// Every file of the help book, named by its path below resources/help ("en/6758.html").
const VqUiResourceBlob* VqHelpBookBlobs(size_t* count);
