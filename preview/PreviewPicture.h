// The picture of a preview: a colour map with its legend, or a line over time or over a 1-D
// grid, drawn into pixels without a window. The dialogs' panes and `vilk preview` draw alike.
#pragma once

#include <string>

#include "preview/PreviewData.h"
#include "preview/PreviewImage.h"

/// How a picture is drawn: the words it shows, in the user's language (English by default), and
/// the colours of its ground and its texts (a window's theme gives them; dark on white by
/// default). Frames, grid lines and the line take shades that suit the ground; the colour map
/// keeps its colours.
struct VqPreviewOptions {
    std::string step = "step";
    std::string of = "of";
    std::string layer = "layer";
    std::string index = "index";
    std::string noValues = "no values: every value is missing (NaN)";
    std::string constant = "every value is";
    VqRgb paper{255, 255, 255};
    VqRgb ink{34, 34, 34};
};

/// The colour of `t` (0 to 1) on the perceptual colour map (viridis: dark blue to yellow, even
/// steps of lightness). Values outside are clamped.
VqRgb VqPreviewColour(double t);

/// Draws `data` into a picture of `width` × `height` pixels (each at least 64, or both are
/// raised to it).
VqPreviewImage VqDrawPreview(const VqPreviewData& data, int width, int height,
                             const VqPreviewOptions& options = VqPreviewOptions());
