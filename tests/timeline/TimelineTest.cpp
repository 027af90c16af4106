// The timeline's dates as the user writes them, and a short requested period that still shows.
#include <gtest/gtest.h>

#include <clocale>

#include "platform/UserTimeText.h"
#include "timeline/Timeline.h"
#include "timeline/TimelineDateText.h"

namespace {

constexpr std::int64_t kMarch14 = 1584165630;  // 2020-03-14 06:00:30 UTC

bool Installed(const char* locale) {
    return !VqIsPlainTimeLocale(locale);
}

TEST(TimelineDates, PlainInTheCLocaleAndTheUsersOwnElsewhere) {
    EXPECT_EQ(VqTimelineDateText(kMarch14, VqTimelineDateUnit::kYear, "C"), "2020");
    EXPECT_EQ(VqTimelineDateText(kMarch14, VqTimelineDateUnit::kMonth, "C"), "2020-03");
    EXPECT_EQ(VqTimelineDateText(kMarch14, VqTimelineDateUnit::kDay, "C"), "2020-03-14");
    EXPECT_EQ(VqTimelineDateText(kMarch14, VqTimelineDateUnit::kMinute, "C"), "03-14 06:00");
    EXPECT_EQ(VqTimelineDateText(kMarch14, VqTimelineDateUnit::kSecond, "POSIX"), "06:00:30");
    EXPECT_EQ(VqTimelineMomentText(kMarch14, "C.UTF-8"), "2020-03-14 06:00:30");

    if (!Installed("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(VqTimelineDateText(kMarch14, VqTimelineDateUnit::kMonth, "de_DE.UTF-8"),
              "M\u00e4r 2020");
    EXPECT_EQ(VqTimelineDateText(kMarch14, VqTimelineDateUnit::kDay, "de_DE.UTF-8"), "14.03.2020");
    EXPECT_EQ(VqTimelineMomentText(kMarch14, "de_DE.UTF-8"), "14.03.2020 06:00:30");
    if (!Installed("en_US.UTF-8")) GTEST_SKIP() << "en_US.UTF-8 is not installed";
    EXPECT_EQ(VqTimelineDateText(kMarch14, VqTimelineDateUnit::kDay, "en_US.UTF-8"), "03/14/2020");
}

// The data's times are UTC and stay so whatever the zone the user lives in.
TEST(TimelineDates, AreTheDatasUtcTimesInAnyTimeZone) {
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    setenv("TZ", "America/Los_Angeles", 1);
    tzset();
    EXPECT_EQ(VqTimelineMomentText(kMarch14, "C"), "2020-03-14 06:00:30");
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The process's time locale writes the axis when the caller passes none; the C locale ISO.
TEST(TimelineDates, FollowTheProcesssTimeLocale) {
    if (!Installed("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const std::string before = std::setlocale(LC_TIME, nullptr);
    ASSERT_TRUE(std::setlocale(LC_TIME, "de_DE.UTF-8"));
    const std::string german = VqTimelineDateText(kMarch14, VqTimelineDateUnit::kDay);
    std::setlocale(LC_TIME, "C");
    const std::string plain = VqTimelineDateText(kMarch14, VqTimelineDateUnit::kDay);
    std::setlocale(LC_TIME, before.c_str());
    EXPECT_EQ(german, "14.03.2020");
    EXPECT_EQ(plain, "2020-03-14");
}

// Twelve requested hours against five years of data are still a band one can see, inside the
// plot, and the axis's labels stay inside the picture.
TEST(TimelineLayout, AShortRequestedPeriodStillShowsAndLabelsStayInside) {
    const std::int64_t year = 365 * 86400;
    const std::int64_t start = 1577836800;  // 2020-01-01
    std::vector<VqTimelineRow> rows(2);
    rows[0] = {"a.vilk", VqTimelineVerdict::kValid, true, start, start + 5 * year};
    rows[1] = {"b.vilk", VqTimelineVerdict::kInvalid, true, start + year, start + 2 * year};
    VqTimelinePeriod twelveHours;
    twelveHours.hasStart = twelveHours.hasEnd = true;
    twelveHours.start = start + 2 * year;
    twelveHours.end = twelveHours.start + 12 * 3600;
    for (int width : {120, 300, 640}) {
        VqTimelineLayout layout;
        const VqPreviewImage image =
            VqDrawTimeline(rows, twelveHours, width, 160, VqTimelineOptions(), &layout);
        EXPECT_GE(layout.band.w, 3) << width;
        EXPECT_GE(layout.band.x, layout.plot.x) << width;
        EXPECT_LE(layout.band.x + layout.band.w, layout.plot.x + layout.plot.w) << width;
        for (const VqPreviewLayout::Text& text : layout.texts) {
            EXPECT_GE(text.box.x, 0) << text.text;
            EXPECT_LE(text.box.x + text.box.w, image.width) << text.text << " at " << width;
        }
    }
}

// A view shows part of the time: a bar inside it spans the plot, one wholly outside it becomes an
// arrow at the edge towards its period, the band is cut at the view's ends, and no view spans
// the whole.
TEST(TimelineLayout, AViewShowsPartOfTheTime) {
    const std::int64_t day = 86400, start = 1577836800;  // 2020-01-01
    std::vector<VqTimelineRow> rows(3);
    rows[0] = {"early.vilk", VqTimelineVerdict::kValid, true, start, start + 10 * day};
    rows[1] = {"late.vilk", VqTimelineVerdict::kInvalid, true, start + 1000 * day,
               start + 1010 * day};
    rows[2] = {"long.vilk", VqTimelineVerdict::kValid, true, start, start + 2000 * day};
    VqTimelinePeriod asked;
    asked.hasStart = true;  // open end: to the end of the axis
    asked.start = start + 5 * day;

    const VqTimelineView whole = VqTimelineWhole(rows, asked);
    EXPECT_LT(whole.from, double(start));
    EXPECT_GT(whole.to, double(start + 2000 * day));
    EXPECT_FALSE(VqTimelineWhole({}, asked).Any());

    VqTimelineOptions options;
    options.view = {double(start), double(start + 10 * day)};
    VqTimelineLayout layout;
    VqDrawTimeline(rows, asked, 400, 200, options, &layout);
    EXPECT_EQ(layout.axis.from, options.view.from);
    ASSERT_EQ(layout.bars.size(), 3u);
    const VqTimelineLayout::Bar& early = layout.bars[0];
    EXPECT_GE(early.box.w, layout.plot.w - 2);  // the whole view
    // After the view: an arrow at the right edge stands for the bar, and a click on it finds
    // the row; the middle of its row is empty.
    const VqPreviewRect arrow = layout.bars[1].box;
    EXPECT_GT(arrow.w, 2);
    EXPECT_LT(arrow.w, 30);
    EXPECT_EQ(arrow.x + arrow.w, layout.plot.x + layout.plot.w);
    EXPECT_EQ(VqTimelineRowAt(layout, arrow.x + arrow.w / 2, arrow.y + arrow.h / 2), 1);
    EXPECT_EQ(VqTimelineRowAt(layout, layout.plot.x + layout.plot.w / 2, arrow.y + arrow.h / 2),
              -1);
    // The band starts half way and reaches the plot's end.
    EXPECT_NEAR(layout.band.x, layout.plot.x + layout.plot.w / 2, 2);
    EXPECT_EQ(layout.band.x + layout.band.w, layout.plot.x + layout.plot.w);

    // A period wholly outside the view has no band; thin rows keep a bar entry for each file.
    options.view = {double(start - 100 * day), double(start - 50 * day)};
    std::vector<VqTimelineRow> many(500, rows[1]);
    VqDrawTimeline(many, asked, 200, 120, options, &layout);
    EXPECT_EQ(layout.band.w, 0);
    ASSERT_EQ(layout.bars.size(), 500u);
    for (const VqTimelineLayout::Bar& bar : layout.bars) EXPECT_EQ(bar.box.w, 0);
}

}  // namespace
