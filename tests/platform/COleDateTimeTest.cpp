// Dates: from parts, rounding to the second, dates before 1899-12-30, arithmetic, parsing, text.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "platform/COleDateTime.h"
#include "platform/UserTimeText.h"

namespace {

std::string Text(const COleDateTime& d) {
    return static_cast<const char*>(d.Format());
}

TEST(COleDateTimeParts, FromAndToParts) {
    struct Case {
        int y, mo, d, h, mi, s;
        double value;
        const char* shown;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0, "00:00:00"},
        {1900, 1, 1, 0, 0, 0, 2.0, "1900-01-01"},
        {2000, 1, 1, 0, 0, 0, 36526.0, "2000-01-01"},
        {1899, 12, 29, 6, 0, 0, -1.25, "1899-12-29 06:00:00"},
        {1899, 12, 30, 12, 0, 0, 0.5, "12:00:00"},
        {100, 1, 1, 0, 0, 0, -657434.0, "0100-01-01"},
        {2000, 2, 29, 18, 0, 0, 36585.75, "2000-02-29 18:00:00"},
    };
    for (const Case& c : cases) {
        COleDateTime d(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_EQ(COleDateTime::valid, d.GetStatus());
        EXPECT_DOUBLE_EQ(c.value, d.m_dt) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(c.shown, Text(COleDateTime(c.value)));
    }
}

TEST(COleDateTimeParts, InvalidPartsMakeAnInvalidDate) {
    const int bad[][6] = {{2001, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2000, 13, 1, 0, 0, 0},
                          {2000, 4, 31, 0, 0, 0}, {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0},
                          {2000, 1, 1, 24, 0, 0}, {2000, 1, 1, 0, 60, 0}, {2000, 1, 1, 0, 0, 60}};
    for (const auto& p : bad) {
        COleDateTime d(p[0], p[1], p[2], p[3], p[4], p[5]);
        EXPECT_EQ(COleDateTime::invalid, d.GetStatus()) << p[0] << "-" << p[1] << "-" << p[2];
        EXPECT_EQ("Invalid DateTime", Text(d));
    }
    EXPECT_EQ(0, COleDateTime().SetDateTime(2000, 2, 29, 23, 59, 59));
}

// Dates round to the nearest second; before 1899-12-30 the fraction is still the time of day and
// a time just short of midnight rounds up into the next day, like any other date; every second
// of the first and last valid days can be split into parts.
TEST(COleDateTimeParts, RoundingAtMidnightAndAtTheEndsOfTheRange) {
    const double base = COleDateTime(2000, 1, 1, 0, 0, 0).m_dt;
    struct Case {
        double value;
        const char* shown;
    } cases[] = {
        {base + 86399.4 / 86400.0, "2000-01-01 23:59:59"},
        {base + 86399.5 / 86400.0, "2000-01-02"},
        {base + 0.6 / 86400.0, "2000-01-01 00:00:01"},
        {-0.25, "06:00:00"},         // day 0 shows the time only
        {-1.9999999, "1899-12-30"},  // 1899-12-29 23:59:59.99
        {-2.9999999, "1899-12-29"},  // 1899-12-28 23:59:59.99
        {-1.0000001, "1899-12-29"},  // 1899-12-29 00:00:00.01
        {-1.0 - 1.5 / 86400.0, "1899-12-29 00:00:02"},
        {-1.0 - 1.4 / 86400.0, "1899-12-29 00:00:01"},
        {0.9999999, "1899-12-31"},
        {-657434.0, "0100-01-01"},
        {COleDateTime(100, 1, 1, 0, 0, 1).m_dt, "0100-01-01 00:00:01"},
        {COleDateTime(100, 1, 1, 23, 59, 59).m_dt, "0100-01-01 23:59:59"},
        {COleDateTime(9999, 12, 31, 23, 59, 59).m_dt, "9999-12-31 23:59:59"},
        {2958465.9999999, "Invalid DateTime"},  // rounds into the year 10000
        {-657435.0, "Invalid DateTime"},        // 0099-12-31
        {std::nan(""), "Invalid DateTime"},
        {1e300, "Invalid DateTime"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shown, Text(COleDateTime(c.value))) << c.value;
    }
    // One second later is the next day, also across the base day.
    COleDateTime beforeBase(1899, 12, 29, 23, 59, 59);
    EXPECT_EQ("1899-12-30", Text(beforeBase + COleDateTimeSpan(1.0 / 86400.0)));
}

TEST(COleDateTimeArithmetic, CrossesTheBaseDayLinearly) {
    COleDateTime d(-1.25);  // 1899-12-29 06:00
    COleDateTime later = d + COleDateTimeSpan(1.0);
    EXPECT_DOUBLE_EQ(0.25, later.m_dt);
    EXPECT_GT(COleDateTime(-1.75), COleDateTime(-1.25)) << "18:00 comes after 06:00";
    EXPECT_EQ("1899-12-28 18:00:00", Text(COleDateTime(-1.25) - COleDateTimeSpan(0.5)));
    EXPECT_EQ("2020-03-01", Text(COleDateTime(2020, 2, 28, 12, 0, 0) + COleDateTimeSpan(1.5)));

    COleDateTime invalid(2001, 2, 29, 0, 0, 0);
    EXPECT_EQ(COleDateTime::invalid, (invalid + COleDateTimeSpan(1.0)).GetStatus());
}

TEST(COleDateTimeParsing, AcceptedAndRejectedForms) {
    struct Case {
        const char* text;
        bool ok;
        const char* shown;
    } cases[] = {
        {"2000-01-02 03:04:05", true, "2000-01-02 03:04:05"},
        {"2000-01-02", true, "2000-01-02"},
        {"2000-01-02T03:04:05", true, "2000-01-02 03:04:05"},
        {"12:30:00", true, "12:30:00"},
        {"02/29/2000 10:00:00", true, "2000-02-29 10:00:00"},
        {"2000-02-30 00:00:00", false, "Invalid DateTime"},
        {"2000-01-02 25:00:00", false, "Invalid DateTime"},
        {"2000-01-02 03:04:05x", false, "Invalid DateTime"},
        {"", false, "Invalid DateTime"},
        {"yesterday", false, "Invalid DateTime"},
    };
    for (const Case& c : cases) {
        COleDateTime d;
        EXPECT_EQ(c.ok, d.ParseDateTime(c.text)) << c.text;
        EXPECT_EQ(c.shown, Text(d)) << c.text;
    }
    EXPECT_FALSE(COleDateTime().ParseDateTime(nullptr));
}

TEST(COleDateTimeFormat, NullDateHasNoText) {
    COleDateTime d;
    d.SetStatus(COleDateTime::null);
    EXPECT_EQ("", Text(d));
}

}  // namespace

// Dates for windows are written as the user writes them: ISO in C, the locale's own order and
// separators in US English and German, with midnight and a pure time cut as in Format. The
// process's own locale is never touched.
TEST(COleDateTimeFormat, ForUserFollowsTheNamedLocale) {
    const COleDateTime when(2026, 12, 8, 7, 25, 35);
    const COleDateTime midnight(2026, 12, 8, 0, 0, 0);
    const std::string before = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ("2026-12-08 07:25:35", when.FormatForUser("C").str());
    EXPECT_EQ("2026-12-08 07:25:35", when.FormatForUser("POSIX").str());
    EXPECT_EQ("2026-12-08 07:25:35", when.FormatForUser("xx_NOWHERE.UTF-8").str());
    ASSERT_FALSE(VqIsPlainTimeLocale("de_DE.UTF-8"))
        << "the German locale is missing: scripts/setup generates it";
    EXPECT_EQ("08.12.2026 07:25:35", when.FormatForUser("de_DE.UTF-8").str());
    EXPECT_EQ("08.12.2026", midnight.FormatForUser("de_DE.UTF-8").str());
    EXPECT_EQ("12/08/2026 07:25:35 AM", when.FormatForUser("en_US.UTF-8").str());
    EXPECT_EQ("12/08/2026", midnight.FormatForUser("en_US.UTF-8").str());
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ("Invalid DateTime", invalid.FormatForUser("de_DE.UTF-8").str());
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_EQ("", null.FormatForUser("de_DE.UTF-8").str());
    // Without a name, the process's time locale decides; tests run in C.
    EXPECT_TRUE(VqIsPlainTimeLocale());
    EXPECT_EQ("2026-12-08 07:25:35", when.FormatForUser().str());
    EXPECT_EQ(before, std::setlocale(LC_ALL, nullptr));
}
