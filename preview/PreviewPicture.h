// The picture of a preview: a colour map with its legend, or a line over time or over a 1-D
// grid, drawn into pixels without a window. The dialogs' panes and `vilk preview` draw alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preview/PreviewData.h"
#include "preview/PreviewImage.h"

/// The values a request allows, as plain numbers: a value below `min` (when `hasMin`) or above
/// `max` (when `hasMax`) is marked in the picture. Neither set: nothing is marked.
struct VqPreviewValueRange {
    bool hasMin = false;
    double min = 0.0;
    bool hasMax = false;
    double max = 0.0;
    bool Any() const { return hasMin || hasMax; }
};

/// The period a request asks for, in seconds since 1970-01-01 00:00:00 (UTC); either end may be
/// open. Steps of a calendar axis before its start or after its end are marked.
struct VqPreviewPeriod {
    bool hasStart = false;
    std::int64_t start = 0;
    bool hasEnd = false;
    std::int64_t end = 0;
    bool Any() const { return hasStart || hasEnd; }
};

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
    /// The line under a picture with a value range: "%1 of %2 %3 above %4" (count, total, the
    /// noun, the limit with its unit); below, and both ("%1 of %2 %3 below %4, %5 above %6").
    std::string countAbove = "%1 of %2 %3 above %4";
    std::string countBelow = "%1 of %2 %3 below %4";
    std::string countBoth = "%1 of %2 %3 below %4, %5 above %6";
    /// The nouns counted: the cells of a map, the values of a line; one and more than one.
    std::string cellOne = "cell";
    std::string cellMany = "cells";
    std::string valueOne = "value";
    std::string valueMany = "values";
    /// Added for a dynamic item's map or line over x.
    std::string atThisStep = "at this step";
    /// Added when values are missing: "%1 without a value (NaN)".
    std::string countMissing = "%1 without a value (NaN)";
    /// The legend of the steps outside the requested period on a line over time.
    std::string outsidePeriod = "outside the requested period";
    /// Values outside this range are hatched (a map) or marked (a line) in a colour that is not
    /// in the colour map, and counted in a line under the picture.
    VqPreviewValueRange range;
    /// Steps of a line over time outside this period are shaded.
    VqPreviewPeriod period;
    /// The locale whose thousands separator groups the counts; empty: the user's (VqCountText).
    std::string countLocale;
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

/// How many of the values drawn (a map's layer, a line's values) lie below and above a range,
/// and how many are missing (NaN, never counted as below or above).
struct VqPreviewCounts {
    long long total = 0;
    long long below = 0;
    long long above = 0;
    long long missing = 0;
};
VqPreviewCounts VqPreviewCountValues(const VqPreviewData& data, const VqPreviewValueRange& range);

/// The line under the picture for `counts`: "312 of 10,000 cells above 0.5 m at this step",
/// counts grouped as people read them, nothing when `options.range` sets no limit.
std::string VqPreviewCountText(const VqPreviewData& data, const VqPreviewCounts& counts,
                               const VqPreviewOptions& options);

/// Whether step `step` of `data` lies within `period`: 1 within (or no period), 0 outside, -1
/// when its date is not known (no calendar axis, or a step between the first and the last of a
/// non-equidistant one).
int VqPreviewStepInPeriod(const VqPreviewData& data, const VqPreviewPeriod& period, long long step);

/// The colour of marked values and steps: not in the colour map, and standing out from `paper`.
VqRgb VqPreviewMarkColour(VqRgb paper);

/// The colour of `t` (0 to 1) on the perceptual colour map (viridis: dark blue to yellow, even
/// steps of lightness). Values outside are clamped.
VqRgb VqPreviewColour(double t);

/// Draws `data` into a picture of `width` × `height` pixels (each at least 64, or both are
/// raised to it); `layout`, when given, receives where its parts went.
VqPreviewImage VqDrawPreview(const VqPreviewData& data, int width, int height,
                             const VqPreviewOptions& options = VqPreviewOptions(),
                             VqPreviewLayout* layout = nullptr);
