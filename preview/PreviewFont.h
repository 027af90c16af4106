// Text on a picture: the desktop's sans-serif face (found with fontconfig) drawn with FreeType.
#pragma once

#include <memory>
#include <string>

#include "preview/PreviewImage.h"

/// One face at one pixel size. Without a font on the system every text is empty: widths are 0
/// and nothing is drawn, so a picture still comes out.
class VqPreviewFont {
public:
    explicit VqPreviewFont(int pixelSize);
    ~VqPreviewFont();
    VqPreviewFont(const VqPreviewFont&) = delete;
    VqPreviewFont& operator=(const VqPreviewFont&) = delete;

    bool Ok() const;
    /// Pixels from the baseline up to the top of the tallest letters, and the line height.
    int Ascent() const;
    int LineHeight() const;
    /// Width of `text` (UTF-8; a byte that is no UTF-8 is taken as Latin-1).
    int Width(const std::string& text) const;
    /// Draws `text` with its baseline's left end at (x, y).
    void Draw(VqPreviewImage& image, int x, int y, const std::string& text, VqRgb colour) const;
    /// Draws `text` turned a quarter left (reading upwards), its baseline's start at (x, y).
    void DrawUp(VqPreviewImage& image, int x, int y, const std::string& text, VqRgb colour) const;
    /// `text` cut at the end with "…" so that it fits `width` pixels.
    std::string Fit(const std::string& text, int width) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
