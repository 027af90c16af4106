// A picture in memory, 8-bit RGB, and its PNG form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A colour of the picture.
struct VqRgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

/// Width × height pixels, three bytes each, rows from the top.
struct VqPreviewImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    VqPreviewImage() = default;
    VqPreviewImage(int w, int h, VqRgb fill);
    /// Sets a pixel (nothing outside the picture).
    void Set(int x, int y, VqRgb c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    /// Mixes `c` into a pixel with `alpha` from 0 to 1.
    void Blend(int x, int y, VqRgb c, double alpha);
    /// Fills a rectangle.
    void Fill(int x, int y, int w, int h, VqRgb c);
    /// Draws a line of `width` pixels from (x0, y0) to (x1, y1), its edges smoothed, only within
    /// the columns `left`..`right` and the rows `top`..`bottom` (both ends included).
    void Line(double x0, double y0, double x1, double y1, VqRgb c, double width, int left, int top,
              int right, int bottom);
};

/// `a` mixed with `t` (0 to 1) of `b`.
VqRgb VqMixRgb(VqRgb a, VqRgb b, double t);
/// True for a colour darker than middle grey (by its luma).
bool VqIsDarkRgb(VqRgb c);

/// `image` as the bytes of a PNG file. False (with `*error` the cause) when it cannot be encoded.
bool VqEncodePng(const VqPreviewImage& image, std::string* bytes, std::string* error);
