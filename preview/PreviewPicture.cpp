// The picture of a preview, drawn into pixels: a colour map with its legend, or a line.
#include "preview/PreviewPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "core/CountText.h"
#include "platform/CivilDate.h"
#include "preview/PreviewFont.h"

namespace {

/// The colours of a picture: ground and texts as asked, frames and grid lines between them, the
/// line and the step's mark lighter on a dark ground.
struct Palette {
    VqRgb paper, ink, frame, gridLine, line, stepMark, mark, outside;
};

Palette MakePalette(const VqPreviewOptions& options) {
    const bool dark = VqIsDarkRgb(options.paper);
    return Palette{options.paper,
                   options.ink,
                   VqMixRgb(options.paper, options.ink, 0.65),
                   VqMixRgb(options.paper, options.ink, 0.12),
                   dark ? VqRgb{110, 170, 240} : VqRgb{31, 100, 180},
                   dark ? VqRgb{250, 120, 90} : VqRgb{200, 60, 40},
                   VqPreviewMarkColour(options.paper),
                   VqMixRgb(options.paper, VqPreviewMarkColour(options.paper), 0.18)};
}

// Where a value lies against a range: within, below or above.
enum : std::uint8_t { kWithin = 0, kBelow = 1, kAbove = 2 };

std::uint8_t Classify(double v, const VqPreviewValueRange& range) {
    if (range.hasMin && v < range.min) return kBelow;
    if (range.hasMax && v > range.max) return kAbove;
    return kWithin;  // NaN too: it compares false
}

// Counts `values` against `range`.
VqPreviewCounts CountAgainst(const std::vector<double>& values, const VqPreviewValueRange& range) {
    VqPreviewCounts counts;
    counts.total = static_cast<long long>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        if (std::isnan(v)) {
            ++counts.missing;
            continue;
        }
        const std::uint8_t c = Classify(v, range);
        if (c == kBelow) ++counts.below;
        if (c == kAbove) ++counts.above;
    }
    return counts;
}

// The hatching of marked cells: lines two pixels wide every six, rising for values above the
// range and falling for values below, so that both can be told apart without a second colour.
bool Hatched(std::uint8_t flag, int x, int y) {
    if (flag == kAbove) return (x + y) % 6 < 2;
    if (flag == kBelow) return (x - y + 6 * 4096) % 6 < 2;
    return false;
}

struct Tick {
    double value;
    std::string text;
};

struct Rect {
    int x, y, w, h;
};

// A step of 1, 2 or 5 times a power of ten that splits `range` into about `target` parts.
double NiceStep(double range, int target) {
    if (!(range > 0) || !std::isfinite(range)) return 1.0;
    const double raw = range / std::max(target, 1);
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / mag;
    return (f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10) * mag;
}

// A number with as many decimals as `step` needs.
std::string Number(double v, double step) {
    char text[64];
    const double a = std::fabs(step);
    if (std::fabs(v) < a * 1e-9) v = 0.0;  // no "-0.00"
    if (std::fabs(v) >= 1e6 || (a > 0 && a < 1e-4) || !std::isfinite(a)) {
        std::snprintf(text, sizeof text, "%.4g", v);
    } else {
        int decimals = a > 0 ? static_cast<int>(std::ceil(-std::log10(a) - 1e-9)) : 2;
        decimals = std::clamp(decimals, 0, 6);
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
    }
    return text;
}

std::vector<Tick> NumberTicks(double lo, double hi, int target) {
    std::vector<Tick> ticks;
    const double step = NiceStep(hi - lo, target);
    for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + step * 1e-9 && ticks.size() < 40;
         v += step)
        ticks.push_back({v, Number(v, step)});
    return ticks;
}

// Ticks of a calendar axis `lo` to `hi` seconds after `start`: whole seconds, minutes, hours,
// days, months or years apart, labelled by date or time as their distance asks ("2020-03-14",
// "2020-03", "2020", "06:00", "03-14 06:00" when the axis crosses midnight). The step is the
// shortest whose labels, `width` pixels for the axis, stand clear of each other.
std::vector<Tick> DateTicks(std::int64_t start, double lo, double hi, int width,
                            const std::function<int(const std::string&)>& textWidth, int gap) {
    static const double kSeconds[] = {1,     2,     5,     10,    15,     30,     60,
                                      120,   300,   600,   900,   1800,   3600,   7200,
                                      10800, 21600, 43200, 86400, 172800, 604800, 1209600};
    static const int kMonths[] = {1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200, 6000, 12000};
    const double from = double(start) + lo, to = double(start) + hi;
    if (!(to > from) || width <= 0) return {};
    const bool crossesMidnight =
        VqPreviewDateText(static_cast<std::int64_t>(std::floor(from))).substr(0, 10) !=
        VqPreviewDateText(static_cast<std::int64_t>(std::floor(to))).substr(0, 10);
    auto fits = [&](const std::vector<Tick>& ticks, double step) {
        int widest = 0;
        for (const Tick& t : ticks) widest = std::max(widest, textWidth(t.text));
        return step / (hi - lo) * width >= widest + gap;
    };
    std::vector<Tick> ticks;
    for (double step : kSeconds) {
        if ((hi - lo) / step > 400) continue;
        ticks.clear();
        for (double t = std::ceil(from / step - 1e-9) * step; t <= to + 1e-6; t += step) {
            const std::string full = VqPreviewDateText(static_cast<std::int64_t>(std::llround(t)));
            std::string text = step >= 86400     ? full.substr(0, 10)
                               : crossesMidnight ? full.substr(5, 11)
                               : step >= 60      ? full.substr(11, 5)
                                                 : full.substr(11);
            ticks.push_back({t - double(start), text});
        }
        if (fits(ticks, step)) return ticks;
    }
    std::int64_t year = 0;
    int month = 0, day = 0;
    VqCivilFromDays(static_cast<std::int64_t>(std::floor(from / 86400)), &year, &month, &day);
    for (int months : kMonths) {
        ticks.clear();
        std::int64_t y = year;
        int m = month;
        for (int guard = 0; guard < 100000; ++guard) {
            const double t = double(VqDaysFromCivil(y, static_cast<unsigned>(m), 1)) * 86400;
            if (t > to + 1e-6) break;
            const std::int64_t index = y * 12 + (m - 1);
            if (t >= from - 1e-6 && index % months == 0) {
                const std::string full = VqPreviewDateText(static_cast<std::int64_t>(t));
                ticks.push_back({t - double(start), full.substr(0, months >= 12 ? 4 : 7)});
            }
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        if (fits(ticks, months * 28 * 86400.0) || months == kMonths[std::size(kMonths) - 1])
            return ticks;
    }
    return ticks;
}

// A line of `width` pixels from (x0, y0) to (x1, y1), its edges smoothed, within `clip`.
void Line(VqPreviewImage& image, double x0, double y0, double x1, double y1, VqRgb c, double width,
          const Rect& clip) {
    image.Line(x0, y0, x1, y1, c, width, clip.x, clip.y, clip.x + clip.w - 1, clip.y + clip.h - 1);
}

void Frame(VqPreviewImage& image, const Rect& r, VqRgb c) {
    image.Fill(r.x - 1, r.y - 1, r.w + 2, 1, c);
    image.Fill(r.x - 1, r.y + r.h, r.w + 2, 1, c);
    image.Fill(r.x - 1, r.y - 1, 1, r.h + 2, c);
    image.Fill(r.x + r.w, r.y - 1, 1, r.h + 2, c);
}

// Where each grid point's cell lies along one axis: the cells reach halfway to the neighbours.
class AxisCells {
public:
    explicit AxisCells(const std::vector<double>& centres) : m_n(static_cast<int>(centres.size())) {
        std::vector<double> c = centres;
        bool ascending = true, descending = true;
        for (std::size_t i = 1; i < c.size(); ++i) {
            ascending = ascending && c[i] > c[i - 1];
            descending = descending && c[i] < c[i - 1];
        }
        if (m_n > 1 && !ascending && !descending) {
            // Coordinates out of order: the cells are laid out by index instead.
            for (int i = 0; i < m_n; ++i) c[static_cast<std::size_t>(i)] = i;
            descending = false;
        }
        m_reversed = m_n > 1 && descending;
        if (m_reversed) std::reverse(c.begin(), c.end());
        m_bounds.resize(static_cast<std::size_t>(m_n) + 1);
        if (m_n == 1) {
            m_bounds[0] = c[0] - 0.5;
            m_bounds[1] = c[0] + 0.5;
        } else if (m_n > 1) {
            for (int i = 1; i < m_n; ++i)
                m_bounds[static_cast<std::size_t>(i)] =
                    (c[static_cast<std::size_t>(i) - 1] + c[static_cast<std::size_t>(i)]) / 2;
            m_bounds[0] = c[0] - (c[1] - c[0]) / 2;
            m_bounds[static_cast<std::size_t>(m_n)] = c.back() + (c.back() - c[c.size() - 2]) / 2;
        }
    }
    double Low() const { return m_bounds.empty() ? 0.0 : m_bounds.front(); }
    double High() const { return m_bounds.empty() ? 1.0 : m_bounds.back(); }
    /// The grid index of the cell holding `v`.
    int Index(double v) const {
        const auto it = std::upper_bound(m_bounds.begin() + 1, m_bounds.end() - 1, v);
        const int i = static_cast<int>(it - (m_bounds.begin() + 1));
        return m_reversed ? m_n - 1 - i : i;
    }

private:
    int m_n;
    bool m_reversed = false;
    std::vector<double> m_bounds;
};

// The texts of a picture: drawn with one font, each one's box kept, so that a label that would
// run into one already drawn can be left out and the layout can be looked at.
class Texts {
public:
    Texts(VqPreviewImage& image, const VqPreviewFont& font) : m_image(image), m_font(font) {}
    const VqPreviewFont& Font() const { return m_font; }
    int Width(const std::string& text) const { return m_font.Width(text); }
    /// The box of `text` with its baseline's left end at (x, y).
    VqPreviewRect Box(int x, int y, const std::string& text) const {
        return {x, y - m_font.Ascent(), m_font.Width(text), m_font.LineHeight()};
    }
    /// The box of `text` read upwards from (x, y).
    VqPreviewRect UpBox(int x, int y, const std::string& text) const {
        const int w = m_font.Width(text);
        return {x - m_font.Ascent(), y - w, m_font.LineHeight(), w};
    }
    /// True when `box`, widened by `gap` on either side, meets no text drawn so far.
    bool Free(const VqPreviewRect& box, int gap = 0) const {
        const VqPreviewRect grown{box.x - gap, box.y, box.w + 2 * gap, box.h};
        for (const VqPreviewLayout::Text& t : m_drawn)
            if (grown.Intersects(t.box)) return false;
        return true;
    }
    void Draw(int x, int y, const std::string& text, VqRgb colour) {
        if (text.empty()) return;
        m_font.Draw(m_image, x, y, text, colour);
        m_drawn.push_back({text, Box(x, y, text)});
    }
    void DrawUp(int x, int y, const std::string& text, VqRgb colour) {
        if (text.empty()) return;
        m_font.DrawUp(m_image, x, y, text, colour);
        m_drawn.push_back({text, UpBox(x, y, text)});
    }
    std::vector<VqPreviewLayout::Text>& Drawn() { return m_drawn; }

private:
    VqPreviewImage& m_image;
    const VqPreviewFont& m_font;
    std::vector<VqPreviewLayout::Text> m_drawn;
};

// The shared frame of every picture: font, title lines, margins; what the layout records.
struct Layout {
    int fontSize;
    int pad;
    int line;
    int top;
    int footerLines = 0;  ///< lines kept free under the picture for its marks' legend
    Palette colours;
    VqPreviewLayout* record;
};

std::string Bracketed(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + " [" + unit + "]";
}

// The title lines: the item's name and unit, then the step's time and the layer.
int DrawTitle(VqPreviewImage& image, Texts& texts, const VqPreviewData& data,
              const VqPreviewOptions& words, int pad, int line) {
    const VqPreviewFont& font = texts.Font();
    std::string second;
    if (!data.isStatic) second = VqPreviewStepText(data, data.step, words.step, words.of);
    if (data.layers > 1) {
        if (!second.empty()) second += "  \u00b7  ";
        second += words.layer + " " + VqPreviewLayerText(data, data.layer);
    }
    const int width = image.width - 2 * pad;
    int y = pad + font.Ascent();
    texts.Draw(pad, y, font.Fit(Bracketed(data.name, data.unit), width), words.ink);
    if (!second.empty()) {
        y += line;
        texts.Draw(pad, y, font.Fit(second, width), words.ink);
    }
    return y + line - font.Ascent() + pad / 2;
}

int MaxWidth(const Texts& texts, const std::vector<Tick>& ticks) {
    int w = 0;
    for (const Tick& t : ticks) w = std::max(w, texts.Width(t.text));
    return w;
}

// Tick labels along the bottom of `plot`, each centred under its place; a label that would run
// into another text is left out (its tick stays).
void BottomTicks(VqPreviewImage& image, Texts& texts, const Palette& colours, const Rect& plot,
                 const std::vector<Tick>& ticks, double lo, double hi, bool gridLines) {
    const int baseline = plot.y + plot.h + 5 + texts.Font().Ascent();
    for (const Tick& t : ticks) {
        const int x = plot.x + static_cast<int>(std::lround((t.value - lo) / (hi - lo) * plot.w));
        if (x < plot.x - 1 || x > plot.x + plot.w + 1) continue;
        if (gridLines) image.Fill(x, plot.y, 1, plot.h, colours.gridLine);
        image.Fill(x, plot.y + plot.h, 1, 4, colours.frame);
        const int w = texts.Width(t.text);
        const int left = std::clamp(x - w / 2, 1, std::max(1, image.width - w - 1));
        if (!texts.Free(texts.Box(left, baseline, t.text), 3)) continue;
        texts.Draw(left, baseline, t.text, colours.ink);
    }
}

// Tick labels along the left of `plot`, right-aligned; `hi` at the top.
void LeftTicks(VqPreviewImage& image, Texts& texts, const Palette& colours, const Rect& plot,
               const std::vector<Tick>& ticks, double lo, double hi, bool gridLines) {
    for (const Tick& t : ticks) {
        const int y =
            plot.y + plot.h - static_cast<int>(std::lround((t.value - lo) / (hi - lo) * plot.h));
        if (y < plot.y - 1 || y > plot.y + plot.h + 1) continue;
        if (gridLines) image.Fill(plot.x, y, plot.w, 1, colours.gridLine);
        image.Fill(plot.x - 4, y, 4, 1, colours.frame);
        const int w = texts.Width(t.text);
        const int baseline = y + texts.Font().Ascent() / 2 - 1;
        if (!texts.Free(texts.Box(plot.x - 6 - w, baseline, t.text), 1)) continue;
        texts.Draw(plot.x - 6 - w, baseline, t.text, colours.ink);
    }
}

void CentredMessage(Texts& texts, VqRgb ink, const Rect& r, const std::string& text) {
    const std::string fit = texts.Font().Fit(text, r.w - 8);
    texts.Draw(r.x + (r.w - texts.Width(fit)) / 2, r.y + r.h / 2 + texts.Font().Ascent() / 2, fit,
               ink);
}

// The axis titles: x centred under the tick labels, y read upwards left of them, each cut to the
// plot's length.
void AxisTitles(Texts& texts, const Rect& plot, const Layout& at, const std::string& xTitle,
                const std::string& yTitle) {
    const VqPreviewFont& font = texts.Font();
    const std::string x = font.Fit(xTitle, plot.w + 2 * at.pad);
    texts.Draw(plot.x + (plot.w - font.Width(x)) / 2, plot.y + plot.h + 5 + at.line + font.Ascent(),
               x, at.colours.ink);
    const std::string y = font.Fit(yTitle, plot.h);
    texts.DrawUp(at.pad + font.Ascent(), plot.y + (plot.h + font.Width(y)) / 2, y, at.colours.ink);
}

// The lines under a picture that explain its marks: a swatch (hatched cells, or a shaded step)
// and its text, bottom up from the picture's lower edge.
struct Footer {
    std::string text;
    bool shade = false;      ///< a shaded strip (steps outside the period), else hatching
    std::uint8_t hatch = 0;  ///< kBelow, kAbove or both (kBelow | kAbove)
};

std::vector<Footer> Footers(const VqPreviewData& data, const VqPreviewOptions& options) {
    std::vector<Footer> footers;
    if (options.range.Any() && data.hasRange) {
        const VqPreviewCounts counts = VqPreviewCountValues(data, options.range);
        std::uint8_t hatch = 0;
        if (counts.below) hatch |= kBelow;
        if (counts.above) hatch |= kAbove;
        footers.push_back({VqPreviewCountText(data, counts, options), false, hatch});
    }
    if (options.period.Any() && data.kind == VqPreviewKind::kLineOverTime && data.hasRange) {
        bool outside = false;
        for (long long k = 0; k < data.steps && !outside; ++k)
            outside = VqPreviewStepInPeriod(data, options.period, k) == 0;
        if (outside) footers.push_back({options.outsidePeriod, true, 0});
    }
    return footers;
}

void DrawFooters(VqPreviewImage& image, Texts& texts, const std::vector<Footer>& footers,
                 const Layout& at) {
    const VqPreviewFont& font = texts.Font();
    const int box = std::max(8, font.Ascent());
    int baseline = image.height - at.pad - (at.line - font.Ascent());
    for (auto it = footers.rbegin(); it != footers.rend(); ++it, baseline -= at.line) {
        const Rect swatch{at.pad + 1, baseline - box + 1, box - 1, box - 1};
        for (int y = 0; y < swatch.h; ++y)
            for (int x = 0; x < swatch.w; ++x) {
                const bool marked = it->shade ? false
                                              : Hatched(it->hatch & kBelow, x, y) ||
                                                    Hatched(it->hatch & kAbove, x, y);
                image.Set(swatch.x + x, swatch.y + y,
                          it->shade ? at.colours.outside
                          : marked  ? at.colours.mark
                                    : at.colours.paper);
            }
        Frame(image, swatch, it->shade ? at.colours.outside : at.colours.mark);
        const int x = swatch.x + swatch.w + 1 + at.pad;
        texts.Draw(x, baseline, font.Fit(it->text, image.width - x - at.pad), at.colours.ink);
    }
}

void Record(const Layout& at, const Rect& plot) {
    if (at.record) at.record->plot = VqPreviewRect{plot.x, plot.y, plot.w, plot.h};
}

void DrawMap(VqPreviewImage& image, Texts& texts, const VqPreviewData& data,
             const VqPreviewOptions& words, const Layout& at) {
    const VqPreviewFont& font = texts.Font();
    const AxisCells xCells(data.xs), yCells(data.ys);
    const int nx = data.counts[0];
    // The legend on the right: the unit above a bar from the minimum to the maximum.
    const double lo = data.minimum, hi = data.maximum;
    const bool constant = data.hasRange && !(hi > lo);
    std::vector<Tick> legend;
    if (data.hasRange) {
        const double span = constant ? 1.0 : hi - lo;
        legend.push_back({hi, Number(hi, NiceStep(span, 4) / 10)});
        legend.push_back({lo, Number(lo, NiceStep(span, 4) / 10)});
    }
    const int barWidth = std::max(10, at.fontSize);
    const int legendWidth =
        data.hasRange
            ? barWidth + 8 + std::max(MaxWidth(texts, legend), font.Width(data.unit)) + at.pad
            : 0;
    // Axis tick labels and titles.
    const double x0 = xCells.Low(), x1 = xCells.High(), y0 = yCells.Low(), y1 = yCells.High();
    const int guessHeight = image.height - at.top - 3 * at.line;
    const std::vector<Tick> yTicks =
        NumberTicks(y0, y1, std::max(2, guessHeight / (3 * std::max(at.line, 1))));
    const int left = at.pad + at.line + MaxWidth(texts, yTicks) + 8;
    const int bottom = (2 + at.footerLines) * at.line + at.pad + 4;
    Rect plot{left, at.top + at.line / 2, image.width - left - legendWidth - 2 * at.pad,
              image.height - at.top - at.line / 2 - bottom};
    if (plot.w < 8 || plot.h < 8) return;
    // Equal scales on both axes, so that a square grid is drawn square whatever the picture's
    // shape; a grid more than six times longer than wide (or drawn by index) fills the plot.
    const double ex = x1 - x0, ey = y1 - y0;
    const double sx = plot.w / ex, sy = plot.h / ey;
    const double aspect = ex / ey;
    if (!data.indexAxes && aspect > 1.0 / 6 && aspect < 6) {
        if (sx > sy)
            plot.w = std::max(8, static_cast<int>(std::lround(ex * sy)));
        else
            plot.h = std::max(8, static_cast<int>(std::lround(ey * sx)));
    }
    Record(at, plot);
    // Cells: each pixel takes the value of the grid point whose cell holds its centre.
    if (data.hasRange) {
        std::vector<int> column(static_cast<std::size_t>(plot.w)),
            row(static_cast<std::size_t>(plot.h));
        for (int i = 0; i < plot.w; ++i)
            column[static_cast<std::size_t>(i)] = xCells.Index(x0 + (i + 0.5) / plot.w * ex);
        for (int j = 0; j < plot.h; ++j)
            row[static_cast<std::size_t>(j)] = yCells.Index(y1 - (j + 0.5) / plot.h * ey);
        const double scale = constant ? 0.0 : 1.0 / (hi - lo);
        // The colour map, worked out once per draw at 1024 levels (finer than the 256 of each
        // channel) instead of once per pixel.
        std::array<VqRgb, 1024> colours;
        for (std::size_t k = 0; k < colours.size(); ++k)
            colours[k] = VqPreviewColour(constant ? 0.5 : double(k) / (colours.size() - 1));
        const auto colourOf = [&](double v) {
            const double t = (v - lo) * scale * double(colours.size() - 1);
            const std::size_t k = t <= 0 ? 0
                                  : t >= double(colours.size() - 1)
                                      ? colours.size() - 1
                                      : static_cast<std::size_t>(t + 0.5);
            return colours[k];
        };
        // Values outside the asked range are hatched; each pixel compares its own value, which
        // costs less than classing every cell of a grid larger than the picture.
        const VqPreviewValueRange& range = words.range;
        const bool marking = range.Any();
        for (int j = 0; j < plot.h; ++j) {
            const double* values = data.values.data() +
                                   static_cast<std::size_t>(row[static_cast<std::size_t>(j)]) * nx;
            for (int i = 0; i < plot.w; ++i) {
                const double v = values[column[static_cast<std::size_t>(i)]];
                if (std::isnan(v)) continue;  // no colour: the paper shows
                if (marking && Hatched(Classify(v, range), i, j)) {
                    image.Set(plot.x + i, plot.y + j, at.colours.mark);
                    continue;
                }
                image.Set(plot.x + i, plot.y + j, colourOf(v));
            }
        }
    }
    Frame(image, plot, at.colours.frame);
    const std::string unit = data.indexAxes ? "" : data.axisUnit;
    const std::string xTitle = data.indexAxes ? "i (" + words.index + ")" : Bracketed("x", unit);
    const std::string yTitle = data.indexAxes ? "j (" + words.index + ")" : Bracketed("y", unit);
    AxisTitles(texts, plot, at, xTitle, yTitle);
    LeftTicks(image, texts, at.colours, plot, yTicks, y0, y1, false);
    BottomTicks(image, texts, at.colours, plot,
                NumberTicks(x0, x1, std::max(2, plot.w / (7 * std::max(at.fontSize, 1)))), x0, x1,
                false);
    if (!data.hasRange) {
        CentredMessage(texts, at.colours.ink, plot, words.noValues);
        return;
    }
    // The legend's bar, its unit above it and the maximum and minimum at its ends; the bar is
    // at least two lines tall so that they stay apart beside a flat map.
    const Rect bar{plot.x + plot.w + 2 * at.pad, plot.y + at.line, barWidth,
                   std::max({8, plot.h - at.line, 2 * at.line})};
    for (int j = 0; j < bar.h; ++j)
        image.Fill(bar.x, bar.y + j, bar.w, 1,
                   VqPreviewColour(constant ? 0.5 : 1.0 - (j + 0.5) / bar.h));
    Frame(image, bar, at.colours.frame);
    texts.Draw(bar.x, bar.y - 4 - (at.line - font.Ascent()), data.unit, at.colours.ink);
    const int textX = bar.x + bar.w + 5;
    if (constant) {
        texts.Draw(textX, bar.y + bar.h / 2 + font.Ascent() / 2, legend[0].text, at.colours.ink);
    } else {
        texts.Draw(textX, bar.y + font.Ascent(), legend[0].text, at.colours.ink);
        texts.Draw(textX, std::max(bar.y + bar.h, bar.y + at.line + font.Ascent()), legend[1].text,
                   at.colours.ink);
    }
}

void DrawLine(VqPreviewImage& image, Texts& texts, const VqPreviewData& data,
              const VqPreviewOptions& words, const Layout& at) {
    const VqPreviewFont& font = texts.Font();
    const std::size_t n = std::min(data.values.size(), data.xs.size());
    double lo = data.minimum, hi = data.maximum;
    if (!data.hasRange) {
        lo = 0.0;
        hi = 1.0;
    } else if (!(hi > lo)) {
        const double d = std::fabs(lo) > 0 ? std::fabs(lo) * 0.1 : 1.0;
        lo -= d;
        hi += d;
    } else {
        const double d = (hi - lo) * 0.05;
        lo -= d;
        hi += d;
    }
    double x0 = n ? data.xs.front() : 0.0, x1 = n ? data.xs.back() : 1.0;
    if (x1 < x0) std::swap(x0, x1);
    if (!(x1 > x0)) {
        x0 -= 0.5;
        x1 += 0.5;
    }
    const bool overTime = data.kind == VqPreviewKind::kLineOverTime;
    const int guessHeight = image.height - at.top - 3 * at.line;
    const std::vector<Tick> yTicks =
        NumberTicks(lo, hi, std::max(2, guessHeight / (3 * std::max(at.line, 1))));
    const int left = at.pad + at.line + MaxWidth(texts, yTicks) + 8;
    const int bottom = (2 + at.footerLines) * at.line + at.pad + 4;
    const Rect plot{left, at.top + at.line / 2, image.width - left - 3 * at.pad,
                    image.height - at.top - at.line / 2 - bottom};
    if (plot.w < 8 || plot.h < 8) return;
    Record(at, plot);
    if (overTime) {
        // The first and last step stand a little off the axes, their marks in sight.
        const double inset = (x1 - x0) * std::max(0.02, 4.0 / plot.w);
        x0 -= inset;
        x1 += inset;
    }
    const bool dates = overTime && data.calendar && data.timesKnown;
    const int xTarget = std::max(2, plot.w / (font.Width("-0000.0") + 3 * at.fontSize));
    std::vector<Tick> xTicks;
    if (dates) {
        xTicks = DateTicks(
            data.startSeconds, x0, x1, plot.w,
            [&texts](const std::string& text) { return texts.Width(text); }, 2 * at.fontSize);
    } else if (overTime && !data.timesKnown) {
        // Steps counted from 1 for the reader.
        for (Tick t : NumberTicks(x0 + 1, x1 + 1, xTarget))
            if (std::fabs(t.value - std::round(t.value)) < 1e-9)
                xTicks.push_back({t.value - 1, t.text});
    } else {
        xTicks = NumberTicks(x0, x1, xTarget);
    }
    std::string xTitle;
    if (overTime && data.spanKnown && data.steps > 1)
        // A calendar axis whose steps between the first and the last have no dates: the period.
        xTitle = words.step + "  (" + VqPreviewStepText(data, 0).substr(0, 16) + " \u2026 " +
                 VqPreviewStepText(data, data.steps - 1).substr(0, 16) + ")";
    else if (overTime)
        xTitle = dates ? "" : data.timesKnown ? Bracketed("t", data.timeUnit) : words.step;
    else
        xTitle = Bracketed("x", data.axisUnit);
    auto px = [&](double x) { return plot.x + (x - x0) / (x1 - x0) * plot.w; };
    auto py = [&](double v) { return plot.y + plot.h - (v - lo) / (hi - lo) * plot.h; };
    // Steps outside the asked period: their stretch of the axis shaded, halfway to the next.
    std::vector<bool> outside;
    if (overTime && words.period.Any() && data.hasRange) {
        outside.assign(n, false);
        for (std::size_t k = 0; k < n; ++k) {
            outside[k] = VqPreviewStepInPeriod(data, words.period, static_cast<long long>(k)) == 0;
            if (!outside[k]) continue;
            const double from = k > 0 ? (data.xs[k - 1] + data.xs[k]) / 2 : x0;
            const double to = k + 1 < n ? (data.xs[k] + data.xs[k + 1]) / 2 : x1;
            const int a = std::max(plot.x, static_cast<int>(std::floor(px(std::min(from, to)))));
            const int b =
                std::min(plot.x + plot.w, static_cast<int>(std::ceil(px(std::max(from, to)))));
            if (b > a) image.Fill(a, plot.y, b - a, plot.h, at.colours.outside);
        }
    }
    AxisTitles(texts, plot, at, xTitle, data.unit);
    LeftTicks(image, texts, at.colours, plot, yTicks, lo, hi, true);
    BottomTicks(image, texts, at.colours, plot, xTicks, x0, x1, true);
    Frame(image, plot, at.colours.frame);
    if (!data.hasRange) {
        CentredMessage(texts, at.colours.ink, plot, words.noValues);
        return;
    }
    // The asked range's limits that fall within the plot, as dashed lines.
    for (int limit = 0; limit < 2; ++limit) {
        const bool has = limit == 0 ? words.range.hasMin : words.range.hasMax;
        const double v = limit == 0 ? words.range.min : words.range.max;
        const double y = has ? py(v) : -1;
        if (!has || !(y >= plot.y && y < plot.y + plot.h)) continue;
        for (int x = 0; x < plot.w; x += 8)
            image.Fill(plot.x + x, static_cast<int>(y), std::min(4, plot.w - x), 1,
                       at.colours.mark);
    }
    if (overTime && data.step >= 0 && static_cast<std::size_t>(data.step) < n) {
        const int mark =
            static_cast<int>(std::floor(px(data.xs[static_cast<std::size_t>(data.step)])));
        image.Fill(mark, plot.y, 2, plot.h, at.colours.stepMark);
        if (at.record) at.record->stepMark = mark;
    }
    const Rect clip{plot.x, plot.y, plot.w, plot.h};
    if (n > static_cast<std::size_t>(2 * plot.w)) {
        // More values than pixels: each pixel column shows the range of its values.
        std::vector<double> cmin(static_cast<std::size_t>(plot.w), INFINITY),
            cmax(static_cast<std::size_t>(plot.w), -INFINITY);
        for (std::size_t i = 0; i < n; ++i) {
            const double v = data.values[i];
            if (std::isnan(v)) continue;
            const int c = std::clamp(static_cast<int>(px(data.xs[i])) - plot.x, 0, plot.w - 1);
            cmin[static_cast<std::size_t>(c)] = std::min(cmin[static_cast<std::size_t>(c)], v);
            cmax[static_cast<std::size_t>(c)] = std::max(cmax[static_cast<std::size_t>(c)], v);
        }
        for (int c = 0; c < plot.w; ++c) {
            const std::size_t k = static_cast<std::size_t>(c);
            if (!(cmin[k] <= cmax[k])) continue;
            Line(image, plot.x + c + 0.5, py(cmax[k]), plot.x + c + 0.5, py(cmin[k]),
                 at.colours.line, 1.5, clip);
            // The part of a column beyond the asked range in the marks' colour.
            if (words.range.hasMax && cmax[k] > words.range.max)
                Line(image, plot.x + c + 0.5, py(cmax[k]), plot.x + c + 0.5,
                     py(std::max(cmin[k], words.range.max)), at.colours.mark, 1.5, clip);
            if (words.range.hasMin && cmin[k] < words.range.min)
                Line(image, plot.x + c + 0.5, py(cmin[k]), plot.x + c + 0.5,
                     py(std::min(cmax[k], words.range.min)), at.colours.mark, 1.5, clip);
            if (c > 0 && cmin[k - 1] <= cmax[k - 1])
                Line(image, plot.x + c - 0.5, py((cmin[k - 1] + cmax[k - 1]) / 2), plot.x + c + 0.5,
                     py((cmin[k] + cmax[k]) / 2), at.colours.line, 1.5, clip);
        }
        return;
    }
    const bool marks = n <= 60;
    for (std::size_t i = 0; i < n; ++i) {
        const double v = data.values[i];
        if (std::isnan(v)) continue;  // a gap in the line
        const double x = px(data.xs[i]), y = py(v);
        if (i + 1 < n && !std::isnan(data.values[i + 1]))
            Line(image, x, y, px(data.xs[i + 1]), py(data.values[i + 1]), at.colours.line, 2.0,
                 clip);
        const bool alone = (i == 0 || std::isnan(data.values[i - 1])) &&
                           (i + 1 >= n || std::isnan(data.values[i + 1]));
        if (marks || alone) Line(image, x, y, x, y, at.colours.line, marks ? 5.0 : 3.0, clip);
        // A value outside the asked range, or a step outside the asked period: a dot of the
        // marks' colour on the line.
        if (Classify(v, words.range) != kWithin || (!outside.empty() && outside[i]))
            Line(image, x, y, x, y, at.colours.mark, 5.0, clip);
    }
}

}  // namespace

VqRgb VqPreviewMarkColour(VqRgb paper) {
    // Magenta: viridis runs from violet through blue and green to yellow and never reaches it;
    // lighter on a dark ground.
    return VqIsDarkRgb(paper) ? VqRgb{255, 80, 220} : VqRgb{220, 0, 170};
}

VqPreviewCounts VqPreviewCountValues(const VqPreviewData& data, const VqPreviewValueRange& range) {
    return CountAgainst(data.values, range);
}

namespace {

std::string Substitute(std::string text, const std::vector<std::string>& args) {
    // "%1" … "%9" from the back, so that "%1" never eats the start of "%10".
    for (std::size_t i = args.size(); i-- > 0;) {
        const std::string key = "%" + std::to_string(i + 1);
        for (std::size_t at = text.find(key); at != std::string::npos;
             at = text.find(key, at + args[i].size()))
            text.replace(at, key.size(), args[i]);
    }
    return text;
}

// A limit with the unit, as precise as the value needs (up to six significant digits).
std::string Limit(double v, const std::string& unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return unit.empty() ? std::string(text) : std::string(text) + " " + unit;
}

}  // namespace

std::string VqPreviewCountText(const VqPreviewData& data, const VqPreviewCounts& counts,
                               const VqPreviewOptions& options) {
    const VqPreviewValueRange& range = options.range;
    if (!range.Any()) return "";
    auto count = [&](long long n) {
        return std::string(VqCountText(n, options.countLocale.c_str()).GetString());
    };
    const bool cells = data.kind == VqPreviewKind::kMap;
    const std::string noun = counts.total == 1 ? (cells ? options.cellOne : options.valueOne)
                                               : (cells ? options.cellMany : options.valueMany);
    std::string text;
    if (range.hasMin && range.hasMax)
        text = Substitute(options.countBoth, {count(counts.below), count(counts.total), noun,
                                              Limit(range.min, data.unit), count(counts.above),
                                              Limit(range.max, data.unit)});
    else if (range.hasMin)
        text = Substitute(options.countBelow, {count(counts.below), count(counts.total), noun,
                                               Limit(range.min, data.unit)});
    else
        text = Substitute(options.countAbove, {count(counts.above), count(counts.total), noun,
                                               Limit(range.max, data.unit)});
    if (!data.isStatic && data.kind != VqPreviewKind::kLineOverTime)
        text += " " + options.atThisStep;
    if (counts.missing) text += "; " + Substitute(options.countMissing, {count(counts.missing)});
    return text;
}

int VqPreviewStepInPeriod(const VqPreviewData& data, const VqPreviewPeriod& period,
                          long long step) {
    if (!period.Any()) return 1;
    double seconds = 0.0;
    if (data.calendar && data.timesKnown)
        seconds = data.timeStart + double(step) * data.timeStep;
    else if (data.spanKnown && (step == 0 || step == data.steps - 1))
        seconds = step == 0 ? 0.0 : data.timeSpan;
    else
        return -1;
    const double at = double(data.startSeconds) + seconds;
    if (period.hasStart && at < double(period.start) - 0.5) return 0;
    if (period.hasEnd && at > double(period.end) + 0.5) return 0;
    return 1;
}

VqRgb VqPreviewColour(double t) {
    // viridis as a polynomial of degree six, fitted to the published table.
    if (!(t >= 0)) t = 0;
    if (t > 1) t = 1;
    static const double c[7][3] = {
        {0.2777273272234177, 0.005407344544966578, 0.3340998053353061},
        {0.1050930431085774, 1.404613529898575, 1.384590162594685},
        {-0.3308618287255563, 0.214847559468213, 0.09509516302823659},
        {-4.634230498983486, -5.799100973351585, -19.33244095627987},
        {6.228269936347081, 14.17993336680509, 56.69055260068105},
        {4.776384997670288, -13.74514537774601, -65.35303263337234},
        {-5.435455855934631, 4.645852612178535, 26.3124352495832},
    };
    std::uint8_t out[3];
    for (int k = 0; k < 3; ++k) {
        double v = c[6][k];
        for (int d = 5; d >= 0; --d) v = v * t + c[d][k];
        out[k] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    }
    return VqRgb{out[0], out[1], out[2]};
}

VqPreviewImage VqDrawPreview(const VqPreviewData& data, int width, int height,
                             const VqPreviewOptions& options, VqPreviewLayout* layout) {
    width = std::max(width, 64);
    height = std::max(height, 64);
    VqPreviewImage image(width, height, options.paper);
    Layout at;
    at.colours = MakePalette(options);
    at.record = layout;
    if (layout) *layout = VqPreviewLayout();
    at.fontSize = std::clamp(std::min(width, height) / 20, 11, 15);
    std::unique_ptr<VqPreviewFont> font(new VqPreviewFont(at.fontSize));
    if (options.textHeight > 0 && font->Ok()) {
        // The size whose line is as tall as the window's text.
        at.fontSize =
            std::max(4, static_cast<int>(std::lround(double(options.textHeight) * at.fontSize /
                                                     std::max(1, font->LineHeight()))));
        font.reset(new VqPreviewFont(at.fontSize));
    }
    Texts texts(image, *font);
    at.pad = at.fontSize / 2 + 2;
    at.line = font->Ok() ? font->LineHeight() : 0;
    at.top = DrawTitle(image, texts, data, options, at.pad, at.line);
    const std::vector<Footer> footers = Footers(data, options);
    at.footerLines = static_cast<int>(footers.size());
    if (data.kind == VqPreviewKind::kMap)
        DrawMap(image, texts, data, options, at);
    else
        DrawLine(image, texts, data, options, at);
    DrawFooters(image, texts, footers, at);
    if (layout) layout->texts = std::move(texts.Drawn());
    return image;
}
