// The period request against files with every kind of time axis.
#include "core/VqRqVilkPeriod.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using vqtest::Messages;
using vqtest::Msg;

// Wraps a time description in a file with one 1-D item of 3 points, so only the time axis varies
// between tests.
vilk::FileDesc WithTime(vilk::TimeDesc time) {
    vilk::FileDesc desc;
    desc.title = "period";
    desc.time = std::move(time);
    desc.items.push_back(
        vqtest::MakeItem("level", vqtest::TypeKey(1), 1000, vqtest::EqAxis({3}, {1.0f})));
    return desc;
}

// 2000-01-01 00:00:00, 11 steps of an hour given in seconds: 00:00 to 10:00.
vilk::TimeDesc HourlyCalendar(int steps = 11) {
    // With 11 steps of 3600 s, the last step lies 10 x 3600 s after the start, which is 10:00.
    vilk::TimeDesc t;
    t.kind = 3;
    t.unit = RIMO_UNIT_SECOND;
    t.startDate = "2000-01-01";
    t.startTime = "00:00:00";
    t.step = 3600.0;
    t.steps = steps;
    return t;
}

// Kind 1 stores a fixed step. Any other kind gets explicit positions i*step*(1+i). For 4 steps of
// 60 that gives 0, 120, 360 and 720, and a span of 720. Zero steps give a span of 0.
vilk::TimeDesc Relative(int kind, int steps, double step = 60.0, int unit = RIMO_UNIT_SECOND) {
    vilk::TimeDesc t;
    t.kind = kind;
    t.unit = unit;
    t.steps = steps;
    if (kind == 1) {
        t.step = step;
    } else {
        for (int i = 0; i < steps; ++i) t.positions.push_back(i * step * (1 + i));
        t.span = steps > 0 ? t.positions.back() : 0.0;
    }
    return t;
}

class PeriodTest : public vqtest::CoreFileTest {};

// A fresh request defines nothing and passes both a file and a null file without writing anything.
TEST_F(PeriodTest, FreshRequestPassesAndWritesNothing) {
    CVqRqVilkPeriod period;
    CValidationMessageBuffer buffer;
    EXPECT_EQ(0, period.IsAnyRequistDefined());
    EXPECT_EQ(1, period.IsVilkFileValid(Open(WithTime(Relative(1, 3))), &buffer));
    EXPECT_EQ(1, period.IsVilkFileValid(nullptr, &buffer));
    EXPECT_EQ(0, buffer.GetCount());
}

// At midnight Format prints only the date. The non-equidistant axis starts 2010-06-30 12:00 and
// ends 36 h later, at 2010-07-02 00:00. A relative axis and a null file have no calendar period
// and give 0.
TEST_F(PeriodTest, CalendarPeriodOfBothKinds) {
    COleDateTime start, end;
    ASSERT_EQ(1,
              CVqRqVilkPeriod::GetVILKTimePeriod(Open(WithTime(HourlyCalendar())), &start, &end));
    EXPECT_EQ("2000-01-01", std::string(start.Format()));
    EXPECT_EQ("2000-01-01 10:00:00", std::string(end.Format()));

    vilk::TimeDesc neq;
    neq.kind = 4;
    neq.unit = RIMO_UNIT_HOUR;
    neq.startDate = "2010-06-30";
    neq.startTime = "12:00:00";
    neq.positions = {0.0, 1.0, 36.0};
    neq.span = 36.0;
    neq.steps = 3;
    ASSERT_EQ(1, CVqRqVilkPeriod::GetVILKTimePeriod(Open(WithTime(neq)), &start, &end));
    EXPECT_EQ("2010-07-02", std::string(end.Format()));

    EXPECT_EQ(0, CVqRqVilkPeriod::GetVILKTimePeriod(Open(WithTime(Relative(1, 4))), &start, &end));
    EXPECT_EQ(0, CVqRqVilkPeriod::GetVILKTimePeriod(nullptr, &start, &end));
}

TEST_F(PeriodTest, MalformedStartTextsLeaveThePeriodUndetermined) {
    // The writer refuses such texts, so they are patched into a written file (same length).
    const std::pair<std::string, std::string> patches[] = {
        {"2000-01-01", "2000/01/01"},                                // not three numbers
        {"2000-01-01", "yesterday!"}, {"2000-01-01", "2000-01-1x"},  // three numbers, then more
        {"00:00:00", "00h00m00"},     {"00:00:00", "12:00:0z"},
    };
    // Each malformed text makes the period lookup return 0 and leave the 5.0 and 6.0 values
    // untouched. An end-date request on the same file then reports that no calendar axis was
    // found.
    for (const auto& [from, to] : patches) {
        VilkHeader* header = OpenPatched(WithTime(HourlyCalendar()), from, to);
        COleDateTime start(5.0), end(6.0);
        EXPECT_EQ(0, CVqRqVilkPeriod::GetVILKTimePeriod(header, &start, &end)) << to;
        EXPECT_EQ(5.0, start.m_dt) << to;
        EXPECT_EQ(6.0, end.m_dt) << to;

        CVqRqVilkPeriod period;
        period.SetEndDate(COleDateTime(2000, 1, 1, 0, 0, 0));
        CValidationMessageBuffer buffer;
        EXPECT_EQ(0, period.IsVilkFileValid(header, &buffer));
        EXPECT_EQ((std::vector<Msg>{{0, "End Date of Data Period:   No Calandar Axis found"}}),
                  Messages(buffer));
    }
    // The patching itself leaves a well-formed text readable.
    COleDateTime start, end;
    // The same patching with a well-formed time moves the start to 12:00, so the failures above
    // come from the texts, not from the patching.
    EXPECT_EQ(1,
              CVqRqVilkPeriod::GetVILKTimePeriod(
                  OpenPatched(WithTime(HourlyCalendar()), "00:00:00", "12:00:00"), &start, &end));
    EXPECT_EQ("2000-01-01 12:00:00", std::string(start.Format()));
}

// The file's start must be at or before the requested start, and its end at or after the requested
// end. Requests equal to the file's bounds pass, and one second outside on each side fails. The
// messages show the requested dates.
TEST_F(PeriodTest, StartAndEndDatesAtTheirBoundaries) {
    VilkHeader* header = Open(WithTime(HourlyCalendar()));
    struct Case {
        COleDateTime start, end;
        int expected;
        std::vector<Msg> messages;
    } cases[] = {
        {COleDateTime(2000, 1, 1, 0, 0, 0),
         COleDateTime(2000, 1, 1, 10, 0, 0),
         1,
         {{1, "Start Date of Data Period before 2000-01-01"},
          {1, "End Date of Data Period after 2000-01-01 10:00:00"}}},
        {COleDateTime(1999, 12, 31, 23, 59, 59),
         COleDateTime(2000, 1, 1, 10, 0, 1),
         0,
         {{0, "Start Date of Data Period before 1999-12-31 23:59:59"},
          {0, "End Date of Data Period after 2000-01-01 10:00:01"}}},
    };
    for (const Case& c : cases) {
        CVqRqVilkPeriod period;
        period.SetStartDate(c.start);
        period.SetEndDate(c.end);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(c.expected, period.IsVilkFileValid(header, &buffer));
        EXPECT_EQ(c.messages, Messages(buffer));
        EXPECT_EQ(c.expected, period.IsVilkFileValid(header, nullptr));
    }

    // The tolerance of 1e-8 days on either side of the file's period.
    const double fileStart = COleDateTime(2000, 1, 1, 0, 0, 0).m_dt;
    const double fileEnd = COleDateTime(2000, 1, 1, 10, 0, 0).m_dt;
    const struct {
        double start, end;
        int expected;
    } tolerance[] = {
        {fileStart - 0.5e-8, fileEnd + 0.5e-8, 1},
        {fileStart - 2e-8, fileEnd + 2e-8, 0},
    };
    for (const auto& t : tolerance) {
        CVqRqVilkPeriod period;
        period.SetStartDate(COleDateTime(t.start));
        period.SetEndDate(COleDateTime(t.end));
        CValidationMessageBuffer buffer;
        EXPECT_EQ(t.expected, period.IsVilkFileValid(header, &buffer)) << t.start;
        const std::vector<Msg> messages = Messages(buffer);
        ASSERT_EQ(2u, messages.size());
        EXPECT_EQ(t.expected, messages[0].verdict);
        EXPECT_EQ(t.expected, messages[1].verdict);
    }

    // 2001 is no leap year, so this date is invalid. The start check then passes and prints
    // "Invalid DateTime".
    CVqRqVilkPeriod invalidDate;
    COleDateTime bad(2001, 2, 29, 0, 0, 0);
    invalidDate.SetStartDate(bad);
    CValidationMessageBuffer buffer;
    EXPECT_EQ(1, invalidDate.IsVilkFileValid(header, &buffer));
    EXPECT_EQ((std::vector<Msg>{{1, "Start Date of Data Period before Invalid DateTime"}}),
              Messages(buffer));
}

// On a relative axis both date checks fail. The text form shows a section header followed by one
// tab-indented line per check that ends with ": Invalid".
TEST_F(PeriodTest, RelativeAxisHasNoCalendarPeriod) {
    CVqRqVilkPeriod period;
    period.SetStartDate(COleDateTime(2000, 1, 1, 0, 0, 0));
    period.SetEndDate(COleDateTime(2000, 1, 2, 0, 0, 0));
    CValidationMessageBuffer buffer;
    EXPECT_EQ(0, period.IsVilkFileValid(Open(WithTime(Relative(2, 4))), &buffer));
    EXPECT_EQ(std::string("Validation of Data Period: \n"
                          "\tStart Date of Data Period:   No Calandar Axis found: Invalid  \n"
                          "\tEnd Date of Data Period:   No Calandar Axis found: Invalid  \n"),
              std::string(buffer.GetBufferAsText()));
}

// Without a file every request fails. The messages come in the order start date, calendar axis,
// unit, step count, step length.
TEST_F(PeriodTest, WithoutAFileEveryRequestFails) {
    CVqRqVilkPeriod period;
    period.SetStartDate(COleDateTime(2000, 1, 1, 0, 0, 0));
    period.SetEqCalendarAxis();
    period.SetAxisRimoUnit(RIMO_UNIT_SECOND);
    period.SetMinNoTimeStep(1);
    period.SetTimeStep(1.0);
    CValidationMessageBuffer buffer;
    EXPECT_EQ(0, period.IsVilkFileValid(nullptr, &buffer));
    EXPECT_EQ((std::vector<Msg>{{0, "Start Date of Data Period:   No Calandar Axis found"},
                                {0, "Equidistant Calendar Axis"},
                                {0, "Axis unit equal [sec]"},
                                {0, "No. of Time Steps >= 1"},
                                {0, "Time Step Length = 1.000000"}}),
              Messages(buffer));
}

TEST_F(PeriodTest, AxisKindAndEquidistantCalendar) {
    // These four files serve both parts below. relative has 5 equidistant steps, single has one
    // step, and neq uses explicit positions.
    VilkHeader* calendar = Open(WithTime(HourlyCalendar()));
    VilkHeader* relative = Open(WithTime(Relative(1, 5)));
    VilkHeader* single = Open(WithTime(Relative(1, 1)));
    VilkHeader* neq = Open(WithTime(Relative(2, 4)));
    {
        CVqRqVilkPeriod period;
        period.SetEqCalendarAxis();
        period.SetTimeAxisType(TimeAxisNeqRelative);  // not looked at
        const std::pair<VilkHeader*, int> cases[] = {
            {calendar, 1}, {relative, 0}, {single, 1}, {neq, 0}};
        // With an equidistant calendar request, the calendar file and the one-step relative file
        // pass, while the multi-step relative and the position-based files fail.
        for (const auto& [header, expected] : cases) {
            CValidationMessageBuffer buffer;
            EXPECT_EQ(expected, period.IsVilkFileValid(header, &buffer));
            EXPECT_EQ((std::vector<Msg>{{expected, "Equidistant Calendar Axis"}}),
                      Messages(buffer));
        }
    }
    struct KindCase {
        TimeAxisType kind;
        long unit;  // 0: no unit request
        VilkHeader* header;
        Msg message;
    } kinds[] = {
        {TimeAxisEqRelative, 0, relative, {1, "Equidistant relative axis"}},
        {TimeAxisEqCalendar, 0, relative, {0, "Equidistant calendar axis"}},
        {TimeAxisNeqCalendar, 0, calendar, {0, "Non equidistant calendar axis"}},
        {TimeAxisUndefined, 0, calendar, {0, "Undefined axis"}},
        {TimeAxisNeqRelative, 0, neq, {1, "Relative item axis"}},
        {static_cast<TimeAxisType>(7), 0, neq, {0, ""}},
    };
    // Each axis type request leaves one message naming the requested kind. The out-of-range value
    // 7 fails with an empty text.
    for (const KindCase& c : kinds) {
        CVqRqVilkPeriod period;
        period.SetTimeAxisType(c.kind);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(c.message.verdict, period.IsVilkFileValid(c.header, &buffer));
        EXPECT_EQ(std::vector<Msg>{c.message}, Messages(buffer));
    }
    // A seconds-like unit request names kind 2 a non-equidistant relative axis.
    CVqRqVilkPeriod period;
    period.SetTimeAxisType(TimeAxisNeqRelative);
    period.SetAxisRimoUnitEquivalentWith(RIMO_UNIT_HOUR);
    CValidationMessageBuffer buffer;
    // The seconds axis is equivalent to hours, so both checks pass.
    EXPECT_EQ(1, period.IsVilkFileValid(neq, &buffer));
    EXPECT_EQ((std::vector<Msg>{{1, "Non equidistant relative axis"},
                                {1, "Axis unit [sec] equivalent with [hour]"}}),
              Messages(buffer));
}

TEST_F(PeriodTest, AxisUnitsSingleAndLists) {
    // The file's axis is in minutes, so an exact request for seconds fails, as does equivalence
    // with unit 1000.
    VilkHeader* header = Open(WithTime(Relative(1, 5, 1.0, RIMO_UNIT_MINUTE)));
    {
        CVqRqVilkPeriod period;
        period.SetAxisRimoUnit(RIMO_UNIT_SECOND);
        period.SetAxisRimoUnitEquivalentWith(1000);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(0, period.IsVilkFileValid(header, &buffer));
        EXPECT_EQ((std::vector<Msg>{{0, "Axis unit equal [sec]"},
                                    {0, "Axis unit [min] equivalent with [m]"}}),
                  Messages(buffer));
    }
    {
        CVqRqVilkPeriod period;
        CUIntArray units;
        units.Add(RIMO_UNIT_SECOND);
        units.Add(RIMO_UNIT_MINUTE);
        period.SetAxisMultiRimoUnit(units);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(1, period.IsVilkFileValid(header, &buffer));
        // The first entry is the section header. The list entry's lines end with " or " on all but
        // the last.
        POSITION pos = buffer.GetHeadPosition();
        buffer.GetNext(pos);  // the section header
        const CValidationItem* item = buffer.GetNext(pos);
        ASSERT_EQ(CValidationItem::kLines, item->m_kind);
        EXPECT_EQ(1, item->m_verdict);
        ASSERT_EQ(2, item->m_lines.GetSize());
        EXPECT_EQ("Axis unit equal [sec] or ", item->m_lines[0].str());
        EXPECT_EQ("Axis unit equal [min]", item->m_lines[1].str());
    }
    {
        CVqRqVilkPeriod period;
        CUIntArray units;
        units.Add(1000);
        units.Add(RIMO_UNIT_DAY);
        period.SetAxisMultiRimoUnitEquivalentWith(units);
        // The empty exact-unit list fails with zero lines, and its entry precedes the equivalence
        // entry although it was set later. Minutes count as equivalent with days, so the list
        // passes.
        period.SetAxisMultiRimoUnit(CUIntArray());  // empty: fails with no lines
        CValidationMessageBuffer buffer;
        EXPECT_EQ(0, period.IsVilkFileValid(header, &buffer));
        POSITION pos = buffer.GetHeadPosition();
        buffer.GetNext(pos);
        const CValidationItem* empty = buffer.GetNext(pos);
        EXPECT_EQ(0, empty->m_verdict);
        EXPECT_EQ(0, empty->m_lines.GetSize());
        const CValidationItem* eqv = buffer.GetNext(pos);
        EXPECT_EQ(1, eqv->m_verdict);
        ASSERT_EQ(2, eqv->m_lines.GetSize());
        EXPECT_EQ("Axis unit [min] equivalent with [m] or", eqv->m_lines[0].str());
        EXPECT_EQ("Axis unit [min] equivalent with [day]", eqv->m_lines[1].str());
    }
}

// A file without a time axis has no axis unit: a request for unit key 0, or a list holding it,
// is not met by the unit that was never read.
TEST_F(PeriodTest, AnAxisWithoutUnitMeetsNoUnitRequest) {
    VilkHeader* header = Open(WithTime(vilk::TimeDesc()));
    CVqRqVilkPeriod single;
    single.SetAxisRimoUnit(0);
    CVqRqVilkPeriod list;
    CUIntArray units;
    units.Add(0);
    list.SetAxisMultiRimoUnit(units);
    // Both the single request and the list fail for unit 0.
    for (CVqRqVilkPeriod* period : {&single, &list}) {
        CValidationMessageBuffer buffer;
        EXPECT_EQ(0, period->IsVilkFileValid(header, &buffer));
    }
}

TEST_F(PeriodTest, StepCountsAndStepLength) {
    // The file has 10 steps of 0.1.
    VilkHeader* header = Open(WithTime(Relative(1, 10, 0.1)));
    struct Case {
        int exact, minimum;  // -1: not requested
        int expected;
        std::string text;
    } cases[] = {
        {10, -1, 1, "No. of Time Steps = 10"},
        {9, -1, 0, "No. of Time Steps = 9"},
        {-1, 10, 1, "No. of Time Steps >= 10"},
        {-1, 11, 0, "No. of Time Steps >= 11"},
        {-1, -3, 1, "No. of Time Steps >= -3"},
        {10, 5, 0, "No. of Time Steps = 5"},  // shared count, the exact request wins
    };
    for (const Case& c : cases) {
        CVqRqVilkPeriod period;
        if (c.exact >= 0) period.SetNoTimeStep(c.exact);
        if (c.minimum != -1) period.SetMinNoTimeStep(c.minimum);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(c.expected, period.IsVilkFileValid(header, &buffer)) << c.text;
        EXPECT_EQ((std::vector<Msg>{{c.expected, c.text}}), Messages(buffer));
    }
    // A step of 0.1 matches, but 0.10000001 fails, so the length is compared within less than
    // 1e-8.
    const std::pair<double, int> steps[] = {{0.1, 1}, {0.10000001, 0}};
    for (const auto& [length, expected] : steps) {
        CVqRqVilkPeriod period;
        period.SetTimeStep(length);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(expected, period.IsVilkFileValid(header, &buffer));
        CString text;
        // Formatted with %lf so the expected text carries the same six decimals as the message.
        text.Format("Time Step Length = %lf", length);
        EXPECT_EQ((std::vector<Msg>{{expected, text.str()}}), Messages(buffer));
    }
    // A step length request fails on an axis of explicit positions.
    CVqRqVilkPeriod neqStep;
    neqStep.SetTimeStep(60.0);
    EXPECT_EQ(0, neqStep.IsVilkFileValid(Open(WithTime(Relative(2, 3))), nullptr));
}

// An exact request for one step leaves only the step-count message. The axis type and unit
// requests are skipped, and the 4-step file fails the count.
TEST_F(PeriodTest, SingleStepRequestSkipsTheAxisChecks) {
    CVqRqVilkPeriod period;
    period.SetNoTimeStep(1);
    period.SetTimeAxisType(TimeAxisEqCalendar);
    period.SetAxisRimoUnit(RIMO_UNIT_DAY);
    CValidationMessageBuffer buffer;
    EXPECT_EQ(0, period.IsVilkFileValid(Open(WithTime(Relative(1, 4))), &buffer));
    EXPECT_EQ((std::vector<Msg>{{0, "No. of Time Steps = 1"}}), Messages(buffer));
}

}  // namespace
