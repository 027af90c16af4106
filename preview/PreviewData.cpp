// The values of one item, read for a quick look, and the texts of its time steps.
#include "preview/PreviewData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/ItemGrid.h"
#include "core/pexa/TimeAxisType.h"
#include "core/pexa/VilkAxisKind.h"
#include "core/pexa/VilkOpenFile.h"
#include "core/rimo/rimo.h"
#include "platform/CivilDate.h"

namespace {

// Coordinates of an equidistant dimension: origin plus index times interval.
std::vector<double> Even(int n, float origin, float interval) {
    // Computed in double, so origin 10, interval 0.5 and n 3 give 10, 10.5 and 11; n is one of the
    // data's counts, which are at least 1.
    std::vector<double> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = origin + double(i) * interval;
    return out;
}

// Reads n entries of `x` when it is given; with a null `x` the coordinates are the indices 0 to
// n-1.
std::vector<double> List(int n, const float* x) {
    std::vector<double> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = x ? x[i] : double(i);
    return out;
}

// The coordinates of the first two dimensions of an item's grid, and its axis unit text; the
// counts are the data's (at least 1 each).
void ReadAxes(const VqItemGrid& grid, VqPreviewData& data) {
    // The grid's origins, intervals and coordinates are indexed from 1 for the first dimension,
    // the same offset as `grid.counts[d + 1]` in VqLoadPreviewFrom.
    switch (VilkAxisKindInfoOf(grid.kind).grid) {
        case VilkGrid::kEquidistant:
            data.xs = Even(data.counts[0], grid.origins[1], grid.intervals[1]);
            data.ys = Even(data.counts[1], grid.origins[2], grid.intervals[2]);
            // zs and fs stay empty for a dimension the item lacks, which makes VqPreviewLayerText
            // leave out the depth or member value.
            if (data.dimensions >= 3)
                data.zs = Even(data.counts[2], grid.origins[3], grid.intervals[3]);
            if (data.dimensions >= 4)
                data.fs = Even(data.counts[3], grid.origins[4], grid.intervals[4]);
            break;
        case VilkGrid::kNonEquidistant:
            data.xs = List(data.counts[0], grid.coordinates[1]);
            data.ys = List(data.counts[1], grid.coordinates[2]);
            // A non-equidistant fourth dimension gets no coordinates here, so fs stays empty for
            // it.
            if (data.dimensions >= 3 && grid.coordinates[3])
                data.zs = List(data.counts[2], grid.coordinates[3]);
            break;
        default:
            // Curvilinear grids are shown over their indices.
            data.indexAxes = true;
            data.xs = List(data.counts[0], nullptr);
            data.ys = List(data.counts[1], nullptr);
            break;
    }
    // A 1-D item has counts[1] of 1, so one y coordinate was made above; it is dropped so that
    // only xs labels the line.
    if (data.dimensions < 2) data.ys.clear();
    data.axisUnit = grid.read && grid.unitText ? grid.unitText : "";
}

// The file's time axis: kind, number of steps, and the time of each step when known.
// Seconds since 1970 of a calendar axis' start date and time; false when they are no date.
bool StartSeconds(const char* date, const char* time, std::int64_t* seconds) {
    // The date is split on '-' and the time on ':'; only the month and day-of-month ranges are
    // checked here. For example, day count 1 at 00:00:10 gives 1 × 86400 + 10 = 86410.
    int day[3] = {}, clock[3] = {};
    if (!VqReadNumberTriple(date, '-', day) || !VqReadNumberTriple(time, ':', clock) ||
        day[1] < 1 || day[1] > 12 || day[2] < 1 || day[2] > 31)
        return false;
    *seconds =
        VqDaysFromCivil(day[0], static_cast<unsigned>(day[1]), static_cast<unsigned>(day[2])) *
            86400 +
        clock[0] * 3600 + clock[1] * 60 + clock[2];
    return true;
}

// Only the axis kind the header reports is tried. A relative non-equidistant axis, a failed
// getter, an unreadable start date or a step that cannot be converted to seconds leaves timesKnown
// and spanKnown false, so steps are counted.
void ReadTime(VilkHeader* header, VqPreviewData& data) {
    const int kind = vilkGetTimeAxisType(header);
    int unit = 0, steps = 0;
    const char *unitText = nullptr, *date = nullptr, *time = nullptr;
    double start = 0.0, step = 0.0;
    std::int64_t startSeconds = 0;
    if (kind == TimeAxisEqRelative &&
        vilkGetEqTimeAxis(header, &unit, &unitText, &start, &step, &steps, nullptr) == 0) {
        data.timesKnown = true;
        data.timeUnit = unitText ? unitText : "";
        data.timeStart = start;
        data.timeStep = step;
        return;
    }
    // The step is converted to seconds and timeStart is 0, so with a 6-hour step (21600 s) step 2
    // lies at startSeconds + 43200.
    if (kind == TimeAxisEqCalendar && vilkGetEqCalendarAxis(header, &date, &time, &unit, &unitText,
                                                            &start, &step, &steps, nullptr) == 0) {
        double seconds = 0.0;
        if (StartSeconds(date, time, &startSeconds) &&
            rimoConvertUnit(unit, step, RIMO_UNIT_SECOND, &seconds) != 0 &&
            std::isfinite(seconds)) {
            data.calendar = true;
            data.timesKnown = true;
            data.startSeconds = startSeconds;
            data.timeStart = 0.0;
            data.timeStep = seconds;
        }
        return;
    }
    if (kind == TimeAxisNeqCalendar &&
        vilkGetNeqCalendarAxis(header, &date, &time, &unit, &unitText, &start, &step, &steps,
                               nullptr) == 0) {
        // `step` is the span from the first step to the last.
        double seconds = 0.0;
        // Only the span's end points get dates, so a negative or non-finite span is rejected and
        // neither is shown.
        if (StartSeconds(date, time, &startSeconds) &&
            rimoConvertUnit(unit, step, RIMO_UNIT_SECOND, &seconds) != 0 &&
            std::isfinite(seconds) && seconds >= 0) {
            data.calendar = true;
            data.spanKnown = true;
            data.startSeconds = startSeconds;
            data.timeSpan = seconds;
        }
    }
}

// Writes only through a non-null pointer, so callers may pass no message.
template <typename T>
void Set(T* out, const T& value) {
    if (out) *out = value;
}

}  // namespace

std::string VqPreviewDateText(std::int64_t seconds) {
    // Integer division truncates toward zero, so a negative time leaves a negative remainder.
    // Moving it into 0 to 86399 and borrowing a day floors the division: -1 becomes day -1 at
    // 86399 s, 23:59:59 of the previous day.
    std::int64_t days = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t y = 0;
    int m = 0, d = 0;
    VqCivilFromDays(days, &y, &m, &d);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(y),
                  m, d, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return text;
}

// The layer index runs depth fastest: with 5 depths, layer 7 has depth index 7 % 5 = 2 and member
// index 7 / 5 = 1, and its text starts "8 / 10".
std::string VqPreviewLayerText(const VqPreviewData& data, long long layer) {
    std::string text = std::to_string(layer + 1) + " / " + std::to_string(data.layers);
    const long long nz = std::max(1, data.counts[2]);
    const std::size_t z = static_cast<std::size_t>(layer % nz);
    const std::size_t f = static_cast<std::size_t>(layer / nz);
    char number[64];
    if (z < data.zs.size()) {
        std::snprintf(number, sizeof number, "%g", data.zs[z]);
        text += std::string(": ") + number;
        if (!data.axisUnit.empty()) text += " " + data.axisUnit;
    }
    // Without depth coordinates the member value follows ": " directly instead of ", ".
    if (f < data.fs.size()) {
        std::snprintf(number, sizeof number, "%g", data.fs[f]);
        text += (z < data.zs.size() ? ", " : ": ") + std::string(number);
    }
    return text;
}

// The cases are tried in order. A non-equidistant calendar axis dates only its first and last
// step; its steps between fall through to the counted text, because timesKnown stays false. For
// example, step 3 of 12 gives "step 4 of 12".
std::string VqPreviewStepText(const VqPreviewData& data, long long step,
                              const std::string& stepWord, const std::string& ofWord) {
    char text[128];
    if (data.isStatic) return "";
    if (data.spanKnown && (step == 0 || step == data.steps - 1))
        return VqPreviewDateText(
            data.startSeconds +
            (step == 0 ? 0 : static_cast<std::int64_t>(std::llround(data.timeSpan))));
    // The seconds are rounded to the nearest whole second before the date is formed.
    if (data.timesKnown && data.calendar)
        return VqPreviewDateText(data.startSeconds +
                                 static_cast<std::int64_t>(std::llround(step * data.timeStep)));
    if (data.timesKnown) {
        std::snprintf(text, sizeof text, "%g %s", data.timeStart + double(step) * data.timeStep,
                      data.timeUnit.c_str());
        return text;
    }
    std::snprintf(text, sizeof text, "%s %lld %s %lld", stepWord.c_str(), step + 1, ofWord.c_str(),
                  data.steps);
    return text;
}

VqPreviewError VqLoadPreviewFrom(VilkHeader* header, pexaFile* file,
                                 const VqPreviewRequest& request, VqPreviewData* out,
                                 std::string* message, const std::atomic<bool>* cancel) {
    // The result is built in a local and moved into `*out` only on success, so every failure
    // leaves `*out` as it was.
    VqPreviewData data;
    absItemS* item = nullptr;
    staticItemS* set = nullptr;
    // The static set read last stays alive until the function returns and is destroyed on every
    // return path.
    struct StaticSet {
        staticItemS** set;
        ~StaticSet() { vilkStaticDestroy(set); }
    } release{&set};
    if (request.isStatic) {
        int status = 0;
        // Static items are read one set after another, so item n takes n reads, each destroying
        // the set before it; an item below 1 reads nothing, and running out of sets leaves `set`
        // null.
        if (request.item >= 1 && vilkFindBlockStatic(header, file) == 0) {
            for (int i = 1; i <= request.item; ++i) {
                vilkStaticDestroy(&set);
                set = vilkStaticRead(file, &status);
                if (!set) break;
            }
        }
        item = vilkItemS(set);
    } else {
        item = vilkItemD(header, request.item);
    }
    if (!item) {
        Set(message, std::string("no ") + (request.isStatic ? "static" : "dynamic") + " item " +
                         std::to_string(request.item));
        return VqPreviewError::kNoItem;
    }
    const char *name = nullptr, *unit = nullptr;
    vilkGetItemInfo(item, nullptr, nullptr, &name, nullptr, &unit, nullptr);
    data.name = name ? name : "";
    data.unit = unit ? unit : "";
    data.isStatic = request.isStatic;
    data.dimensions = vilkGetItemDim(item);
    // The grid's point counts per dimension (1 past its dimensions, and where unread).
    const VqItemGrid grid = VqReadItemGrid(item);
    // Dimension d takes grid.counts[d + 1]. A count of 1 or less, a dimension past grid.axes, or
    // an unread grid gives 1, so the product never drops to 0: axes 2 with counts 100 and 50 give
    // {100, 50, 1, 1} and 5000 points.
    for (int d = 0; d < 4; ++d)
        data.counts[d] =
            grid.read && d < grid.axes && grid.counts[d + 1] > 1 ? grid.counts[d + 1] : 1;
    long long points = 1;
    for (const int count : data.counts) points *= count;
    int fileSteps = 0;
    // Each getter is asked only for the step count; fileSteps keeps the last value any of them
    // writes, and 0 or less counts as one step.
    vilkGetEqTimeAxis(header, nullptr, nullptr, nullptr, nullptr, &fileSteps, nullptr);
    vilkGetNeqTimeAxis(header, nullptr, nullptr, nullptr, nullptr, &fileSteps, nullptr);
    vilkGetEqCalendarAxis(header, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &fileSteps,
                          nullptr);
    vilkGetNeqCalendarAxis(header, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &fileSteps,
                           nullptr);
    data.steps = request.isStatic ? 1 : (fileSteps > 0 ? fileSteps : 1);
    data.step = request.isStatic ? 0 : request.step;
    if (data.step < 0 || data.step >= data.steps) {
        Set(message, "no time step " + std::to_string(request.step) + " (the item has " +
                         std::to_string(data.steps) + ", counted from 0)");
        return VqPreviewError::kNoStep;
    }
    // Counts {100, 50, 5, 2} give 5000 points per layer and 50000 / 5000 = 10 layers; layer 7 then
    // starts at value 35000.
    const long long layerPoints = static_cast<long long>(data.counts[0]) * data.counts[1];
    data.layers = data.dimensions >= 3 ? points / layerPoints : 1;
    data.layer = request.layer;
    if (data.layer < 0 || data.layer >= data.layers) {
        Set(message, "no layer " + std::to_string(request.layer) + " (the item has " +
                         std::to_string(data.layers) + ", counted from 0)");
        return VqPreviewError::kNoLayer;
    }

    data.sameScale = request.sameScale;
    // A NaN compares false both ways, so it never moves lo or hi. An all-NaN or empty input leaves
    // lo at +inf above hi at -inf, which gives hasRange false with both bounds 0.
    auto range = [&data](const double* v, std::size_t n) {
        double lo = INFINITY, hi = -INFINITY;
        for (std::size_t i = 0; i < n; ++i) {
            if (v[i] < lo) lo = v[i];
            if (v[i] > hi) hi = v[i];
        }
        data.hasRange = lo <= hi;
        data.minimum = data.hasRange ? lo : 0.0;
        data.maximum = data.hasRange ? hi : 0.0;
    };

    // A static item, or one with a single step, goes to the single-step path below even when it
    // has a single point.
    if (points == 1 && !request.isStatic && data.steps > 1) {
        // A single grid point: its value at every step, one read each.
        data.kind = VqPreviewKind::kLineOverTime;
        ReadTime(header, data);
        data.values.resize(static_cast<std::size_t>(data.steps));
        data.xs.resize(static_cast<std::size_t>(data.steps));
        for (long long k = 0; k < data.steps; ++k) {
            // On cancel the loop stops, and the series is returned with the unread steps' values
            // and xs left at the 0 they were sized with.
            if (cancel && cancel->load()) break;
            const int r = vilkReadItemStep(header, file, item, k,
                                           &data.values[static_cast<std::size_t>(k)], 1);
            if (r != VILK_NOERR) {
                Set(message, std::string("step ") + std::to_string(k) + ": " + vilkStrError(r));
                return VqPreviewError::kRead;
            }
            // xs holds seconds after the first step on an equidistant calendar axis (timeStart is
            // 0) and axis units on a relative one. When no times are known, including a
            // non-equidistant calendar axis, it holds the step index.
            data.xs[static_cast<std::size_t>(k)] =
                data.timesKnown ? data.timeStart + double(k) * data.timeStep : double(k);
        }
        range(data.values.data(), data.values.size());
        *out = std::move(data);
        return VqPreviewError::kNone;
    }

    ReadTime(header, data);
    ReadAxes(grid, data);
    data.kind = data.dimensions >= 2 ? VqPreviewKind::kMap : VqPreviewKind::kLineOverX;
    if (data.kind == VqPreviewKind::kLineOverX) data.ys.clear();
    std::vector<double> step;
    try {
        // The read below takes the whole step, so every layer is held even when only one is shown.
        step.resize(static_cast<std::size_t>(points));
    } catch (const std::exception&) {  // bad_alloc, or length_error past the address space
        Set(message, "the grid of " + std::to_string(points) + " points is too large");
        return VqPreviewError::kTooLarge;
    }
    const int r = vilkReadItemStep(header, file, item, data.step, step.data(), points);
    if (r != VILK_NOERR) {
        Set(message, std::string(vilkStrError(r)));
        return VqPreviewError::kRead;
    }
    if (data.layers > 1) {
        // The colours spread over the shown layer's own values unless every layer shares one
        // scale: a layer of a deep sea or a tall air column spans a fraction of the step's range.
        const auto first = step.begin() + data.layer * layerPoints;
        if (data.sameScale)
            range(step.data(), step.size());
        else
            range(&*first, static_cast<std::size_t>(layerPoints));
        data.values.assign(first, first + layerPoints);
    } else {
        range(step.data(), step.size());
        data.values = std::move(step);
    }
    *out = std::move(data);
    return VqPreviewError::kNone;
}

VqPreviewError VqLoadPreview(const VqPreviewRequest& request, VqPreviewData* data,
                             std::string* message) {
    // Opens the file for this call only; VqLoadPreviewFrom then runs without a cancel flag.
    const CVilkOpenFile f(request.path.c_str());
    if (!f.IsOpen()) {
        Set(message, std::string("not a readable Vilk file: ") + vilkStrError(f.Result()));
        return VqPreviewError::kOpen;
    }
    return VqLoadPreviewFrom(f.Header(), f.File(), request, data, message);
}
