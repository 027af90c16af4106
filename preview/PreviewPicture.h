// The picture of a preview: a colour map with its legend, or a line over time or over a 1-D
// grid, drawn into pixels without a window. The dialogs' panes and `vilk preview` draw alike.
#pragma once

#include <string>
#include <vector>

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
    /// The line height of the texts in pixels of the picture (a window passes its font's at the
    /// screen's scale); 0 takes a size that suits the picture's size.
    int textHeight = 0;
};

/// A rectangle of the picture, in pixels from its top left.
struct VqPreviewRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Intersects(const VqPreviewRect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

/// Where a picture put its parts: the plot (the map or the line's area inside its frame), the
/// column of the shown step's mark on a line over time, and each text with the box it takes.
struct VqPreviewLayout {
    VqPreviewRect plot;
    int stepMark = -1;
    struct Text {
        std::string text;
        VqPreviewRect box;
    };
    std::vector<Text> texts;
};

/// The colour of `t` (0 to 1) on the perceptual colour map (viridis: dark blue to yellow, even
/// steps of lightness). Values outside are clamped.
VqRgb VqPreviewColour(double t);

/// Draws `data` into a picture of `width` × `height` pixels (each at least 64, or both are
/// raised to it); `layout`, when given, receives where its parts went.
VqPreviewImage VqDrawPreview(const VqPreviewData& data, int width, int height,
                             const VqPreviewOptions& options = VqPreviewOptions(),
                             VqPreviewLayout* layout = nullptr);
