// The preview without a window: which picture an item gets, the values and labels it is drawn
// from, the picture's pixels, and the worker thread on which the newest request wins and which
// is left behind when a file server stops answering.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "preview/PreviewData.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewWorker.h"
#include "tests/support/PngFile.h"
#include "tests/support/VilkFiles.h"

// A file server that stopped answering: an open of a file named "stalled.vilk" waits in the
// kernel (a read of a pipe) until the test closes the pipe's other end. Every other open passes
// through to the next definition (the sanitizer's, then the C library's).
namespace {
int g_stall[2] = {-1, -1};
std::atomic<int> g_stalled{0};   // opens that began to wait
std::atomic<int> g_answered{0};  // opens whose wait ended

int StallThenOpen(const char* name, const char* path, int flags, va_list args) {
    using Open = int (*)(const char*, int, ...);
    static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
    const bool withMode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = withMode ? va_arg(args, mode_t) : 0;
    const char* base = std::strrchr(path, '/');
    if (base && std::strcmp(base, "/stalled.vilk") == 0 && g_stall[0] >= 0) {
        ++g_stalled;
        char byte;
        while (::read(g_stall[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ++g_answered;
    }
    return next(path, flags, mode);
}
}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = StallThenOpen("open", path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = StallThenOpen("open64", path, flags, args);
    va_end(args);
    return fd;
}

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A calendar file of 4 hourly steps: a 3 x 2 map with a NaN, a point series, a 1-D line, a
// 3-D grid of 2 layers, and a static map.
vilk::FileDesc Sample() {
    vilk::FileDesc desc;
    desc.time.kind = TimeAxisEqCalendar;
    desc.time.startDate = "2020-02-28";
    desc.time.startTime = "23:00:00";
    desc.time.step = 3600;
    desc.time.steps = 4;
    vilk::ItemDesc map = vqtest::MakeItem("Level", 100001, 1000, vqtest::EqAxis({3, 2}, {10, 20}));
    map.axis.origins = {100, 200};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 6; ++i) map.values.push_back(i == 4 ? kNaN : k * 10 + i);
    desc.items.push_back(map);
    vilk::ItemDesc point = vqtest::MakeItem("Gauge", 100001, 1000, vqtest::GridAxis(1, {}));
    point.values = {1, kNaN, 3, 2};
    desc.items.push_back(point);
    desc.items.push_back(
        vqtest::MakeItem("Profile", 100001, 1000, vqtest::EqAxis({5}, {2}), 0, 19));
    desc.items.push_back(
        vqtest::MakeItem("Cube", 100009, 1600, vqtest::EqAxis({2, 2, 2}, {1, 1, 1}), 0, 31));
    vilk::ItemDesc nan = vqtest::MakeItem("Dead", 100001, 1000, vqtest::EqAxis({2, 2}, {1, 1}));
    nan.values.assign(16, kNaN);
    desc.items.push_back(nan);
    vilk::ItemDesc bed = vqtest::MakeItem("Bed", 100020, 1000, vqtest::EqAxis({2, 2}, {5, 5}));
    bed.values = {-4, -3, -2, -1};
    desc.staticItems.push_back(bed);
    return desc;
}

class Preview : public vqtest::VilkFileTest {
protected:
    void SetUp() override { m_path = Write("sample.vilk", Sample()); }
    VqPreviewData Load(int item, long long step = 0, long long layer = 0, bool isStatic = false,
                       VqPreviewError want = VqPreviewError::kNone) {
        VqPreviewRequest request;
        request.path = m_path;
        request.item = item;
        request.step = step;
        request.layer = layer;
        request.isStatic = isStatic;
        request.sameScale = m_sameScale;
        VqPreviewData data;
        std::string message;
        EXPECT_EQ(want, VqLoadPreview(request, &data, &message)) << message;
        m_message = message;
        return data;
    }
    std::string m_path, m_message;
    bool m_sameScale = false;
};

TEST_F(Preview, EachItemGetsItsKindOfPictureWithValuesRangeAndLabels) {
    const VqPreviewData map = Load(1, 3);
    EXPECT_EQ(VqPreviewKind::kMap, map.kind);
    EXPECT_EQ("Level", map.name);
    EXPECT_EQ("m", map.unit);
    ASSERT_EQ(6u, map.values.size());
    EXPECT_EQ(31, map.values[1]);
    EXPECT_TRUE(std::isnan(map.values[4]));
    EXPECT_EQ(30, map.minimum);  // NaN ignored
    EXPECT_EQ(35, map.maximum);
    EXPECT_EQ((std::vector<double>{100, 110, 120}), map.xs);
    EXPECT_EQ((std::vector<double>{200, 220}), map.ys);
    EXPECT_EQ(4, map.steps);
    // Step 3 crosses midnight into a leap day.
    EXPECT_EQ("2020-02-29 02:00:00", VqPreviewStepText(map, map.step));

    const VqPreviewData point = Load(2, 2);
    EXPECT_EQ(VqPreviewKind::kLineOverTime, point.kind);
    ASSERT_EQ(4u, point.values.size());
    EXPECT_EQ(3, point.values[2]);
    EXPECT_TRUE(std::isnan(point.values[1]));
    EXPECT_EQ((std::vector<double>{0, 3600, 7200, 10800}), point.xs);
    EXPECT_TRUE(point.calendar);
    EXPECT_EQ(1, point.minimum);
    EXPECT_EQ(3, point.maximum);

    const VqPreviewData line = Load(3, 1);
    EXPECT_EQ(VqPreviewKind::kLineOverX, line.kind);
    EXPECT_EQ((std::vector<double>{5, 6, 7, 8, 9}), line.values);  // the ramp's second step
    EXPECT_EQ((std::vector<double>{0, 2, 4, 6, 8}), line.xs);

    // A layer of a 3-D grid, its range its own unless every layer shares the step's; its entry
    // in the layer choice names its depth.
    const VqPreviewData cube = Load(4, 1, 1);
    EXPECT_EQ(VqPreviewKind::kMap, cube.kind);
    EXPECT_EQ(2, cube.layers);
    EXPECT_EQ((std::vector<double>{12, 13, 14, 15}), cube.values);
    EXPECT_EQ(12, cube.minimum);
    EXPECT_EQ(15, cube.maximum);
    EXPECT_EQ("2 / 2: 1", VqPreviewLayerText(cube, 1));
    m_sameScale = true;
    EXPECT_EQ(8, Load(4, 1, 1).minimum);
    m_sameScale = false;

    const VqPreviewData dead = Load(5);
    EXPECT_FALSE(dead.hasRange);

    const VqPreviewData bed = Load(1, 99, 0, true);  // the step is ignored
    EXPECT_TRUE(bed.isStatic);
    EXPECT_EQ((std::vector<double>{-4, -3, -2, -1}), bed.values);
    EXPECT_EQ("", VqPreviewStepText(bed, 0));
}

TEST_F(Preview, RefusesWhatTheFileDoesNotHaveWithAClearMessage) {
    Load(9, 0, 0, false, VqPreviewError::kNoItem);
    EXPECT_EQ("no dynamic item 9", m_message);
    Load(2, 0, 0, true, VqPreviewError::kNoItem);
    EXPECT_EQ("no static item 2", m_message);
    Load(1, 4, 0, false, VqPreviewError::kNoStep);
    EXPECT_EQ("no time step 4 (the item has 4, counted from 0)", m_message);
    Load(1, -1, 0, false, VqPreviewError::kNoStep);
    Load(4, 0, 2, false, VqPreviewError::kNoLayer);
    Load(1, 0, 1, false, VqPreviewError::kNoLayer);
    VqPreviewRequest request;
    request.path = Path("missing.vilk");
    VqPreviewData data;
    std::string message;
    EXPECT_EQ(VqPreviewError::kOpen, VqLoadPreview(request, &data, &message));
}

TEST_F(Preview, StepTextsOnRelativeAndUncountedAxes) {
    VqPreviewData data;
    data.steps = 12;
    EXPECT_EQ("step 4 of 12", VqPreviewStepText(data, 3));
    EXPECT_EQ("Schritt 4 von 12", VqPreviewStepText(data, 3, "Schritt", "von"));
    data.timesKnown = true;
    data.timeStart = 1.5;
    data.timeStep = 0.5;
    data.timeUnit = "h";
    EXPECT_EQ("3 h", VqPreviewStepText(data, 3));
    EXPECT_EQ("1969-12-31 23:59:59", VqPreviewDateText(-1));
    EXPECT_EQ("2000-03-01 00:00:00", VqPreviewDateText(951868800));
}

// The colours of the pixels of `image` inside the rectangle, as 0xRRGGBB.
std::set<unsigned> Colours(const VqPreviewImage& image) {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        colours.insert(image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]);
    return colours;
}

unsigned Hex(VqRgb c) {
    return static_cast<unsigned>(c.r << 16 | c.g << 8 | c.b);
}

TEST_F(Preview, PictureOfAMapHasTheColourMapsEndsAndLeavesNaNUncoloured) {
    // viridis: dark violet at the low end, yellow at the high end, green between.
    EXPECT_LT(VqPreviewColour(0).g, 20);
    EXPECT_GT(VqPreviewColour(0).b, 70);
    EXPECT_GT(VqPreviewColour(1).r, 230);
    EXPECT_GT(VqPreviewColour(1).g, 210);
    EXPECT_LT(VqPreviewColour(1).b, 60);
    EXPECT_EQ(Hex(VqPreviewColour(-3)), Hex(VqPreviewColour(0)));
    EXPECT_EQ(Hex(VqPreviewColour(kNaN)), Hex(VqPreviewColour(0)));

    const VqPreviewImage image = VqDrawPreview(Load(1, 3), 320, 240);
    ASSERT_EQ(320, image.width);
    ASSERT_EQ(240, image.height);
    ASSERT_EQ(320u * 240 * 3, image.rgb.size());
    const std::set<unsigned> colours = Colours(image);
    // The cells of the smallest and the largest value, in the map and in the legend.
    EXPECT_TRUE(colours.count(Hex(VqPreviewColour(0))));
    EXPECT_TRUE(colours.count(Hex(VqPreviewColour(1))));
    // Cell 4 (x = 110, y = 220: middle column, upper row) is NaN: its middle is paper.
    std::size_t paperInPlot = 0, coloured = 0;
    for (int y = 40; y < 200; ++y)
        for (int x = 60; x < 250; ++x) {
            const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * 320 + x) * 3];
            if (p[0] == 255 && p[1] == 255 && p[2] == 255)
                ++paperInPlot;
            else
                ++coloured;
        }
    EXPECT_GT(paperInPlot, 1000u);
    EXPECT_GT(coloured, 5000u);

    // A step of only NaN: no colour of the map at all.
    const std::set<unsigned> dead = Colours(VqDrawPreview(Load(5), 320, 240));
    EXPECT_FALSE(dead.count(Hex(VqPreviewColour(0))));
    EXPECT_FALSE(dead.count(Hex(VqPreviewColour(1))));
}

TEST(PreviewCounts, TheLineUnderAMarkedPictureCountsGroupedInEitherLanguage) {
    VqPreviewData map;
    map.kind = VqPreviewKind::kMap;
    map.unit = "m";
    map.hasRange = true;
    // 10,000 cells: 312 above 0.5, 12 below -1, 40 NaN.
    map.values.assign(10000, 0.0);
    for (int i = 0; i < 312; ++i) map.values[static_cast<std::size_t>(i)] = 0.75;
    for (int i = 312; i < 324; ++i) map.values[static_cast<std::size_t>(i)] = -2.0;
    for (int i = 324; i < 364; ++i) map.values[static_cast<std::size_t>(i)] = kNaN;
    map.values[364] = 0.5;  // on a limit: within
    VqPreviewOptions english;
    english.countLocale = "en_US.UTF-8";
    english.range.hasMax = true;
    english.range.max = 0.5;
    const VqPreviewCounts counts = VqPreviewCountValues(map, english.range);
    EXPECT_EQ(10000, counts.total);
    EXPECT_EQ(312, counts.above);
    EXPECT_EQ(0, counts.below);
    EXPECT_EQ(40, counts.missing);
    EXPECT_EQ("312 of 10,000 cells above 0.5 m at this step; 40 without a value (NaN)",
              VqPreviewCountText(map, counts, english));

    // German words (as resources/dialogs/de.inc gives them) and grouping; both limits.
    VqPreviewOptions german = english;
    german.countLocale = "de_DE.UTF-8";
    german.countBoth = "%1 von %2 %3 unter %4, %5 über %6";
    german.cellOne = "Zelle";
    german.cellMany = "Zellen";
    german.atThisStep = "in diesem Schritt";
    german.countMissing = "%1 ohne Wert (NaN)";
    german.range.hasMin = true;
    german.range.min = -1;
    EXPECT_EQ(
        "12 von 10.000 Zellen unter -1 m, 312 über 0.5 m in diesem Schritt; 40 ohne Wert (NaN)",
        VqPreviewCountText(map, VqPreviewCountValues(map, german.range), german));

    // One value of a static item: the singular, no step; no range: no line.
    VqPreviewData one = map;
    one.kind = VqPreviewKind::kLineOverX;
    one.isStatic = true;
    one.values = {7.0};
    english.range = VqPreviewValueRange{true, 8.0, false, 0.0};
    EXPECT_EQ("1 of 1 value below 8 m",
              VqPreviewCountText(one, VqPreviewCountValues(one, english.range), english));
    EXPECT_EQ("", VqPreviewCountText(one, counts, VqPreviewOptions()));
}

// The colours inside the plot of a map drawn at 320 x 240.
std::set<unsigned> PlotColours(const VqPreviewData& data) {
    VqPreviewLayout layout;
    const VqPreviewImage image = VqDrawPreview(data, 320, 240, VqPreviewOptions(), &layout);
    std::set<unsigned> colours;
    for (int y = layout.plot.y; y < layout.plot.y + layout.plot.h; ++y)
        for (int x = layout.plot.x; x < layout.plot.x + layout.plot.w; ++x) {
            const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * 320 + x) * 3];
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    return colours;
}

TEST_F(Preview, EachLayerSpansTheWholeColourMapUnlessTheStepsScaleIsAsked) {
    vilk::FileDesc desc;
    vilk::ItemDesc cube =
        vqtest::MakeItem("Temp", 100009, 1600, vqtest::EqAxis({2, 2, 2}, {1, 1, 1}));
    cube.values = {0, 1, 2, 3, 1000, 1010, 1020, 1030};
    desc.items.push_back(cube);
    m_path = Write("layers.vilk", desc);
    for (int layer : {0, 1}) {
        const std::set<unsigned> colours = PlotColours(Load(1, 0, layer));
        EXPECT_TRUE(colours.count(Hex(VqPreviewColour(0)))) << layer;
        EXPECT_TRUE(colours.count(Hex(VqPreviewColour(1)))) << layer;
    }
    m_sameScale = true;
    EXPECT_FALSE(PlotColours(Load(1, 0, 0)).count(Hex(VqPreviewColour(1))));
    EXPECT_FALSE(PlotColours(Load(1, 0, 1)).count(Hex(VqPreviewColour(0))));
}

// No two texts of a picture meet, and each lies inside it.
void ExpectTextsApart(const VqPreviewLayout& layout, int width, int height,
                      const std::string& what) {
    const auto& texts = layout.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const VqPreviewRect& a = texts[i].box;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= width && a.y + a.h <= height)
            << what << ": \"" << texts[i].text << "\" outside";
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(a.Intersects(texts[j].box))
                << what << ": \"" << texts[i].text << "\" meets \"" << texts[j].text << "\"";
    }
}

TEST_F(Preview, LabelsStandApartAndTheFirstStepsMarkClearOfTheAxis) {
    VqPreviewOptions large;
    large.textHeight = 30;  // the window's text at 200 %
    for (const auto& [w, h] : {std::pair{320, 240}, {640, 480}, {900, 160}, {180, 520}, {96, 80}})
        for (const VqPreviewOptions& options : {VqPreviewOptions(), large})
            for (int item : {1, 2, 3, 4}) {
                VqPreviewLayout layout;
                VqDrawPreview(Load(item, 0), w, h, options, &layout);
                const std::string what = std::to_string(w) + "x" + std::to_string(h) + " item " +
                                         std::to_string(item) + " text " +
                                         std::to_string(options.textHeight);
                if (w > 100 && !options.textHeight) {
                    EXPECT_GE(layout.texts.size(), 4u) << what;
                }
                ExpectTextsApart(layout, w, h, what);
                if (item == 2 && layout.plot.w > 0) {
                    EXPECT_GT(layout.stepMark, layout.plot.x + 1) << what;
                }
            }
    // The larger text asked for is drawn larger.
    VqPreviewLayout small, big;
    VqDrawPreview(Load(1), 640, 480, VqPreviewOptions(), &small);
    VqDrawPreview(Load(1), 640, 480, large, &big);
    ASSERT_FALSE(small.texts.empty());
    ASSERT_FALSE(big.texts.empty());
    EXPECT_EQ(30, big.texts[0].box.h);
    EXPECT_LT(small.texts[0].box.h, 20);
}

// Labels of a line over time that read as dates ("2020-06-03", "2021-03").
std::vector<std::string> DateLabels(const VqPreviewLayout& layout) {
    std::vector<std::string> dates;
    for (const auto& t : layout.texts)
        if (t.text.size() >= 7 && t.text[4] == '-' &&
            std::isdigit(static_cast<unsigned char>(t.text[0])))
            dates.push_back(t.text);
    return dates;
}

TEST_F(Preview, CalendarAxesShowDatesEquidistantOrNot) {
    // Seven steps at 0, 1, 2, 4, 8, 16 and 32 hours: the library gives the first step's date
    // and the span to the last.
    vilk::FileDesc neq;
    neq.time.kind = TimeAxisNeqCalendar;
    neq.time.unit = 1402;  // hours
    neq.time.startDate = "2020-06-01";
    neq.time.startTime = "06:00:00";
    neq.time.steps = 7;
    neq.time.positions = {0, 1, 2, 4, 8, 16, 32};
    neq.time.span = 32;
    vilk::ItemDesc point = vqtest::MakeItem("Gauge", 100001, 1000, vqtest::GridAxis(1, {}));
    point.values = {1, 2, 3, 4, 5, 6, 7};
    neq.items.push_back(point);
    m_path = Write("neq.vilk", neq);
    const VqPreviewData series = Load(1, 3);
    EXPECT_EQ("2020-06-01 06:00:00", VqPreviewStepText(series, 0));
    EXPECT_EQ("2020-06-02 14:00:00", VqPreviewStepText(series, 6));
    EXPECT_EQ("step 4 of 7", VqPreviewStepText(series, 3));
    VqPreviewLayout layout;
    VqDrawPreview(series, 480, 320, VqPreviewOptions(), &layout);
    bool period = false;
    for (const auto& t : layout.texts)
        period = period || (t.text.find("2020-06-01 06:00") != std::string::npos &&
                            t.text.find("2020-06-02 14:00") != std::string::npos);
    EXPECT_TRUE(period);

    // A year of days: a date every month or two, none running into the next.
    vilk::FileDesc year;
    year.time.kind = TimeAxisEqCalendar;
    year.time.startDate = "2021-01-01";
    year.time.startTime = "00:00:00";
    year.time.step = 86400;
    year.time.steps = 365;
    point.values.assign(365, 1.0);
    point.values[100] = 2.0;
    year.items.push_back(point);
    m_path = Write("year.vilk", year);
    for (int width : {400, 900}) {
        VqDrawPreview(Load(1), width, 300, VqPreviewOptions(), &layout);
        EXPECT_GE(DateLabels(layout).size(), width > 600 ? 6u : 3u) << width;
        ExpectTextsApart(layout, width, 300, "a year");
    }
}

TEST_F(Preview, PicturesOfLinesAndTinySizesComeOut) {
    for (int item : {2, 3}) {
        const VqPreviewImage image = VqDrawPreview(Load(item, 1), 300, 200);
        EXPECT_GT(Colours(image).size(), 10u) << item;
    }
    const VqPreviewImage tiny = VqDrawPreview(Load(1), 10, 10);
    EXPECT_EQ(64, tiny.width);
    EXPECT_EQ(64, tiny.height);

    const std::string png = Path("map.png");
    std::string bytes, error;
    const VqPreviewImage image = VqDrawPreview(Load(1, 3), 200, 150);
    ASSERT_TRUE(VqEncodePng(image, &bytes, &error)) << error;
    std::ofstream(png, std::ios::binary) << bytes;
    VqPreviewImage back;
    ASSERT_TRUE(vqtest::ReadPng(png, &back));
    EXPECT_EQ(image.rgb, back.rgb);
}

TEST_F(Preview, WorkerDeliversOnlyTheNewestOfQuickRequests) {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<VqPreviewResult> results;
    VqPreviewWorker worker([&](VqPreviewResult&& result) {
        std::lock_guard<std::mutex> lock(mutex);
        results.push_back(std::move(result));
        arrived.notify_one();
    });
    VqPreviewRequest request;
    request.path = m_path;
    std::uint64_t last = 0;
    for (int step = 0; step < 4; ++step) {
        request.step = step;
        last = worker.Ask(request, 200, 150, VqPreviewOptions());
    }
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(20), [&] {
        return !results.empty() && results.back().generation == last;
    }));
    // Older requests may have finished before the newest came; none arrives after it.
    const VqPreviewResult& newest = results.back();
    EXPECT_EQ(VqPreviewError::kNone, newest.error);
    EXPECT_EQ(3, newest.data.step);
    EXPECT_EQ(200, newest.image.width);
    EXPECT_TRUE(newest.data.values.empty());  // the values stay with the worker
    for (std::size_t i = 1; i < results.size(); ++i)
        EXPECT_LT(results[i - 1].generation, results[i].generation);

    request.item = 42;
    lock.unlock();  // `done` takes it under the worker's lock, which Ask takes
    last = worker.Ask(request, 200, 150, VqPreviewOptions());
    lock.lock();
    ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(20),
                                 [&] { return results.back().generation == last; }));
    EXPECT_EQ(VqPreviewError::kNoItem, results.back().error);
}

int ThreadCount() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return int(std::distance(begin(tasks), end(tasks)));
}

/// Waits, up to a generous limit, until `condition` holds.
template <typename Condition>
bool WaitUntil(Condition condition) {
    for (int i = 0; i < 20000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

// A read stuck on a server must not hold the window that destroys the worker: destruction
// returns while the thread still waits in the kernel (a destructor that joined it would hang
// here), and once the server answers, the thread ends without calling `done`.
TEST_F(Preview, WorkerDestroyedWhileAReadIsStuckReturnsAndNeverCalls) {
    VqPreviewRequest request;
    request.path = Write("stalled.vilk", Sample());
    ASSERT_EQ(::pipe(g_stall), 0);
    g_stalled = g_answered = 0;
    std::atomic<int> calls{0};
    auto worker = std::make_unique<VqPreviewWorker>([&calls](VqPreviewResult&&) { ++calls; });
    worker->Ask(request, 200, 150, VqPreviewOptions());
    ASSERT_TRUE(WaitUntil([] { return g_stalled.load() == 1; }));
    const int threads = ThreadCount();
    worker.reset();
    EXPECT_EQ(ThreadCount(), threads);  // the stuck thread was left, not joined
    ::close(g_stall[1]);
    EXPECT_TRUE(WaitUntil([&] { return g_answered.load() == 1 && ThreadCount() == threads - 1; }));
    ::close(g_stall[0]);
    g_stall[0] = g_stall[1] = -1;
    EXPECT_EQ(calls.load(), 0);
}

}  // namespace
