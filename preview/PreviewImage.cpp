// A picture in memory, 8-bit RGB, and its PNG form through libpng's simplified interface.
#include "preview/PreviewImage.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// Sizes the buffer at three bytes per pixel, with the product taken in std::size_t rather than
// int, then writes `fill` into every triple.
VqPreviewImage::VqPreviewImage(int w, int h, VqRgb fill)
    : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = fill.r;
        rgb[i + 1] = fill.g;
        rgb[i + 2] = fill.b;
    }
}

// Each channel moves `alpha` of the way towards `c`, and adding 0.5 before the cast rounds it. For
// example, 100 towards 200 at alpha 0.25 gives 125.5, stored as 125. A pixel outside the picture
// or an alpha of 0 or less is left alone.
void VqPreviewImage::Blend(int x, int y, VqRgb c, double alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0.0) return;
    if (alpha > 1.0) alpha = 1.0;
    std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    const std::uint8_t want[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k)
        p[k] = static_cast<std::uint8_t>(p[k] + (want[k] - p[k]) * alpha + 0.5);
}

// The start is clipped to 0 and the end to the picture's edge, so a rectangle that is partly off
// the picture fills only its visible part.
void VqPreviewImage::Fill(int x, int y, int w, int h, VqRgb c) {
    for (int j = y < 0 ? 0 : y; j < y + h && j < height; ++j)
        for (int i = x < 0 ? 0 : x; i < x + w && i < width; ++i) Set(i, j, c);
}

void VqPreviewImage::Line(double x0, double y0, double x1, double y1, VqRgb c, double width,
                          int left, int top, int right, int bottom) {
    const double r = width / 2.0;
    // Narrows the caller's bounds to the segment's box, widened by the radius plus one pixel, so
    // only nearby pixels are tested.
    left = std::max(left, static_cast<int>(std::floor(std::min(x0, x1) - r - 1)));
    right = std::min(right, static_cast<int>(std::ceil(std::max(x0, x1) + r + 1)));
    top = std::max(top, static_cast<int>(std::floor(std::min(y0, y1) - r - 1)));
    bottom = std::min(bottom, static_cast<int>(std::ceil(std::max(y0, y1) + r + 1)));
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // The distance from the pixel's centre to the segment decides how much it covers.
            const double px = x + 0.5, py = y + 0.5;
            // Projects the pixel centre onto the segment and clamps it to the ends, which gives
            // round caps. A zero-length segment becomes a dot.
            double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            // Coverage falls from full at r − 0.5 to none at r + 0.5. For width 2, a distance of 1
            // gives 0.5.
            const double cover = r + 0.5 - d;
            if (cover > 0) Blend(x, y, c, cover);
        }
}

VqRgb VqMixRgb(VqRgb a, VqRgb b, double t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return VqRgb{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

bool VqIsDarkRgb(VqRgb c) {
    // Luma weights 0.299, 0.587 and 0.114 are scaled by 1000 and compared with 128 × 1000. Grey
    // 127 is dark; grey 128 is not.
    return 299 * c.r + 587 * c.g + 114 * c.b < 128000;
}

bool VqEncodePng(const VqPreviewImage& image, std::string* bytes, std::string* error) {
    png_image png;
    // The simplified API needs a zeroed png_image with its version set.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // A row stride of 0 means rows packed from the width. This call only measures the output size.
    if (!png_image_write_get_memory_size(png, size, 0, image.rgb.data(), 0, nullptr)) {
        if (error) *error = png.message;
        return false;
    }
    bytes->resize(size);
    if (!png_image_write_to_memory(&png, bytes->data(), &size, 0, image.rgb.data(), 0, nullptr)) {
        if (error) *error = png.message;
        return false;
    }
    // Trims the buffer to the number of bytes actually written.
    bytes->resize(size);
    return true;
}
