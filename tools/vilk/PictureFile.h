// The pictures `vilk` draws, written as PNG files.
#pragma once

#include <string>

#include "preview/PreviewImage.h"

/// Writes `image` to `path` as PNG, whole or not at all (a failed write leaves what was there).
/// False when it could not, after saying why on standard error as
/// "<command>: <path>: cannot be written: <cause>".
bool WritePictureFile(const VqPreviewImage& image, const std::string& path, const char* command);
