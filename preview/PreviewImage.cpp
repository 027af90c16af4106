// A picture in memory, 8-bit RGB, and its PNG form through libpng's simplified interface.
#include "preview/PreviewImage.h"

#include <png.h>

#include <cstring>

VqPreviewImage::VqPreviewImage(int w, int h, VqRgb fill)
    : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = fill.r;
        rgb[i + 1] = fill.g;
        rgb[i + 2] = fill.b;
    }
}

void VqPreviewImage::Blend(int x, int y, VqRgb c, double alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0.0) return;
    if (alpha > 1.0) alpha = 1.0;
    std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    const std::uint8_t want[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k)
        p[k] = static_cast<std::uint8_t>(p[k] + (want[k] - p[k]) * alpha + 0.5);
}

void VqPreviewImage::Fill(int x, int y, int w, int h, VqRgb c) {
    for (int j = y < 0 ? 0 : y; j < y + h && j < height; ++j)
        for (int i = x < 0 ? 0 : x; i < x + w && i < width; ++i) Set(i, j, c);
}

bool VqWritePng(const VqPreviewImage& image, const std::string& path, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr)) {
        if (error) *error = png.message;
        return false;
    }
    return true;
}
