// The global request's grid checks: per-axis counts and intervals, one common grid.
#include <cmath>

#include "core/VqRqVilkGlobal.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using vqtest::EqAxis;
using vqtest::MakeItem;
using vqtest::Messages;
using vqtest::Msg;

// A non-equidistant axis of 1 to 3 dimensions, and a curvilinear one of 2.
vilk::AxisDesc NeqAxis(std::vector<int> counts) {
    // The kind is looked up by the number of dimensions, so counts may have at most three entries.
    // For example, {3, 3} gives kinds[2], which is 6.
    const int kinds[] = {0, 3, 6, 9};
    const int kind = kinds[counts.size()];
    return vqtest::GridAxis(kind, std::move(counts));
}

// The counts are passed as X then Y, so CurvAxis(3, 4) and CurvAxis(4, 3) are different grids.
vilk::AxisDesc CurvAxis(int nx, int ny) {
    return vqtest::GridAxis(12, {nx, ny});
}

class GlobalGridTest : public vqtest::CoreFileTest {
protected:
    // Writes and opens a file with one dynamic item for each axis in dynamic and one static item
    // for each axis in statics, all of the same type. The names run d0, d1 and so on, and the
    // static names continue the same counter, so every name is distinct. Because m_file is
    // overwritten on each call, Run must be given the header returned last.
    VilkHeader* OpenGrids(std::vector<vilk::AxisDesc> dynamic,
                          std::vector<vilk::AxisDesc> statics = {}) {
        vilk::FileDesc desc;
        desc.title = "grid";
        int n = 0;
        for (auto& a : dynamic)
            desc.items.push_back(MakeItem("d" + std::to_string(n++), vqtest::TypeKey(0), 1000, a));
        for (auto& a : statics)
            desc.staticItems.push_back(
                MakeItem("s" + std::to_string(n++), vqtest::TypeKey(0), 1000, a));
        VilkHeader* header = Open(desc);
        m_file = LastFile();
        return header;
    }
    // Validates twice, once with a message buffer and once without. This way the verdict must not
    // depend on whether messages are collected. It returns the messages of the first run.
    std::vector<Msg> Run(CVqRqVilkGlobal& global, VilkHeader* header, int expected) {
        CValidationMessageBuffer buffer;
        EXPECT_EQ(expected, global.IsVilkFileValid(m_file, header, &buffer));
        EXPECT_EQ(expected, global.IsVilkFileValid(m_file, header, nullptr));
        return Messages(buffer);
    }
    pexaFile* m_file = nullptr;
};

TEST_F(GlobalGridTest, PointCountsPerAxis) {
    VilkHeader* header = OpenGrids({EqAxis({10, 20}, {1.0f, 2.0f})});
    {
        CVqRqVilkGlobal global;
        global.Set_NoPoints(1, 10);
        global.Set_NoPoints(3, 5);  // the file has no Z axis
        // The X count matches and gives verdict 1. The missing Z axis fails, and the file's
        // verdict of 0 follows from that failure.
        EXPECT_EQ(
            (std::vector<Msg>{
                {1,
                 "All items, both static and dynamic, must have 10 gridpoints in the X-direction"},
                {0,
                 "All items, both static and dynamic, must have 5 gridpoints in the Z-direction"}}),
            Run(global, header, 0));
    }
    {
        CVqRqVilkGlobal global;  // once an axis failed, later axes carry verdict 0 too
        global.Set_NoPointsDynamic(1, 11);
        global.Set_NoPointsDynamic(2, 20);
        EXPECT_EQ(
            (std::vector<Msg>{{0, "All dynamic items must have 11 gridpoints in the X-direction"},
                              {0, "All dynamic items must have 20 gridpoints in the Y-direction"}}),
            Run(global, header, 0));
    }
    // The minimum is inclusive: with 10 X points, minima of 9 and 10 pass and 11 fails.
    for (const auto& [minimum, expected] :
         std::vector<std::pair<int, int>>{{9, 1}, {10, 1}, {11, 0}}) {
        CVqRqVilkGlobal global;
        global.Set_MinNoPoints(1, minimum);
        Run(global, header, expected);
    }
    // The fourth axis of this 4-D grid has 5 points, so a request for 5 points on axis 4 passes.
    VilkHeader* four = OpenGrids({EqAxis({2, 3, 4, 5}, {1, 1, 1, 1})});
    CVqRqVilkGlobal f;
    f.Set_NoPoints(4, 5);
    Run(f, four, 1);
}

TEST_F(GlobalGridTest, NonEquidistantItemsAreReportedPerAxis) {
    // Each non-equidistant axis of the second item adds its own message before the count message
    // for that axis. The count then fails as well, even though the item has 3 points on each axis.
    VilkHeader* header = OpenGrids({EqAxis({3, 3}, {1, 1}), NeqAxis({3, 3})});
    CVqRqVilkGlobal global;
    global.Set_NoPoints(1, 3);
    global.Set_NoPoints(2, 3);
    EXPECT_EQ(
        (std::vector<Msg>{
            {0, "Equidistant spatial axis expected"},
            {0, "All items, both static and dynamic, must have 3 gridpoints in the X-direction"},
            {0, "Equidistant spatial axis expected"},
            {0, "All items, both static and dynamic, must have 3 gridpoints in the Y-direction"}}),
        Run(global, header, 0));
}

TEST_F(GlobalGridTest, IntervalToleranceIsRelativeToTheFile) {
    struct Case {
        float file, requested;
        int expected;
        const char* shown;
    };
    const float nan = std::nanf("");
    // The cases show the tolerance around a request of 100: 100.05 passes, while 99.8 and 100.2
    // fail. The sign must match, so -100 meets a request of -100 but not one of 100. The message
    // always shows the requested value with six decimals.
    const Case cases[] = {
        {100.05f, 100.0f, 1, "100.000000"},    {99.8f, 100.0f, 0, "100.000000"},
        {100.0f, 100.0f, 1, "100.000000"},     {100.2f, 100.0f, 0, "100.000000"},
        {-100.0f, -100.0f, 1, "-100.000000"},  // a descending axis matches its request
        {-100.05f, -100.0f, 1, "-100.000000"}, {-100.0f, 100.0f, 0, "100.000000"},
        {nan, 100.0f, 0, "100.000000"},  // an interval that is not a number never matches
    };
    for (const Case& c : cases) {
        // Each case opens its own one-dimensional file with the case's X interval.
        VilkHeader* header = OpenGrids({EqAxis({5}, {c.file})});
        CVqRqVilkGlobal global;
        global.Set_Interval(1, c.requested);
        EXPECT_EQ((std::vector<Msg>{
                      {c.expected, std::string("All items, both static and dynamic, must have "
                                               "X-Axis interval equal to ") +
                                       c.shown}}),
                  Run(global, header, c.expected))
            << c.file;
        // The file has no static items, so the dynamic-only request must reach the same verdict as
        // the global one.
        CVqRqVilkGlobal dynamic;
        dynamic.Set_DynamicInterval(1, c.requested);
        EXPECT_EQ((std::vector<Msg>{
                      {c.expected, std::string("All dynamic items must have X-Axis interval "
                                               "equal to ") +
                                       c.shown}}),
                  Run(dynamic, header, c.expected))
            << c.file;
    }
}

TEST_F(GlobalGridTest, StaticItemsTakePartUnlessSkipped) {
    // The static item has 5 X points and an X interval of 3. It therefore fails the global count,
    // interval and same-grid checks, while the dynamic item alone would pass all three.
    VilkHeader* header = OpenGrids({EqAxis({4, 4}, {2, 2})}, {EqAxis({5, 4}, {3, 2})});
    CVqRqVilkGlobal global;
    global.Set_NoPoints(1, 4);
    global.Set_Interval(1, 2.0f);
    global.Set_SameDimesionsAndSize();
    Run(global, header, 0);
    CVqRqVilkGlobal dynamicOnly;
    dynamicOnly.Set_NoPointsDynamic(1, 4);
    dynamicOnly.Set_DynamicInterval(1, 2.0f);
    Run(dynamicOnly, header, 1);
    // Skipping static items on this same request object is enough to make the file pass.
    global.Set_SkipStaticItemCheck();
    Run(global, header, 1);
}

TEST_F(GlobalGridTest, SameEquidistantGrid) {
    const char* kEq =
        "The spatial coordinate system shall be equidistant and all items shall have the same "
        "dimension";
    const char* kSize = "All items shall have the same size";
    struct Case {
        std::vector<vilk::AxisDesc> dynamic, statics;
        std::vector<Msg> messages;
    };
    const float x = 0.1f;
    // nextX is the float directly after 0.1. The second case below shows that intervals only one
    // float step apart already fail the size part.
    const float nextX = std::nextafter(x, 1.0f);
    // The cases show that the size part compares intervals, not point counts: {3, 3} and {5, 6}
    // with equal intervals pass. A failed first part ends the check with a single message. With no
    // items at all, or with only a static item, both parts pass.
    const Case cases[] = {
        {{EqAxis({3, 3}, {x, 1}), EqAxis({5, 6}, {x, 1})}, {}, {{1, kEq}, {1, kSize}}},
        {{EqAxis({3, 3}, {x, 1}), EqAxis({3, 3}, {nextX, 1})}, {}, {{1, kEq}, {0, kSize}}},
        {{NeqAxis({3, 3}), NeqAxis({3, 3})}, {}, {{0, kEq}}},
        {{CurvAxis(3, 3), CurvAxis(4, 4)}, {}, {{1, kEq}, {1, kSize}}},
        {{EqAxis({3, 3}, {x, 1})}, {EqAxis({3}, {x})}, {{0, kEq}}},
        {{EqAxis({3, 3}, {x, 1})}, {EqAxis({3, 3}, {x, 2})}, {{1, kEq}, {0, kSize}}},
        {{EqAxis({2, 2, 2, 2}, {x, 1, 1, 1})},
         {EqAxis({2, 2, 2, 2}, {x, 1, 1, 3})},
         {{1, kEq}, {0, kSize}}},  // static 4-D grids are compared like dynamic ones
        {{}, {}, {{1, kEq}, {1, kSize}}},
        {{}, {NeqAxis({3})}, {{1, kEq}, {1, kSize}}},
    };
    for (const Case& c : cases) {
        VilkHeader* header = OpenGrids(c.dynamic, c.statics);
        CVqRqVilkGlobal global;
        global.Set_SameDimesionsAndSizeAndEquidistant();
        // The expected verdict of the request is the verdict of the last message.
        const int expected = c.messages.back().verdict;
        EXPECT_EQ(c.messages, Run(global, header, expected));
    }
}

TEST_F(GlobalGridTest, SameGridOfAnyKind) {
    const char* kAny =
        "The spatial coordinate system has no constraint but all items shall have the same size "
        "and dimension";
    const char* kSize = "All items shall have the same size";
    struct Case {
        std::vector<vilk::AxisDesc> dynamic;
        std::vector<Msg> messages;
        std::vector<vilk::AxisDesc> statics = {};
    };
    // The cases show that for non-equidistant and curvilinear grids the size part compares point
    // counts, so {30, 40} against {30, 41} fails. Equidistant grids with 3 and 7 points pass when
    // their intervals match. Mixing equidistant and non-equidistant axes fails the first part,
    // which then stands alone.
    const Case cases[] = {
        {{NeqAxis({30, 40}), NeqAxis({30, 40})}, {{1, kAny}, {1, kSize}}},
        {{NeqAxis({30, 40}), NeqAxis({30, 41})}, {{1, kAny}, {0, kSize}}},
        {{CurvAxis(3, 4), CurvAxis(3, 4)}, {{1, kAny}, {1, kSize}}},
        {{CurvAxis(3, 4), CurvAxis(4, 3)}, {{1, kAny}, {0, kSize}}},
        {{EqAxis({3}, {1}), EqAxis({7}, {1})}, {{1, kAny}, {1, kSize}}},
        {{EqAxis({3}, {1}), NeqAxis({3})}, {{0, kAny}}},
        {{NeqAxis({3}), NeqAxis({3})}, {{1, kAny}, {1, kSize}}, {NeqAxis({3})}},
        {{NeqAxis({3}), NeqAxis({3})}, {{1, kAny}, {0, kSize}}, {NeqAxis({4})}},
        {{NeqAxis({3}), NeqAxis({3})}, {{0, kAny}}, {EqAxis({3}, {1})}},
        {{EqAxis({2, 2, 2, 2}, {1, 1, 1, 1})},
         {{1, kAny}, {0, kSize}},
         {EqAxis({2, 2, 2, 2}, {1, 1, 2, 1})}},
        // Without dynamic items there is no reference grid: the file counts as one grid and
        // its static items are not compared.
        {{}, {{1, kAny}, {1, kSize}}},
        {{}, {{1, kAny}, {1, kSize}}, {NeqAxis({3}), EqAxis({3}, {1})}},
    };
    for (const Case& c : cases) {
        VilkHeader* header = OpenGrids(c.dynamic, c.statics);
        CVqRqVilkGlobal global;
        global.Set_SameDimesionsAndSize();
        // The expected verdict is again the verdict of the last message in the case.
        EXPECT_EQ(c.messages, Run(global, header, c.messages.back().verdict));
    }
    // Both same-grid requests: both run and both report.
    VilkHeader* header = OpenGrids({NeqAxis({3, 3}), NeqAxis({3, 3})});
    CVqRqVilkGlobal both;
    both.Set_SameDimesionsAndSize();
    both.Set_SameDimesionsAndSizeAndEquidistant();
    // The any-kind check gives two passing messages, and the equidistant check stops after its
    // first failing message, which makes three in all.
    EXPECT_EQ(3u, Run(both, header, 0).size());
}

}  // namespace
