// Reading back the PNG files the preview writes, to look at their pixels.
#pragma once

#include <png.h>

#include <cstring>
#include <string>
#include <utility>

#include "preview/PreviewImage.h"

namespace vqtest {

/// Reads a PNG file as RGB; false when it cannot be read.
inline bool ReadPng(const std::string& path, VqPreviewImage* image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = PNG_FORMAT_RGB;
    VqPreviewImage out(static_cast<int>(png.width), static_cast<int>(png.height), VqRgb{});
    if (!png_image_finish_read(&png, nullptr, out.rgb.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    *image = std::move(out);
    return true;
}

}  // namespace vqtest
