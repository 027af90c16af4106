// The global file request: the driver, item counts and types, float, dimensions, data type and
// projection checks; the grid checks: per-axis counts and intervals, one common grid.
#include <climits>
#include <cmath>
#include <iterator>

#include "core/VqRqVilkGlobal.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using vqtest::EqAxis;
using vqtest::MakeItem;
using vqtest::Messages;
using vqtest::Msg;

// Fixture for the global request: each OpenDesc replaces m_file with the handle of the file opened
// last, and Validate passes that handle with whatever header it is given. A test that opens
// several files therefore validates every header against the latest file handle.
class GlobalTest : public vqtest::CoreFileTest {
protected:
    // Opens a file and keeps its file handle for the checks that read static items.
    VilkHeader* OpenDesc(const vilk::FileDesc& desc) {
        VilkHeader* header = Open(desc);
        // Read right after Open, so the kept handle belongs to the header just returned.
        m_file = LastFile();
        return header;
    }

    // Builds n dynamic items, item i with type key TypeKey(i), all sharing one axis, and no static
    // items. The default axis is a 2-D equidistant grid of 4 by 5 points with intervals 10 and 20;
    // the order test's expected texts (4 X points, X interval 10, Y interval 20) rest on these
    // numbers.
    vilk::FileDesc Items(int n, vilk::AxisDesc axis = EqAxis({4, 5}, {10.0f, 20.0f})) {
        vilk::FileDesc desc;
        desc.title = "global";
        desc.dataType = 0;
        for (int i = 0; i < n; ++i)
            desc.items.push_back(
                MakeItem("item" + std::to_string(i), vqtest::TypeKey(i), 1000, axis));
        return desc;
    }

    // The buffer may be null; the tests then read only the returned verdict, 1 for pass and 0 for
    // fail.
    int Validate(CVqRqVilkGlobal& global, VilkHeader* header, CValidationMessageBuffer* buffer) {
        return global.IsVilkFileValid(m_file, header, buffer);
    }

    // Null until the first OpenDesc.
    pexaFile* m_file = nullptr;
};

// With no check requested, the verdict is 1 and not even the header entry is written, so GetCount
// stays 0.
TEST_F(GlobalTest, NothingRequestedWritesNothing) {
    VilkHeader* header = OpenDesc(Items(2));
    CVqRqVilkGlobal global;
    CValidationMessageBuffer buffer;
    EXPECT_EQ(1, Validate(global, header, &buffer));
    global.Set_SkipStaticItemCheck();
    EXPECT_EQ(1, Validate(global, header, &buffer));
    global.Set_NoPoints(7, 3);  // outside the axes: ignored, records nothing
    // A negative axis number is ignored the same way as an axis beyond the grid.
    global.Set_Interval(-1, 1.0f);
    EXPECT_EQ(1, Validate(global, header, &buffer));
    EXPECT_EQ(0, buffer.GetCount());
}

// The file has 3 items: an exact count of 4 fails, while a minimum of 3 and a maximum of 3 both
// pass, so both bounds are inclusive.
TEST_F(GlobalTest, ItemCountsAtTheirBoundaries) {
    VilkHeader* header = OpenDesc(Items(3));
    CVqRqVilkGlobal global;
    global.Set_NoItems(4);
    global.Set_MinNoItems(3);
    global.Set_MaxNoItems(3);
    CValidationMessageBuffer buffer;
    EXPECT_EQ(0, Validate(global, header, &buffer));
    // Text form: one header line, then each check as a tab, its message, ": OK" or ": Invalid",
    // two spaces and a newline.
    EXPECT_EQ(std::string("Validation of global file properties: \n"
                          "\tTotal number of items in file = 4: Invalid  \n"
                          "\tTotal number of items in file greater than or equal to 3: OK  \n"
                          "\tTotal number of items in file less than or equal to 3: OK  \n"),
              std::string(buffer.GetBufferAsText()));
    // Without a buffer the verdict is the same 0.
    EXPECT_EQ(0, Validate(global, header, nullptr));
}

// The item-type listing is written whatever the verdict, with one line per requested type. Only an
// exact match in order and length passes: {a,b} passes, {b,a} fails, {a} is too short and {a,b,a}
// too long.
TEST_F(GlobalTest, ItemTypeListAlwaysShowsTheRequest) {
    VilkHeader* header = OpenDesc(Items(2));
    const int a = vqtest::TypeKey(0), b = vqtest::TypeKey(1);
    struct Case {
        std::vector<int> types;
        int expected;
    } cases[] = {{{a, b}, 1}, {{b, a}, 0}, {{a}, 0}, {{a, b, a}, 0}};
    for (const Case& c : cases) {
        CVqRqVilkGlobal global;
        CUIntArray types;
        for (int t : c.types) types.Add(static_cast<UINT>(t));
        global.Set_ItemTypeForAllItems(&types);
        CValidationMessageBuffer buffer;
        int verdict = -1;
        EXPECT_EQ(c.expected, Validate(global, header, &buffer));
        // The first entry is the header, so two GetNext calls reach the item-type entry.
        POSITION pos = buffer.GetHeadPosition();
        buffer.GetNext(pos);
        const CValidationItem* item = buffer.GetNext(pos);
        ASSERT_EQ(CValidationItem::kLines, item->m_kind);
        verdict = item->m_verdict;
        EXPECT_EQ(c.expected, verdict);
        // Heading plus one line per requested type, so {a,b,a} gives four lines although the file
        // has two items.
        ASSERT_EQ(static_cast<int>(c.types.size()) + 1, item->m_lines.GetSize());
        EXPECT_EQ("Item types for all items in file are:", item->m_lines[0].str());
        for (std::size_t i = 0; i < c.types.size(); ++i)
            EXPECT_EQ(
                "Item_" + std::to_string(i + 1) + ": item type = " + vqtest::TypeName(c.types[i]),
                item->m_lines[static_cast<int>(i) + 1].str());
    }
    // An empty list against a file with no items matches, even with a null file handle and no
    // buffer.
    CVqRqVilkGlobal empty;
    CUIntArray none;
    empty.Set_ItemTypeForAllItems(&none);
    EXPECT_EQ(1, empty.IsVilkFileValid(nullptr, OpenDesc(Items(0)), nullptr));
}

// Two 2-D dynamic items and one 1-D static item: the float and 2-D checks fail on the static item,
// yet the item-count check after them still runs and passes.
TEST_F(GlobalTest, FloatAndDimensionsIncludeStaticItemsUnlessSkipped) {
    vilk::FileDesc desc = Items(2);
    vilk::ItemDesc bathymetry =
        MakeItem("bathymetry", vqtest::TypeKey(2), 1000, EqAxis({4}, {1.0f}));
    // With data type 2 the static item is expected to fail the float check.
    bathymetry.dataType = 2;
    desc.staticItems.push_back(bathymetry);
    VilkHeader* header = OpenDesc(desc);
    {
        CVqRqVilkGlobal global;
        global.Set_PexaFloat();
        global.Set_Dimensions(2);
        global.Set_NoItems(2);  // still runs after the failures
        CValidationMessageBuffer buffer;
        EXPECT_EQ(0, Validate(global, header, &buffer));
        EXPECT_EQ(
            (std::vector<Msg>{{0, "All items must be of floating point type"},
                              {0, "All items, both static and dynamic, must be 2-dimensional"},
                              {1, "Total number of items in file = 2"}}),
            Messages(buffer));
    }
    {
        // Skipping static items leaves only the two 2-D dynamic items, so all three checks pass.
        CVqRqVilkGlobal global;
        global.Set_SkipStaticItemCheck();
        global.Set_PexaFloat();
        global.Set_Dimensions(2);
        global.Set_DynamicDimensions(2);
        EXPECT_EQ(1, Validate(global, header, nullptr));
    }
    // The dynamic-only check counts no static item, and the 2-D dynamic items fail a request for 1
    // dimension.
    CVqRqVilkGlobal global;
    global.Set_DynamicDimensions(1);
    CValidationMessageBuffer buffer;
    EXPECT_EQ(0, Validate(global, header, &buffer));
    EXPECT_EQ((std::vector<Msg>{{0, "All dynamic items must be 1-dimensional"}}), Messages(buffer));
}

// For each axis exactly one requested dimension count from 0 to 4 passes, and the all-items and
// dynamic-only checks agree.
TEST_F(GlobalTest, DimensionsOfEveryAxisKind) {
    struct Case {
        vilk::AxisDesc axis;
        int dims;
    };
    // A default AxisDesc counts as 0 dimensions; for the GridAxis cases the expected dimension
    // equals the length of the count list.
    const vilk::AxisDesc none, neq2 = vqtest::GridAxis(6, {2, 3}),
                               curv = vqtest::GridAxis(12, {2, 2}),
                               curv3 = vqtest::GridAxis(13, {2, 1, 2});
    const Case cases[] = {{none, 0},  {EqAxis({3}, {1.0f}), 1},
                          {neq2, 2},  {curv, 2},
                          {curv3, 3}, {EqAxis({2, 2, 2, 2}, {1, 1, 1, 1}), 4}};
    for (const Case& c : cases) {
        // Each case opens a new one-item file, so m_file follows the header used in the loop.
        VilkHeader* header = OpenDesc(Items(1, c.axis));
        for (int dims = 0; dims <= 4; ++dims) {
            CVqRqVilkGlobal global;
            global.Set_Dimensions(dims);
            EXPECT_EQ(dims == c.dims ? 1 : 0, Validate(global, header, nullptr))
                << "kind " << c.axis.kind << " dims " << dims;
            CVqRqVilkGlobal dynamic;  // the same rule for the dynamic-only check
            dynamic.Set_DynamicDimensions(dims);
            EXPECT_EQ(dims == c.dims ? 1 : 0, Validate(dynamic, header, nullptr))
                << "kind " << c.axis.kind << " dims " << dims;
        }
    }
}

// The data type message names the requested type: a type of the table by its own name, any
// other number as unknown; only the file's number decides.
TEST_F(GlobalTest, DataTypeNames) {
    vilk::FileDesc desc = Items(1);
    desc.dataType = 0;
    VilkHeader* header = OpenDesc(desc);
    // Each request must write exactly one message; an empty string stands in the comparison when
    // none was written, so the text check fails visibly.
    auto message = [&](int type, int* verdict) {
        CVqRqVilkGlobal global;
        global.Set_DataType(type);
        CValidationMessageBuffer buffer;
        *verdict = Validate(global, header, &buffer);
        const std::vector<Msg> messages = Messages(buffer);
        EXPECT_EQ(1u, messages.size());
        return messages.empty() ? std::string() : messages[0].text;
    };
    int verdict = -1;
    EXPECT_EQ("Data file type = Generic data for general use", message(0, &verdict));
    EXPECT_EQ(1, verdict);
    // The unknown numbers lie right beside named ones (799 and 801 around 800, 929 and 931 around
    // 930), so a name comes from membership in the table, not from a range.
    for (int unknown : {INT_MIN, -2, 3, 123, 799, 801, 929, 931, INT_MAX}) {
        EXPECT_EQ("Data file type = Unknow data file type", message(unknown, &verdict)) << unknown;
        EXPECT_EQ(0, verdict);
    }
    // Named types get a real name, yet fail, because the file's number is 0.
    for (int named : {-1, 1, 122, 800, 901, 930}) {
        const std::string text = message(named, &verdict);
        EXPECT_NE("Data file type = Unknow data file type", text) << named;
        EXPECT_NE("Data file type = ", text) << named;
        EXPECT_EQ(0, verdict);
    }
    // A file whose own number is 930 passes a request for 930, so the verdict compares numbers
    // only.
    vilk::FileDesc model = Items(1);
    model.dataType = 930;
    CVqRqVilkGlobal global;
    global.Set_DataType(930);
    EXPECT_EQ(1, Validate(global, OpenDesc(model), nullptr));
}

// Every requested check runs in its fixed order after the header, also after failures, and the
// verdict is their conjunction; the per-axis checks come last.
TEST_F(GlobalTest, ChecksRunInTheirOrderAfterFailures) {
    VilkHeader* header = OpenDesc(Items(2));
    CVqRqVilkGlobal global;
    // Set in another order than the checks run.
    global.Set_MinNoPoints(1, 4);
    global.Set_NoPointsDynamic(2, 5);
    global.Set_NoPoints(1, 4);
    global.Set_DynamicInterval(2, 20.0f);
    global.Set_Interval(1, 10.0f);
    // Against 2 items a maximum of 1 fails and a minimum of 2 passes; both are reported even after
    // earlier failures.
    global.Set_MaxNoItems(1);
    global.Set_MinNoItems(2);
    CUIntArray types;
    types.Add(static_cast<UINT>(vqtest::TypeKey(0)));
    types.Add(static_cast<UINT>(vqtest::TypeKey(1)));
    global.Set_ItemTypeForAllItems(&types);
    global.Set_NoItems(2);
    // The file has no projection: mode 1 ("<>") on "UTM" passes while the type request fails.
    global.Set_ProjectionType(100157);
    global.Set_Projection("UTM", 1);
    global.Set_DataType(0);
    global.Set_SameDimesionsAndSize();
    global.Set_SameDimesionsAndSizeAndEquidistant();
    global.Set_DynamicDimensions(2);
    // Dimensions 3 fails against the 2-D items; dynamic dimensions 2 passes.
    global.Set_Dimensions(3);
    global.Set_PexaFloat();
    CValidationMessageBuffer buffer;
    EXPECT_EQ(0, Validate(global, header, &buffer));
    std::vector<std::string> entries;
    // Each entry is encoded as kind:verdict:text, with a lines entry shown by its first line, so
    // order, kind and verdict are compared in one vector.
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        const std::string text =
            item->m_kind == CValidationItem::kLines ? item->m_lines[0].str() : item->m_text.str();
        entries.push_back(std::to_string(item->m_kind) + ":" + std::to_string(item->m_verdict) +
                          ":" + text);
    }
    // The header entry carries the overall verdict 0. Each same-grid request writes two entries,
    // and the interval checks run before the point-count checks.
    const std::vector<std::string> expected = {
        "1:0:Validation of global file properties",
        "2:1:All items must be of floating point type",
        "2:0:All items, both static and dynamic, must be 3-dimensional",
        "2:1:All dynamic items must be 2-dimensional",
        "2:1:The spatial coordinate system shall be equidistant and all items shall have the "
        "same dimension",
        "2:1:All items shall have the same size",
        "2:1:The spatial coordinate system has no constraint but all items shall have the same "
        "size and dimension",
        "2:1:All items shall have the same size",
        "2:1:Data file type = Generic data for general use",
        "2:1:File projection <> UTM",
        "2:0:File projection is Geographical",
        "2:1:Total number of items in file = 2",
        "3:1:Item types for all items in file are:",
        "2:1:Total number of items in file greater than or equal to 2",
        "2:0:Total number of items in file less than or equal to 1",
        "2:1:All items, both static and dynamic, must have X-Axis interval equal to 10.000000",
        "2:1:All dynamic items must have Y-Axis interval equal to 20.000000",
        "2:1:All items, both static and dynamic, must have 4 gridpoints in the X-direction",
        "2:1:All dynamic items must have 5 gridpoints in the Y-direction",
        "2:1:All items, both static and dynamic, must have at least 4 gridpoints in the "
        "X-direction",
    };
    EXPECT_EQ(expected, entries);
    // Validation leaves the request unchanged: a second run gives the same verdict.
    EXPECT_EQ(0, Validate(global, header, nullptr));
}

// The name is compared with the projection's name exactly: "WGS 84" matches the WKT but "wgs 84"
// does not. The spaces around "  UTM-32  " are ignored. Mode 0 asks for equality ("=="), modes 1
// and 2 for inequality ("<>").
TEST_F(GlobalTest, ProjectionNameAndType) {
    vilk::FileDesc desc = Items(1);
    desc.projection.present = true;
    desc.projection.wkt =
        "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
        "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]";
    VilkHeader* geographic = OpenDesc(desc);
    vilk::FileDesc named = Items(1);
    named.projection.present = true;
    named.projection.wkt = "  UTM-32  ";
    VilkHeader* utm = OpenDesc(named);
    struct Case {
        VilkHeader* header;
        const char* name;
        int mode;
        Msg message;
    } cases[] = {
        {geographic, "WGS 84", 0, {1, "File projection == WGS 84"}},
        {geographic, "WGS 84", 1, {0, "File projection <> WGS 84"}},
        {geographic, "wgs 84", 0, {0, "File projection == wgs 84"}},
        {utm, "UTM-32", 0, {1, "File projection == UTM-32"}},
        {utm, "UTM-33", 2, {1, "File projection <> UTM-33"}},
    };
    for (const Case& c : cases) {
        CVqRqVilkGlobal global;
        global.Set_Projection(c.name, c.mode);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(c.message.verdict, Validate(global, c.header, &buffer)) << c.name;
        EXPECT_EQ(std::vector<Msg>{c.message}, Messages(buffer));
    }
    // The message follows the request: 100157 reads "is Geographical", while 100183 and 5 both
    // read "is not Geographical". The verdict says whether the file agrees: the WKT file passes
    // 100157 and the plain-name file passes the others.
    struct TypeCase {
        VilkHeader* header;
        long type;
        Msg message;
    } types[] = {
        {geographic, 100157, {1, "File projection is Geographical"}},
        {geographic, 100183, {0, "File projection is not Geographical"}},
        {utm, 100183, {1, "File projection is not Geographical"}},
        {utm, 5, {1, "File projection is not Geographical"}},
        {utm, 100157, {0, "File projection is Geographical"}},
    };
    for (const TypeCase& c : types) {
        CVqRqVilkGlobal global;
        global.Set_ProjectionType(c.type);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(c.message.verdict, Validate(global, c.header, &buffer));
        EXPECT_EQ(std::vector<Msg>{c.message}, Messages(buffer));
    }
}

// Without a file every check still answers: the float check passes without reading, counts
// see no items, and the projection is empty.
TEST_F(GlobalTest, ChecksAnswerForANullHeader) {
    // With no header, the seven checks give seven entries, the same-grid request giving two, plus
    // the header entry: eight in all. The point count on axis 1 and the projection type also pass
    // without a file.
    CVqRqVilkGlobal global;
    global.Set_PexaFloat();
    global.Set_NoItems(0);
    global.Set_Projection("", 0);
    global.Set_ProjectionType(100183);
    global.Set_NoPoints(1, 3);
    global.Set_SameDimesionsAndSize();
    CValidationMessageBuffer buffer;
    EXPECT_EQ(1, global.IsVilkFileValid(nullptr, nullptr, &buffer));
    EXPECT_EQ(8, buffer.GetCount());
    // Zero items fail a minimum of 1.
    global.Set_MinNoItems(1);
    EXPECT_EQ(0, global.IsVilkFileValid(nullptr, nullptr, nullptr));
}

// --- Grid checks ---------------------------------------------------------------------------------

// A non-equidistant axis of 1 to 3 dimensions, and a curvilinear one of 2.
vilk::AxisDesc NeqAxis(std::vector<int> counts) {
    // The kind is picked by the number of counts, so counts must have at most three entries to
    // stay inside kinds.
    const int kinds[] = {0, 3, 6, 9};
    const int kind = kinds[counts.size()];
    return vqtest::GridAxis(kind, std::move(counts));
}

// A 2-D grid of nx by ny points that is not equidistant; the same-grid tests show that swapping nx
// and ny changes its size.
vilk::AxisDesc CurvAxis(int nx, int ny) {
    return vqtest::GridAxis(12, {nx, ny});
}

// Grid checks on files with chosen dynamic and static axes, where every item has the same type
// key.
class GlobalGridTest : public GlobalTest {
protected:
    // Dynamic items are named d0, d1 and so on, and static names continue the same counter, so
    // every item name is unique.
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
        return OpenDesc(desc);
    }
    // Validates twice, with and without a buffer, so the verdict must not depend on whether
    // messages are collected.
    std::vector<Msg> Run(CVqRqVilkGlobal& global, VilkHeader* header, int expected) {
        CValidationMessageBuffer buffer;
        EXPECT_EQ(expected, global.IsVilkFileValid(m_file, header, &buffer));
        EXPECT_EQ(expected, global.IsVilkFileValid(m_file, header, nullptr));
        return Messages(buffer);
    }
};

TEST_F(GlobalGridTest, PointCountsPerAxis) {
    VilkHeader* header = OpenGrids({EqAxis({10, 20}, {1.0f, 2.0f})});
    {
        CVqRqVilkGlobal global;
        global.Set_NoPoints(1, 10);
        global.Set_NoPoints(3, 5);  // the file has no Z axis
        // The Z request fails on a 2-D file, and the overall verdict is 0.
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
    // The minimum is inclusive: 9 and 10 pass against 10 X points, 11 fails.
    for (const auto& [minimum, expected] :
         std::vector<std::pair<int, int>>{{9, 1}, {10, 1}, {11, 0}}) {
        CVqRqVilkGlobal global;
        global.Set_MinNoPoints(1, minimum);
        Run(global, header, expected);
    }
    // On a 4-D grid, axis 4 is checked like the first three: 5 points pass.
    VilkHeader* four = OpenGrids({EqAxis({2, 3, 4, 5}, {1, 1, 1, 1})});
    CVqRqVilkGlobal f;
    f.Set_NoPoints(4, 5);
    Run(f, four, 1);
}

// The non-equidistant item adds "Equidistant spatial axis expected" before each axis message and
// fails both axes, although its counts are 3 and 3.
TEST_F(GlobalGridTest, NonEquidistantItemsAreReportedPerAxis) {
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

// The interval must match within a tolerance: 100.05 passes against 100 while 99.8 and 100.2 fail.
// The sign must agree, so -100 fails a request for 100. The request is shown with six decimals.
TEST_F(GlobalGridTest, IntervalToleranceIsRelativeToTheFile) {
    struct Case {
        float file, requested;
        int expected;
        const char* shown;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {100.05f, 100.0f, 1, "100.000000"},    {99.8f, 100.0f, 0, "100.000000"},
        {100.0f, 100.0f, 1, "100.000000"},     {100.2f, 100.0f, 0, "100.000000"},
        {-100.0f, -100.0f, 1, "-100.000000"},  // a descending axis matches its request
        {-100.05f, -100.0f, 1, "-100.000000"}, {-100.0f, 100.0f, 0, "100.000000"},
        {nan, 100.0f, 0, "100.000000"},  // an interval that is not a number never matches
    };
    for (const Case& c : cases) {
        // Each case opens a one-item 1-D file of 5 points with the case's interval.
        VilkHeader* header = OpenGrids({EqAxis({5}, {c.file})});
        CVqRqVilkGlobal global;
        global.Set_Interval(1, c.requested);
        EXPECT_EQ((std::vector<Msg>{
                      {c.expected, std::string("All items, both static and dynamic, must have "
                                               "X-Axis interval equal to ") +
                                       c.shown}}),
                  Run(global, header, c.expected))
            << c.file;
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

// The static item has 5 X points and an X interval of 3, so the all-items checks fail. Their
// dynamic-only forms pass, and skipping static items makes the first request pass too.
TEST_F(GlobalGridTest, StaticItemsTakePartUnlessSkipped) {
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
    // The request can be changed between runs; the next validation uses the new setting.
    global.Set_SkipStaticItemCheck();
    Run(global, header, 1);
}

// Equidistant same grid: all items must be equidistant with the same dimension, then "size"
// compares intervals. Differing point counts (3x3 against 5x6) pass, but a one-ulp interval
// difference fails. A failed first check writes no size message, and with no dynamic items the
// file passes.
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
    // The next float after 0.1 toward 1 differs by one ulp, so the intervals are compared with no
    // tolerance.
    const float nextX = std::nextafter(x, 1.0f);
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
        // The last message decides: when the grid check fails it is the only entry, and otherwise
        // the size entry decides.
        const int expected = c.messages.back().verdict;
        EXPECT_EQ(c.messages, Run(global, header, expected));
    }
}

// Same grid of any kind: all items need the same kind and dimension. Size compares point counts
// for non-equidistant and curvilinear grids (30x40 against 30x41 fails), but two equidistant 1-D
// axes of 3 and 7 points with the same interval pass. Static items are compared with the dynamic
// reference.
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
        EXPECT_EQ(c.messages, Run(global, header, c.messages.back().verdict));
    }
    // Both same-grid requests: both run and both report.
    VilkHeader* header = OpenGrids({NeqAxis({3, 3}), NeqAxis({3, 3})});
    // On two non-equidistant grids the equidistant request fails with a single entry, and the
    // any-kind request writes two: three in all, with verdict 0.
    CVqRqVilkGlobal both;
    both.Set_SameDimesionsAndSize();
    both.Set_SameDimesionsAndSizeAndEquidistant();
    EXPECT_EQ(3u, Run(both, header, 0).size());
}

}  // namespace
