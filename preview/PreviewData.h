// The values of one item, read for a quick look: one layer of one time step, or a series over
// time, with what the picture needs to label them. No window, no toolkit.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/pexa/pexa.h"

/// What to show: item `item` (from 1) of a file, dynamic or static, at a time step and a layer.
struct VqPreviewRequest {
    std::string path;
    int item = 1;
    bool isStatic = false;
    long long step = 0;   ///< from 0; ignored for a static item
    long long layer = 0;  ///< from 0; the layer of an item of 3 or more dimensions
    /// One colour scale over every layer of the step instead of the shown layer's own.
    bool sameScale = false;
};

/// How the values are drawn.
enum class VqPreviewKind {
    kMap,           ///< a colour map over a 2-D grid (or one layer of a 3-D or 4-D grid)
    kLineOverTime,  ///< the values of a single grid point over every time step
    kLineOverX,     ///< the values of a 1-D grid at one step, over its axis
};

/// The values of a request and their labels.
struct VqPreviewData {
    VqPreviewKind kind = VqPreviewKind::kMap;
    std::string name;  ///< item name
    std::string unit;  ///< unit text of the values
    std::string axisUnit;
    int dimensions = 0;
    int counts[4] = {1, 1, 1, 1};
    bool isStatic = false;
    long long steps = 1;   ///< time steps of the item (1 for a static item)
    long long step = 0;    ///< the step shown
    long long layers = 1;  ///< layers of a 3-D or 4-D grid (nz × nf), else 1
    long long layer = 0;
    /// Map: nx × ny values of the layer, x fastest. Line over x: nx values. Line over time: one
    /// value per time step.
    std::vector<double> values;
    /// Map and line over x: the grid's coordinate per column (xs) and row (ys), ascending or
    /// not as the file has them; the axes are labelled from them. Line over time: the time of
    /// each step (seconds after the first step on a calendar axis, else in the axis unit).
    std::vector<double> xs, ys;
    /// The grid is curvilinear: xs and ys are grid indices.
    bool indexAxes = false;
    /// The coordinates of the third (depth) and fourth (member) dimension, one per index; empty
    /// where the grid has no such dimension or gives no coordinates (a curvilinear grid).
    std::vector<double> zs, fs;
    /// The smallest and largest value of the shown layer (of every layer of the step with
    /// `sameScale`), NaN ignored; for a line over time, of the whole series. `hasRange` is false
    /// when every value is NaN.
    bool sameScale = false;
    bool hasRange = false;
    double minimum = 0.0;
    double maximum = 0.0;
    /// The time axis: calendar (dates), relative (`timeUnit` text) or none.
    bool calendar = false;
    std::int64_t startSeconds = 0;  ///< calendar: seconds of the first step since 1970-01-01
    std::string timeUnit;           ///< relative: unit text of the times
    /// The time steps are evenly spaced and their times known; otherwise steps are counted.
    bool timesKnown = false;
    /// Time of step k: timeStart + k × timeStep (calendar: seconds after startSeconds; relative:
    /// in the axis unit).
    double timeStart = 0.0;
    double timeStep = 0.0;
    /// A non-equidistant calendar axis: the library gives its first step's date and the span to
    /// its last step (seconds) but not the steps between, so only those two have dates.
    bool spanKnown = false;
    double timeSpan = 0.0;
};

/// The layer choice's entry for layer `layer` (from 0): "3 / 10", with the depth where the
/// grid has one ("3 / 10: 25 m") and the member value of a 4-D grid ("3 / 20: 25 m, 2").
std::string VqPreviewLayerText(const VqPreviewData& data, long long layer);

/// The time of step `step` of `data` as a text: "2020-01-01 06:00:00" on a calendar axis (the
/// first and last step of a non-equidistant one), "3600 s" on a relative one, "step 4 of 12"
/// (with `stepWord` and `ofWord`) when not known.
std::string VqPreviewStepText(const VqPreviewData& data, long long step,
                              const std::string& stepWord = "step",
                              const std::string& ofWord = "of");

/// Seconds since 1970-01-01 00:00:00 as "YYYY-MM-DD HH:MM:SS" (UTC, proleptic Gregorian).
std::string VqPreviewDateText(std::int64_t seconds);

/// Failures of VqLoadPreview, each with its own text (VqPreviewErrorText).
enum class VqPreviewError {
    kNone,
    kOpen,      ///< the file cannot be read (the data-file library's text follows)
    kNoItem,    ///< no such item
    kNoStep,    ///< no such time step
    kNoLayer,   ///< no such layer
    kRead,      ///< the values cannot be read (the library's text follows)
    kTooLarge,  ///< a grid too large to be held
};

/// Reads what `request` asks for into `data`. On failure `*message` names the cause (in
/// English, for tools and logs) and the result says which it was.
VqPreviewError VqLoadPreview(const VqPreviewRequest& request, VqPreviewData* data,
                             std::string* message);

/// As VqLoadPreview, on a file already open. `cancel`, when given, is polled between the reads
/// of a series over time; a load it stops ends early with `data` incomplete.
VqPreviewError VqLoadPreviewFrom(VilkHeader* header, pexaFile* file,
                                 const VqPreviewRequest& request, VqPreviewData* data,
                                 std::string* message, const std::atomic<bool>* cancel = nullptr);
