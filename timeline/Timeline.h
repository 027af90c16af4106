// The period timeline of a set of files, drawn into pixels without a window: one bar per file
// over one shared calendar axis, the requested period as a band across all of them, and the
// files without a calendar axis listed apart. A window and `vilk timeline` draw alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "preview/PreviewImage.h"
#include "preview/PreviewPicture.h"

/// What the validation said of a file.
enum class VqTimelineVerdict { kValid, kInvalid, kUnreadable };

/// One file of the timeline. Times are seconds since 1970-01-01 00:00:00 UTC.
struct VqTimelineRow {
    std::string name;
    VqTimelineVerdict verdict = VqTimelineVerdict::kValid;
    /// The file has a calendar axis: its data period runs from `start` to `end`.
    bool hasPeriod = false;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

/// The requested period; either end may be open.
struct VqTimelinePeriod {
    bool hasStart = false;
    bool hasEnd = false;
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool Any() const { return hasStart || hasEnd; }
};

/// How finely a tick label names its time.
enum class VqTimelineDateUnit { kYear, kMonth, kDay, kMinute, kSecond };

/// The stretch of time a timeline shows, in seconds since 1970; empty (to <= from): every
/// file's period and the requested one.
struct VqTimelineView {
    double from = 0;
    double to = 0;
    bool Any() const { return to > from; }
};

/// How a timeline is drawn: ground and text colours (a window's theme gives them), the line
/// height of its texts (0: one that suits the picture's size), its words and how dates are
/// written. Without `formatDate` dates are ISO: "2020", "2020-03", "2020-03-14",
/// "03-14 06:00", "06:00:30".
struct VqTimelineOptions {
    VqRgb paper{255, 255, 255};
    VqRgb ink{34, 34, 34};
    int textHeight = 0;
    std::string withoutAxis = "without a calendar axis";
    std::string unreadable = "unreadable";
    std::function<std::string(std::int64_t seconds, VqTimelineDateUnit unit)> formatDate;
    /// Shown instead of the whole: bars and the band are cut at its ends; a file wholly outside
    /// it gets, where rows are tall enough for bars, an arrow at the plot's edge pointing towards
    /// its period instead of a bar (its name and mark stay).
    VqTimelineView view;
};

/// The colours the verdicts and the band take on the options' ground.
struct VqTimelineColours {
    VqRgb valid;        ///< a valid file's filled bar
    VqRgb invalid;      ///< an invalid file's outline and hatching
    VqRgb invalidFill;  ///< the ground of an invalid file's bar
    VqRgb band;         ///< the requested period
    VqRgb mark;         ///< the check and cross marks
};

VqTimelineColours VqTimelineColoursOf(const VqTimelineOptions& options);

/// Where a timeline put its parts. `bars` holds one entry per file: its bar (files drawn thinner
/// than a pixel share a pixel row) or, for a file without a calendar axis, its entry in the list
/// below; for a file outside the view the arrow that stands for its bar (no width where rows
/// are thinner than bars). `band` is empty (w = 0) without a requested
/// period or when it lies outside the view. `axis` is the stretch of time the plot spans.
struct VqTimelineLayout {
    VqPreviewRect plot;
    VqPreviewRect band;
    VqTimelineView axis;
    struct Bar {
        VqPreviewRect box;
        int row = -1;
    };
    std::vector<Bar> bars;
    std::vector<VqPreviewLayout::Text> texts;
};

/// The stretch of time a timeline without a view spans: every file's period and the requested
/// one, a little room each side (a minute at least); empty without a file with a period.
VqTimelineView VqTimelineWhole(const std::vector<VqTimelineRow>& rows,
                               const VqTimelinePeriod& requested);

/// The row drawn at (x, y), -1 for none; of files sharing a pixel row the first.
int VqTimelineRowAt(const VqTimelineLayout& layout, int x, int y);

/// Draws `rows` into a picture of `width` × `height` pixels (each at least 64). Valid and
/// invalid files differ by shape and mark, not by colour alone: a filled bar with a check mark,
/// an outlined, hatched bar with a cross. Names are written only where rows are a text line tall.
VqPreviewImage VqDrawTimeline(const std::vector<VqTimelineRow>& rows,
                              const VqTimelinePeriod& requested, int width, int height,
                              const VqTimelineOptions& options = VqTimelineOptions(),
                              VqTimelineLayout* layout = nullptr);
