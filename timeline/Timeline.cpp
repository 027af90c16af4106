// The period timeline, drawn into pixels: a shared calendar axis, one bar per file, the
// requested period as a band, and the files without a calendar axis listed below.
#include "timeline/Timeline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/CivilDate.h"
#include "preview/PreviewData.h"
#include "preview/PreviewFont.h"
#include "timeline/TimelineDateText.h"

namespace {

// Without a formatter of the caller's, dates are ISO whatever the process's locale.
std::string IsoDate(std::int64_t seconds, VqTimelineDateUnit unit) {
    return VqTimelineDateText(seconds, unit, "C");
}

struct Tick {
    double seconds;
    std::string text;
};

// Ticks between `from` and `to` (seconds since 1970): whole seconds up to weeks, or whole months
// up to centuries apart; the shortest step whose widest label, plus `gap`, fits its distance.
std::vector<Tick> Ticks(double from, double to, int width,
                        const std::function<std::string(std::int64_t, VqTimelineDateUnit)>& format,
                        const VqPreviewFont& font, int gap) {
    static const double kSeconds[] = {1,     2,     5,     10,    15,     30,    60,
                                      120,   300,   600,   900,   1800,   3600,  7200,
                                      10800, 21600, 43200, 86400, 172800, 604800};
    static const int kMonths[] = {1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200, 6000, 12000};
    std::vector<Tick> ticks;
    if (!(to > from) || width <= 0) return ticks;
    const double perPixel = (to - from) / width;
    auto fits = [&](double step) {
        int widest = 0;
        for (const Tick& t : ticks) widest = std::max(widest, font.Width(t.text));
        return step / perPixel >= widest + gap;
    };
    for (double step : kSeconds) {
        // A step too short for even a label of one letter is not tried.
        if ((to - from) / step > width / 4.0 + 1) continue;
        const VqTimelineDateUnit unit = step >= 86400 ? VqTimelineDateUnit::kDay
                                        : step >= 60  ? VqTimelineDateUnit::kMinute
                                                      : VqTimelineDateUnit::kSecond;
        ticks.clear();
        for (double t = std::ceil(from / step) * step; t <= to; t += step)
            ticks.push_back({t, format(static_cast<std::int64_t>(t), unit)});
        if (fits(step)) return ticks;
    }
    std::int64_t year = 0;
    int month = 0, day = 0;
    VqCivilFromDays(static_cast<std::int64_t>(std::floor(from / 86400)), &year, &month, &day);
    for (int months : kMonths) {
        if ((to - from) / (months * 28 * 86400.0) > width / 4.0 + 1) continue;
        ticks.clear();
        const VqTimelineDateUnit unit =
            months >= 12 ? VqTimelineDateUnit::kYear : VqTimelineDateUnit::kMonth;
        std::int64_t index = year * 12 + (month - 1);
        index = (index + months - 1) / months * months;
        for (;; index += months) {
            const std::int64_t y = index / 12;
            const int m = static_cast<int>(index % 12) + 1;
            const double t = double(VqDaysFromCivil(y, static_cast<unsigned>(m), 1)) * 86400;
            if (t > to) break;
            if (t >= from) ticks.push_back({t, format(static_cast<std::int64_t>(t), unit)});
        }
        if (fits(months * 28 * 86400.0) || months == kMonths[std::size(kMonths) - 1]) return ticks;
    }
    return ticks;
}

// A line of `width` pixels from (x0, y0) to (x1, y1), its edges smoothed.
void Line(VqPreviewImage& image, double x0, double y0, double x1, double y1, VqRgb c,
          double width) {
    image.Line(x0, y0, x1, y1, c, width, 0, 0, image.width - 1, image.height - 1);
}

// The mark of a verdict in a square of `size` pixels at (x, y): a check for a valid file, a
// cross for any other.
void Mark(VqPreviewImage& image, int x, int y, int size, bool valid, VqRgb c) {
    const double s = size, w = std::max(1.5, s / 7);
    if (valid) {
        Line(image, x + 0.15 * s, y + 0.55 * s, x + 0.4 * s, y + 0.8 * s, c, w);
        Line(image, x + 0.4 * s, y + 0.8 * s, x + 0.85 * s, y + 0.2 * s, c, w);
    } else {
        Line(image, x + 0.2 * s, y + 0.2 * s, x + 0.8 * s, y + 0.8 * s, c, w);
        Line(image, x + 0.8 * s, y + 0.2 * s, x + 0.2 * s, y + 0.8 * s, c, w);
    }
}

// A filled triangle in a square of `size` pixels at (x, y), pointing left or right.
void Arrow(VqPreviewImage& image, int x, int y, int size, bool left, VqRgb c) {
    for (int i = 0; i < size; ++i) {
        // Column i (from the tip) is as tall as it is far from the tip, centred.
        const int column = left ? x + i : x + size - 1 - i;
        const int half = i / 2;
        image.Fill(column, y + size / 2 - half, 1, 2 * half + 1, c);
    }
}

// Hatching of invalid bars: a diagonal line every fourth pixel.
bool Hatched(int x, int y) {
    return ((x + y) & 3) == 0;
}

}  // namespace

VqTimelineColours VqTimelineColoursOf(const VqTimelineOptions& options) {
    const bool dark = VqIsDarkRgb(options.paper);
    const VqRgb valid = dark ? VqRgb{110, 170, 240} : VqRgb{31, 100, 180};
    const VqRgb invalid = dark ? VqRgb{250, 120, 90} : VqRgb{200, 60, 40};
    const VqRgb band = dark ? VqRgb{200, 170, 60} : VqRgb{240, 200, 60};
    return VqTimelineColours{valid, invalid, VqMixRgb(options.paper, invalid, 0.2),
                             VqMixRgb(options.paper, band, 0.35), options.ink};
}

VqTimelineView VqTimelineWhole(const std::vector<VqTimelineRow>& rows,
                               const VqTimelinePeriod& requested) {
    double from = 0, to = 0;
    bool any = false;
    for (const VqTimelineRow& row : rows) {
        if (!row.hasPeriod) continue;
        from = any ? std::min({from, double(row.start), double(row.end)})
                   : std::min(double(row.start), double(row.end));
        to = any ? std::max({to, double(row.start), double(row.end)})
                 : std::max(double(row.start), double(row.end));
        any = true;
    }
    if (!any) return VqTimelineView();
    for (const auto& [has, when] : {std::pair{requested.hasStart, requested.start},
                                    std::pair{requested.hasEnd, requested.end}})
        if (has) {
            from = std::min(from, double(when));
            to = std::max(to, double(when));
        }
    // A little room each side; a minute at least.
    if (to - from < 60) {
        from -= 30;
        to += 30;
    }
    const double margin = (to - from) * 0.02;
    return VqTimelineView{from - margin, to + margin};
}

int VqTimelineRowAt(const VqTimelineLayout& layout, int x, int y) {
    for (const VqTimelineLayout::Bar& bar : layout.bars)
        if (x >= bar.box.x && x < bar.box.x + bar.box.w && y >= bar.box.y &&
            y < bar.box.y + bar.box.h)
            return bar.row;
    return -1;
}

VqPreviewImage VqDrawTimeline(const std::vector<VqTimelineRow>& rows,
                              const VqTimelinePeriod& requested, int width, int height,
                              const VqTimelineOptions& options, VqTimelineLayout* layout) {
    width = std::max(width, 64);
    height = std::max(height, 64);
    VqPreviewImage image(width, height, options.paper);
    VqTimelineLayout local;
    VqTimelineLayout& at = layout ? *layout : local;
    at = VqTimelineLayout();
    const VqTimelineColours colours = VqTimelineColoursOf(options);
    const VqRgb frame = VqMixRgb(options.paper, options.ink, 0.65);
    const VqRgb gridLine = VqMixRgb(options.paper, options.ink, 0.12);
    const auto format = options.formatDate ? options.formatDate : IsoDate;

    int fontSize = std::clamp(std::min(width, height) / 20, 11, 15);
    std::unique_ptr<VqPreviewFont> font(new VqPreviewFont(fontSize));
    if (options.textHeight > 0 && font->Ok()) {
        fontSize = std::max(4, static_cast<int>(std::lround(double(options.textHeight) * fontSize /
                                                            std::max(1, font->LineHeight()))));
        font.reset(new VqPreviewFont(fontSize));
    }
    const int pad = fontSize / 2 + 2;
    const int line = font->Ok() ? font->LineHeight() : 0;
    auto text = [&](int x, int y, const std::string& words, VqRgb c) {
        if (words.empty() || !font->Ok()) return;
        font->Draw(image, x, y + font->Ascent(), words, c);
        at.texts.push_back({words, {x, y, font->Width(words), line}});
    };

    std::vector<int> dated, undated;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        (rows[static_cast<std::size_t>(i)].hasPeriod ? dated : undated).push_back(i);

    // The list of files without a calendar axis, at the bottom: a heading, then the names in
    // columns, as many lines as a third of the picture holds (all of it without dated files).
    int listTop = height;
    if (!undated.empty() && line > 0) {
        const int mark = line;
        int widest = 0;
        // Measuring a name renders its letters: only as many as a third of the picture could
        // show are measured.
        const std::size_t measured =
            std::min<std::size_t>(undated.size(), static_cast<std::size_t>(height / line * 4));
        for (std::size_t k = 0; k < measured; ++k)
            widest = std::max(widest, font->Width(rows[static_cast<std::size_t>(undated[k])].name));
        const int inner = width - 2 * pad;
        const int columnWidth = std::min(inner, mark + pad / 2 + widest + 2 * pad);
        const int columns = std::max(1, inner / std::max(1, columnWidth));
        const int wanted = static_cast<int>((undated.size() + columns - 1) / columns);
        const int room = (dated.empty() ? height - 2 * pad : height / 3) / line - 1;
        const int lines = std::clamp(wanted, 0, std::max(0, room));
        listTop = height - pad - (lines + 1) * line;
        text(pad, listTop, std::to_string(undated.size()) + " " + options.withoutAxis + ":",
             options.ink);
        const std::size_t shown = std::min(
            undated.size(), static_cast<std::size_t>(lines) * static_cast<std::size_t>(columns));
        for (std::size_t k = 0; k < shown; ++k) {
            const int x = pad + static_cast<int>(k) / std::max(1, lines) * columnWidth;
            const int y = listTop + line * (1 + static_cast<int>(k) % std::max(1, lines));
            const VqTimelineRow& row = rows[static_cast<std::size_t>(undated[k])];
            const bool last = k + 1 == shown && shown < undated.size();
            if (last) {
                text(x, y, "\u2026 " + std::to_string(undated.size() - k), options.ink);
                break;
            }
            Mark(image, x, y + line / 8, line * 3 / 4, row.verdict == VqTimelineVerdict::kValid,
                 colours.mark);
            std::string name = row.name;
            if (row.verdict == VqTimelineVerdict::kUnreadable)
                name += " (" + options.unreadable + ")";
            const int tx = x + mark + pad / 2;
            text(tx, y, font->Fit(name, columnWidth - mark - pad / 2 - pad), options.ink);
            at.bars.push_back({{x, y, columnWidth - pad, line}, undated[k]});
        }
        listTop -= pad;
    }
    if (dated.empty()) return image;

    // The shared axis: the view, or every file's period and the requested one.
    const VqTimelineView axis =
        options.view.Any() ? options.view : VqTimelineWhole(rows, requested);
    double from = axis.from, to = axis.to;
    at.axis = axis;

    const int n = static_cast<int>(dated.size());
    const int plotTop = pad;
    const int plotBottom = listTop - line - pad / 2;  // tick labels below the plot
    const int plotHeight = std::max(1, plotBottom - plotTop);
    const double pitch = double(plotHeight) / n;
    const bool tall = pitch >= 6;
    const bool labelled = line > 0 && pitch >= line;
    const int markSize = tall ? std::min(static_cast<int>(pitch) - 2, std::max(line, 10)) : 0;
    int nameWidth = 0;
    if (labelled) {
        for (int i : dated)
            nameWidth = std::max(nameWidth, font->Width(rows[static_cast<std::size_t>(i)].name));
        nameWidth = std::min(nameWidth, width * 35 / 100);
    }
    int plotLeft = pad + (labelled ? nameWidth + pad : 0) + (markSize > 0 ? markSize + pad / 2 : 0);
    plotLeft = std::min(plotLeft, width - pad - 8);
    const VqPreviewRect plot{plotLeft, plotTop, width - pad - plotLeft, plotHeight};
    at.plot = plot;
    const double scale = plot.w / (to - from);
    // Times far outside a narrow view land just beyond the plot's edges, never past an int.
    auto xOf = [&](double seconds) {
        const double x = std::clamp(std::floor((seconds - from) * scale), -1.0, plot.w + 1.0);
        return plot.x + static_cast<int>(x);
    };
    auto outside = [&](double start, double end) { return end < from || start > to; };

    // The requested period across all rows, open ends reaching the plot's edges.
    const double asked0 = requested.hasStart ? double(requested.start) : from;
    const double asked1 = requested.hasEnd ? double(requested.end) : to;
    if (requested.Any() && !outside(asked0, asked1)) {
        const int x0 = std::max(plot.x, xOf(asked0));
        const int x1 = std::min(plot.x + plot.w - 1, xOf(asked1));
        // A period far shorter than the axis still shows: at least three pixels wide.
        const int w = std::min(plot.w, std::max(3, x1 - x0 + 1));
        const int left =
            std::max(plot.x, std::min(x0 - (w - (x1 - x0 + 1)) / 2, plot.x + plot.w - w));
        at.band = {left, plot.y, w, plot.h};
        image.Fill(at.band.x, at.band.y, at.band.w, at.band.h, colours.band);
    }

    // Ticks: grid lines through the plot, labels below, each clear of the one before.
    const std::vector<Tick> ticks = Ticks(from, to, plot.w, format, *font, 2 * fontSize);
    int clearFrom = 0;
    image.Fill(plot.x, plot.y + plot.h, plot.w, 1, frame);
    for (const Tick& t : ticks) {
        const int x = xOf(t.seconds);
        for (int y = plot.y; y < plot.y + plot.h; ++y)
            if (y % 2 == 0) image.Set(x, y, gridLine);
        image.Fill(x, plot.y + plot.h, 1, pad / 2, frame);
        const int w = font->Width(t.text);
        const int lx = std::max(0, std::min(x - w / 2, width - w));
        if (lx < clearFrom) continue;
        text(lx, plot.y + plot.h + pad / 2, t.text, options.ink);
        clearFrom = lx + w + fontSize;
    }

    auto span = [&](const VqTimelineRow& row, int* x0, int* x1) {
        *x0 = std::clamp(xOf(double(row.start)), plot.x, plot.x + plot.w - 2);
        *x1 = std::clamp(xOf(double(row.end)), *x0 + 2, plot.x + plot.w);  // at least 2 pixels
    };
    at.bars.reserve(at.bars.size() + dated.size());
    if (tall) {
        const int gap = pitch >= 10 ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            const VqTimelineRow& row =
                rows[static_cast<std::size_t>(dated[static_cast<std::size_t>(k)])];
            const int y0 = plot.y + static_cast<int>(k * pitch) + gap / 2;
            const int h = static_cast<int>((k + 1) * pitch) - static_cast<int>(k * pitch) - gap;
            int x0 = 0, x1 = 0;
            span(row, &x0, &x1);
            const bool valid = row.verdict == VqTimelineVerdict::kValid;
            if (outside(double(row.start), double(row.end))) {
                // Out of view: an arrow at the edge points towards the period, in the verdict's
                // colour; it stands for the bar (a click on it chooses the row).
                const int size = std::clamp(h, 3, std::max(3, line > 0 ? line : 10));
                const bool before = double(row.end) < from;
                x0 = before ? plot.x : plot.x + plot.w - size;
                x1 = x0 + size;
                Arrow(image, x0, y0 + (h - size) / 2, size, before,
                      valid ? colours.valid : colours.invalid);
            } else if (valid) {
                image.Fill(x0, y0, x1 - x0, h, colours.valid);
            } else {
                for (int y = y0; y < y0 + h; ++y)
                    for (int x = x0; x < x1; ++x)
                        image.Set(x, y, Hatched(x, y) ? colours.invalid : colours.invalidFill);
                image.Fill(x0, y0, x1 - x0, 1, colours.invalid);
                image.Fill(x0, y0 + h - 1, x1 - x0, 1, colours.invalid);
                image.Fill(x0, y0, 1, h, colours.invalid);
                image.Fill(x1 - 1, y0, 1, h, colours.invalid);
            }
            const int markX = plot.x - pad / 2 - markSize;
            Mark(image, markX, y0 + (h - markSize) / 2, markSize, valid, colours.mark);
            if (labelled)
                text(pad, y0 + (h - line) / 2, font->Fit(row.name, nameWidth), options.ink);
            at.bars.push_back({{x0, y0, x1 - x0, h}, dated[static_cast<std::size_t>(k)]});
        }
        return image;
    }

    // Thin rows: the files of one pixel row are merged. Each file adds its span to a count per
    // column of that row (valid and invalid apart); a column covered by an invalid file shows
    // its hatching, else a valid file's fill. Work grows with files plus pixels, not with both.
    std::vector<int> validCount(static_cast<std::size_t>(plot.w) + 1),
        invalidCount(static_cast<std::size_t>(plot.w) + 1);
    for (int k = 0; k < n;) {
        const int y0 = plot.y + static_cast<int>(k * pitch);
        std::fill(validCount.begin(), validCount.end(), 0);
        std::fill(invalidCount.begin(), invalidCount.end(), 0);
        int next = k;
        for (; next < n && plot.y + static_cast<int>(next * pitch) == y0; ++next) {
            const int index = dated[static_cast<std::size_t>(next)];
            const VqTimelineRow& row = rows[static_cast<std::size_t>(index)];
            int x0 = 0, x1 = 0;
            span(row, &x0, &x1);
            if (outside(double(row.start), double(row.end))) {
                at.bars.push_back({{x0, y0, 0, 0}, index});
                continue;
            }
            std::vector<int>& count =
                row.verdict == VqTimelineVerdict::kValid ? validCount : invalidCount;
            ++count[static_cast<std::size_t>(x0 - plot.x)];
            --count[static_cast<std::size_t>(x1 - plot.x)];
            at.bars.push_back({{x0, y0, x1 - x0, 0}, index});
        }
        const int y1 = std::max(y0 + 1, plot.y + static_cast<int>(next * pitch));
        for (std::size_t b = at.bars.size() - static_cast<std::size_t>(next - k);
             b < at.bars.size(); ++b)
            at.bars[b].box.h = y1 - y0;
        int valid = 0, invalid = 0;
        for (int c = 0; c < plot.w; ++c) {
            valid += validCount[static_cast<std::size_t>(c)];
            invalid += invalidCount[static_cast<std::size_t>(c)];
            if (!valid && !invalid) continue;
            const int x = plot.x + c;
            for (int y = y0; y < y1; ++y)
                image.Set(x, y,
                          invalid && Hatched(x, y) ? colours.invalid
                          : valid                  ? colours.valid
                                                   : colours.invalidFill);
        }
        k = next;
    }
    return image;
}
