// Tests of CVqRqVilkItem's item and file checks: verdicts and the exact messages they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/VqRqVilkItem.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using vqtest::EqAxis;
using vqtest::MakeItem;
using vqtest::Msg;
using vqtest::TypeKey;
using vqtest::TypeName;
using vqtest::UnitName;

using Configure = std::function<void(CVqRqVilkItem&)>;

// Fixture for the single-item checks. Each case opens a file holding one item, configures a fresh
// request and compares the verdict and the exact kind-2 messages the check leaves in the buffer.
class VqRqVilkItemValidation : public vqtest::CoreFileTest {
protected:
    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        // The tests use the unit library's first three item-type keys rather than fixed numbers.
        // TypeKey fails the test and returns 0 when the library knows fewer types than that.
        m_a = TypeKey(0);
        m_b = TypeKey(1);
        m_c = TypeKey(2);
    }

    // A 2-D equidistant item of type a in seconds: 10 x 5 points, intervals 100 and 50, values
    // from 0 to 10.
    vilk::ItemDesc Standard() const {
        // 10 x 5 gives 50 grid points, which is why noStats below assigns exactly 50 values.
        return MakeItem("standard", m_a, RIMO_UNIT_SECOND, EqAxis({10, 5}, {100.0f, 50.0f}), 0.0,
                        10.0);
    }

    // One item check. `setup` runs on a fresh request before validation, and `messages` lists the
    // expected kind-2 entries in buffer order.
    struct ItemCase {
        const char* name;
        Configure setup;
        vilk::ItemDesc item;
        int verdict;
        std::vector<Msg> messages;
    };

    // Checks one case with a buffer (verdict and messages) and without (same verdict).
    void Check(const ItemCase& c) {
        // The cases run in loops, so the trace labels every failed expectation with the case's
        // name.
        SCOPED_TRACE(c.name);
        absItemS* item = OneItem(c.item);
        ASSERT_NE(item, nullptr);
        CVqRqVilkItem request;
        c.setup(request);
        CValidationMessageBuffer buffer;
        EXPECT_EQ(request.IsVilkItemValid(item, &buffer), c.verdict);
        EXPECT_EQ(vqtest::Messages(buffer), c.messages);
        // Comparing the count as well as the messages ensures the buffer holds no other entries,
        // such as a lines entry, beside the listed messages.
        EXPECT_EQ(buffer.GetCount(), static_cast<int>(c.messages.size()));
        // A second run without a buffer must reach the same verdict, so the verdict cannot depend
        // on whether messages are written.
        EXPECT_EQ(request.IsVilkItemValid(item, nullptr), c.verdict);
    }

    // Item-type keys filled in SetUp; they stay 0 until then.
    int m_a = 0, m_b = 0, m_c = 0;
};

// The message a check leaves when no type constraint is set. Where it appears, it is the last
// entry and has verdict 1.
const Msg kAnyType{1, "Any item type accepted"};

// Standard() ramps from 0 to 10. A minimum request X holds when the data minimum is <= X: 0 <= 0
// passes and 0 <= -0.5 fails. A maximum request holds when the data maximum is >= X: 10 >= 10
// passes and 10 >= 10.5 fails. NaN fails because every comparison with it is false.
TEST_F(VqRqVilkItemValidation, ValueRangeAtItsBounds) {
    vilk::ItemDesc noStats = Standard();
    // All values are NaN, so the item has no usable minimum or maximum.
    noStats.values.assign(50, std::numeric_limits<double>::quiet_NaN());
    const ItemCase cases[] = {
        {"minimum equal",
         [](CVqRqVilkItem& r) { r.SetMinimum(0.0); },
         Standard(),
         1,
         {{1, "Minimum data value less than or equal 0.000000"}, kAnyType}},
        {"minimum below",
         [](CVqRqVilkItem& r) { r.SetMinimum(-0.5); },
         Standard(),
         0,
         {{0, "Minimum data value less than or equal -0.500000"}, kAnyType}},
        {"maximum equal",
         [](CVqRqVilkItem& r) { r.SetMaximum(10.0); },
         Standard(),
         1,
         {{1, "Maximum data value greater than or equal 10.000000"}, kAnyType}},
        {"maximum above",
         [](CVqRqVilkItem& r) { r.SetMaximum(10.5); },
         Standard(),
         0,
         {{0, "Maximum data value greater than or equal 10.500000"}, kAnyType}},
        {"requested minimum NaN",
         [](CVqRqVilkItem& r) { r.SetMinimum(std::numeric_limits<double>::quiet_NaN()); },
         Standard(),
         0,
         {{0, "Minimum data value less than or equal nan"}, kAnyType}},
        {"item without statistics",
         [](CVqRqVilkItem& r) {
             // Any real data range would meet these bounds (0 <= 100 and 10 >= -100), so both
             // failures come from the missing statistics alone.
             r.SetMinimum(100.0);
             r.SetMaximum(-100.0);
         },
         noStats,
         0,
         {{0, "Minimum data value less than or equal 100.000000"},
          {0, "Maximum data value greater than or equal -100.000000"},
          kAnyType}},
    };
    for (const ItemCase& c : cases) Check(c);
}

TEST_F(VqRqVilkItemValidation, DimensionsAndAxesAtTheirBounds) {
    // A one-dimensional item of 10 points, used where a 2-D request meets a 1-D file.
    auto item1d = MakeItem("line", m_a, 0, EqAxis({10}, {100.0f}));
    // Builds a 10 x 5 item whose X interval is the given value, so only the interval differs
    // between the cases.
    auto interval = [](float fileX) {
        return MakeItem("x", 0, 0, EqAxis({10, 5}, {fileX, 50.0f}));
    };
    // Against a requested interval of 100, a file interval of 100.05 passes and 100.2 fails, so
    // the tolerance lies between those offsets. A negative interval fails even when it equals the
    // request exactly.
    const ItemCase cases[] = {
        {"interval within tolerance above",
         [](CVqRqVilkItem& r) {
             r.SetDimensions(2);
             r.SetInterval(1, 100.0f);
         },
         interval(100.05f),
         1,
         {{1, "Number of dimensions=2"}, {1, "X-Axis interval equal to 100.000000"}, kAnyType}},
        {"interval beyond tolerance",
         [](CVqRqVilkItem& r) {
             r.SetDimensions(2);
             r.SetInterval(1, 100.0f);
         },
         interval(100.2f),
         0,
         {{1, "Number of dimensions=2"}, {0, "X-Axis interval equal to 100.000000"}, kAnyType}},
        {"negative file interval never holds",
         [](CVqRqVilkItem& r) {
             r.SetDimensions(2);
             r.SetInterval(1, -100.0f);
         },
         interval(-100.0f),
         0,
         {{1, "Number of dimensions=2"}, {0, "X-Axis interval equal to -100.000000"}, kAnyType}},
        {"points exact and least",
         [](CVqRqVilkItem& r) {
             // The file has 10 X points and 5 Y points, so both Y requests for 6 fail. The
             // messages list the exact counts per axis, then the minimum counts per axis, whatever
             // order the setters ran in.
             r.SetDimensions(2);
             r.SetNoPoints(1, 10);
             r.SetNoPoints(2, 6);
             r.SetMinNoPoints(1, 10);
             r.SetMinNoPoints(2, 6);
         },
         Standard(),
         0,
         {{1, "Number of dimensions=2"},
          {1, "Number of gridpoints in the X-direction equal to 10"},
          {0, "Number of gridpoints in the Y-direction equal to 6"},
          {1, "Number of gridpoints in the X-direction greater than or equal to 10"},
          {0, "Number of gridpoints in the Y-direction greater than or equal to 6"},
          kAnyType}},
        {"axis beyond requested dimensions is not tested",
         [](CVqRqVilkItem& r) {
             // Axes 3 and 4 lie beyond the two requested dimensions, so they add neither a message
             // nor a failure.
             r.SetDimensions(2);
             r.SetInterval(3, 1.0f);
             r.SetNoPoints(4, 1);
         },
         Standard(),
         1,
         {{1, "Number of dimensions=2"}, kAnyType}},
        {"axis constraints without dimensions are not tested",
         [](CVqRqVilkItem& r) {
             // Without a dimension request, no axis constraint is tested or described, including
             // the minimum of 99 that the item would fail.
             r.SetInterval(1, 1.0f);
             r.SetNoPoints(1, 1);
             r.SetMinNoPoints(2, 99);
         },
         Standard(),
         1,
         {kAnyType}},
        {"Y points on a 1-D item fail without an axis message",
         [](CVqRqVilkItem& r) {
             // The dimension check fails on the 1-D item, and the Y point request adds no message
             // of its own.
             r.SetDimensions(2);
             r.SetNoPoints(2, 5);
         },
         item1d,
         0,
         {{0, "Number of dimensions=2"}, kAnyType}},
        {"axis numbers outside 1 to 4 are ignored",
         [](CVqRqVilkItem& r) {
             // Axis numbers 0, 5 and -1 fall outside 1..4, so the check neither reports nor fails
             // them.
             r.SetDimensions(2);
             r.SetInterval(0, 1.0f);
             r.SetNoPoints(5, 1);
             r.SetMinNoPoints(-1, 1);
         },
         Standard(),
         1,
         {{1, "Number of dimensions=2"}, kAnyType}},
    };
    for (const ItemCase& c : cases) Check(c);
}

// The axes are named X, Y, Z and F, and the messages follow axis order: Z before F although axis 4
// was set first. The verdict is 0 only because Z has 4 points against the required 5. F's 5 points
// meet its exact request.
TEST_F(VqRqVilkItemValidation, AxesOfEveryDimension) {
    Check({"4-D",
           [](CVqRqVilkItem& r) {
               r.SetDimensions(4);
               r.SetInterval(4, 4.0f);
               r.SetInterval(3, 3.0f);
               r.SetNoPoints(4, 5);
               r.SetMinNoPoints(3, 5);
           },
           MakeItem("4d", 0, 0, EqAxis({2, 3, 4, 5}, {1.0f, 2.0f, 3.0f, 4.0f})),
           0,
           {{1, "Number of dimensions=4"},
            {1, "Z-Axis interval equal to 3.000000"},
            {1, "F-Axis interval equal to 4.000000"},
            {1, "Number of gridpoints in the F-direction equal to 5"},
            {0, "Number of gridpoints in the Z-direction greater than or equal to 5"},
            kAnyType}});
}

TEST_F(VqRqVilkItemValidation, AxisKindsThatCannotBeMeasured) {
    const vilk::AxisDesc curve = vqtest::GridAxis(12, {2, 2});
    const vilk::AxisDesc none;  // kind 1
    // Both cases share these constraints: one interval and one point count inside the two
    // dimensions, and one minimum beyond them.
    auto constraints = [](CVqRqVilkItem& r) {
        r.SetDimensions(2);
        r.SetInterval(1, 1.0f);
        r.SetNoPoints(2, 2);
        r.SetMinNoPoints(3, 1);  // beyond the requested dimensions: not tested
    };
    const Msg expected{0, "Equidistant spatial axis expected"};
    // The curvilinear item passes the dimension check and gets one "Equidistant spatial axis
    // expected" message for each of the two axis constraints inside the dimensions. The item
    // without a spatial axis fails the dimension check and gets no axis messages at all.
    const ItemCase cases[] = {
        {"curvilinear",
         constraints,
         MakeItem("c", 0, 0, curve),
         0,
         {{1, "Number of dimensions=2"}, expected, expected, kAnyType}},
        {"no spatial axis fails silently",
         constraints,
         MakeItem("0", 0, 0, none),
         0,
         {{0, "Number of dimensions=2"}, kAnyType}},
    };
    for (const ItemCase& c : cases) Check(c);
}

TEST_F(VqRqVilkItemValidation, ItemTypesAndUnits) {
    // Seconds and minutes must count as equivalent, so the case with minutes below proves that the
    // unit is compared exactly.
    ASSERT_NE(rimoUnitsEqv(RIMO_UNIT_SECOND, RIMO_UNIT_MINUTE), 0);
    const std::string a = "Item type=" + TypeName(m_a);
    const std::string aSecond = a + ", Item unit=" + UnitName(RIMO_UNIT_SECOND);
    auto inMinutes = MakeItem("min", m_a, RIMO_UNIT_MINUTE, EqAxis({2}, {1.0f}));
    const int ka = m_a, kb = m_b, kc = m_c;
    // Returns a setup that hands the given keys to the request as its list of accepted types.
    auto multi = [](std::vector<int> keys) {
        return [keys](CVqRqVilkItem& r) {
            CUIntArray list;
            for (int k : keys) list.Add(static_cast<UINT>(k));
            r.SetMultiRimoType(list);
        };
    };
    // Unit 0 means any unit, and the message then omits the unit part. Accepted types are joined
    // with " or ". An empty list fails with an empty message text.
    const ItemCase cases[] = {
        {"type, any unit",
         [ka](CVqRqVilkItem& r) { r.SetRimoType(ka, 0); },
         inMinutes,
         1,
         {{1, a}}},
        {"other type",
         [kb](CVqRqVilkItem& r) { r.SetRimoType(kb, 0); },
         Standard(),
         0,
         {{0, "Item type=" + TypeName(kb)}}},
        {"type and unit",
         [ka](CVqRqVilkItem& r) { r.SetRimoType(ka, RIMO_UNIT_SECOND); },
         Standard(),
         1,
         {{1, aSecond}}},
        {"equivalent unit is not enough",
         [ka](CVqRqVilkItem& r) { r.SetRimoType(ka, RIMO_UNIT_SECOND); },
         inMinutes,
         0,
         {{0, aSecond}}},
        {"accepted list holds the type",
         multi({kb, ka}),
         Standard(),
         1,
         {{1, "Item type=" + TypeName(kb) + " or " + TypeName(ka)}}},
        {"accepted list lacks the type",
         multi({kb, kc}),
         Standard(),
         0,
         {{0, "Item type=" + TypeName(kb) + " or " + TypeName(kc)}}},
        {"empty accepted list", multi({}), Standard(), 0, {{0, ""}}},
        {"single type wins over the list",
         [ka, kb](CVqRqVilkItem& r) {
             // The list is set first and the single type afterwards, and the single type decides:
             // the item's type a passes although the list holds only b.
             CUIntArray list;
             list.Add(static_cast<UINT>(kb));
             r.SetMultiRimoType(list);
             r.SetRimoType(ka, 0);
         },
         Standard(),
         1,
         {{1, a}}},
        {"optional is informative",
         [kb](CVqRqVilkItem& r) {
             // The optional flag adds an informative message with verdict 1, but the item check's
             // verdict stays 0.
             r.SetItemRequestOptional(1);
             r.SetRimoType(kb, 0);
         },
         Standard(),
         0,
         {{1, "Item request is optional"}, {0, "Item type=" + TypeName(kb)}}},
    };
    for (const ItemCase& c : cases) Check(c);
}

// Every check runs even after earlier ones failed, and messages come in a fixed order (range,
// dimensions, intervals, exact points, minimum points, optional, type) regardless of setter order.
// Standard's Y interval is 50, not 10. Its 10 X points fail both "= 9" and ">= 11".
TEST_F(VqRqVilkItemValidation, EveryCheckRunsInOrderAfterFailures) {
    const int kb = m_b;
    Check({"all failing",
           [kb](CVqRqVilkItem& r) {
               r.SetItemRequestOptional(1);
               r.SetRimoType(kb, 0);
               r.SetMinNoPoints(1, 11);
               r.SetNoPoints(1, 9);
               r.SetInterval(2, 10.0f);
               r.SetDimensions(2);
               r.SetMaximum(11.0);
               r.SetMinimum(-1.0);
           },
           Standard(),
           0,
           {{0, "Minimum data value less than or equal -1.000000"},
            {0, "Maximum data value greater than or equal 11.000000"},
            {1, "Number of dimensions=2"},
            {0, "Y-Axis interval equal to 10.000000"},
            {0, "Number of gridpoints in the X-direction equal to 9"},
            {0, "Number of gridpoints in the X-direction greater than or equal to 11"},
            {1, "Item request is optional"},
            {0, "Item type=" + TypeName(kb)}}});
}

// A null item yields 0 and leaves the buffer empty.
TEST_F(VqRqVilkItemValidation, NullItemIsNeverValid) {
    CVqRqVilkItem request;
    CValidationMessageBuffer buffer;
    EXPECT_EQ(request.IsVilkItemValid(nullptr, &buffer), 0);
    EXPECT_EQ(buffer.GetCount(), 0);
}

// --- Whole file ----------------------------------------------------------------------------

class VqRqVilkFileValidation : public VqRqVilkItemValidation {
protected:
    // A file of one standard item with a geographic reference.
    VilkHeader* GeoFile(bool present = true) {
        // With `present` false the file is written without a reference that can be read back; see
        // UnreadableGeographicReferenceFails.
        vilk::FileDesc desc;
        desc.title = "geo";
        desc.projection.present = present;
        desc.projection.wkt = "UTM32";
        desc.projection.longitude = 9.5;
        desc.projection.latitude = 53.25;
        desc.projection.orientation = 12.0;
        desc.items = {Standard()};
        return Open(desc);
    }

    // One whole-file check. `lines` are the expected lines of the single lines entry the check
    // leaves.
    struct FileCase {
        const char* name;
        Configure setup;
        int selected;  // -1 = no selection array
        int verdict;
        std::vector<std::string> lines;
    };

    // The file check leaves exactly one lines entry, whose verdict must equal the returned one.
    void Check(VilkHeader* header, const FileCase& c) {
        SCOPED_TRACE(c.name);
        CVqRqVilkItem request;
        c.setup(request);
        CUIntArray selection;
        // The selection holds `selected` entries, each 1; the cases vary only the count.
        for (int i = 0; i < c.selected; ++i) selection.Add(1);
        CUIntArray* selected = c.selected < 0 ? nullptr : &selection;
        CValidationMessageBuffer buffer;
        EXPECT_EQ(request.IsVilkFileValid(header, &buffer, selected), c.verdict);
        // -5 matches neither verdict, so a missing entry, which leaves `verdict` untouched, fails
        // the comparison.
        int verdict = -5;
        EXPECT_EQ(vqtest::OnlyLines(buffer, &verdict), c.lines);
        EXPECT_EQ(verdict, c.verdict);
        EXPECT_EQ(request.IsVilkFileValid(header, nullptr, selected), c.verdict);
    }
};

// The description follows a fixed order regardless of setter order: range, dimensions, intervals,
// exact points, minimum points, geographic reference, type and unit, optional, then the item
// count. File lines use " = " where item messages use "=".
TEST_F(VqRqVilkFileValidation, DescriptionOfEveryConstraint) {
    VilkHeader* header = GeoFile();
    ASSERT_NE(header, nullptr);
    const int ka = m_a;
    Check(header, {"everything",
                   [ka](CVqRqVilkItem& r) {
                       r.SetAnyNoOfItem(2);
                       r.SetItemRequestOptional(1);
                       r.SetRimoType(ka, RIMO_UNIT_SECOND);
                       r.SetGeoInfo("UTM32", 9.5, 53.25, 12.0);
                       r.SetMinNoPoints(2, 5);
                       r.SetMinNoPoints(1, 4);
                       r.SetNoPoints(1, 10);
                       r.SetInterval(2, 50.0f);
                       r.SetInterval(1, 0.1f);
                       r.SetInterval(3, 7.0f);  // beyond the dimensions: not described
                       r.SetDimensions(2);
                       r.SetMaximum(2.0);
                       r.SetMinimum(1.5);
                   },
                   2,
                   1,
                   {"Minimum data value less than or equal 1.500000",
                    "Maximum data value greater than or equal 2.000000", "Number of dimensions = 2",
                    "X-Axis interval = 0.100000", "Y-Axis interval = 50.000000",
                    "Number of gridpoints in the X-direction = 10",
                    "Number of gridpoints in the X-direction greater than or equal 4",
                    "Number of gridpoints in the Y-direction greater than or equal 5",
                    "Orientation = 12.000000", "Latitude = 53.250000", "Longitude = 9.500000",
                    "Projection = UTM32",
                    "Item type=" + TypeName(ka) + ", Item unit=" + UnitName(RIMO_UNIT_SECOND),
                    "Item request is optional", "At least 2 item(s) must be selected"}});
}

TEST_F(VqRqVilkFileValidation, VerdictsAndTheirDescriptions) {
    VilkHeader* header = GeoFile();
    ASSERT_NE(header, nullptr);
    const int ka = m_a, kb = m_b, kc = m_c;
    const std::string b = "Item type=" + TypeName(kb);
    // Cases cover several rules. An optional request passes without a match. Each accepted type
    // gets its own line. An item count fails without a selection array and with too few selected
    // entries. A met count passes even without a matching item. A six-dimension request fails
    // against the 2-D item.
    const FileCase cases[] = {
        {"no constraint", [](CVqRqVilkItem&) {}, -1, 1, {"Any item type accepted"}},
        {"mandatory with a match",
         [ka](CVqRqVilkItem& r) { r.SetRimoType(ka, 0); },
         -1,
         1,
         {"Item type=" + TypeName(ka)}},
        {"mandatory without a match", [kb](CVqRqVilkItem& r) { r.SetRimoType(kb, 0); }, -1, 0, {b}},
        {"optional without a match",
         [kb](CVqRqVilkItem& r) {
             r.SetRimoType(kb, 0);
             r.SetItemRequestOptional(1);
         },
         -1,
         1,
         {b, "Item request is optional"}},
        {"accepted types one line each",
         [kb, kc](CVqRqVilkItem& r) {
             CUIntArray list;
             list.Add(static_cast<UINT>(kb));
             list.Add(static_cast<UINT>(kc));
             r.SetMultiRimoType(list);
         },
         -1,
         0,
         {b, "Item type=" + TypeName(kc)}},
        {"any number without selection",
         [ka](CVqRqVilkItem& r) {
             r.SetRimoType(ka, 0);
             r.SetAnyNoOfItem(1);
         },
         -1,
         0,
         {"Item type=" + TypeName(ka), "At least 1 item(s) must be selected"}},
        {"any number, one too few",
         [](CVqRqVilkItem& r) { r.SetAnyNoOfItem(3); },
         2,
         0,
         {"Any item type accepted", "At least 3 item(s) must be selected"}},
        {"any number met without a matching item",
         [kb](CVqRqVilkItem& r) {
             r.SetRimoType(kb, 0);
             r.SetAnyNoOfItem(3);
         },
         3,
         1,
         {b, "At least 3 item(s) must be selected"}},
        {"axis constraints without dimensions are not described",
         [](CVqRqVilkItem& r) {
             r.SetInterval(1, 1.0f);
             r.SetNoPoints(2, 3);
         },
         -1,
         1,
         {"Any item type accepted"}},
        {"dimensions beyond the four axes",
         [](CVqRqVilkItem& r) {
             r.SetDimensions(6);
             r.SetNoPoints(4, 3);
         },
         -1,
         0,
         {"Number of dimensions = 6", "Number of gridpoints in the F-direction = 3",
          "Any item type accepted"}},
    };
    for (const FileCase& c : cases) Check(header, c);
}

// Every case expects the same five lines. Its projection line reads UTM32 even when utm32 is
// requested, so the described values are the file's. Only the verdict changes, and a longitude
// differing by 1e-7 already fails.
TEST_F(VqRqVilkFileValidation, GeographicReferenceComparedExactly) {
    VilkHeader* header = GeoFile();
    ASSERT_NE(header, nullptr);
    const std::vector<std::string> fileLines = {"Orientation = 12.000000", "Latitude = 53.250000",
                                                "Longitude = 9.500000", "Projection = UTM32",
                                                "Any item type accepted"};
    struct GeoCase {
        const char* name;
        const char* projection;
        double longitude, latitude, orientation;
        int verdict;
    };
    const GeoCase cases[] = {
        {"equal", "UTM32", 9.5, 53.25, 12.0, 1},
        {"projection case differs", "utm32", 9.5, 53.25, 12.0, 0},
        {"longitude differs", "UTM32", 9.5000001, 53.25, 12.0, 0},
        {"latitude differs", "UTM32", 9.5, 53.0, 12.0, 0},
        {"orientation differs", "UTM32", 9.5, 53.25, -12.0, 0},
    };
    for (const GeoCase& g : cases) {
        Check(header, {g.name,
                       [&g](CVqRqVilkItem& r) {
                           r.SetGeoInfo(g.projection, g.longitude, g.latitude, g.orientation);
                       },
                       -1, g.verdict, fileLines});
    }
    // A failing request stays failing: the reference does not turn it valid.
    const int kb = m_b;
    // Failing the type check still gives 0 although the whole reference matches.
    Check(header,
          {"no matching item",
           [kb](CVqRqVilkItem& r) {
               r.SetRimoType(kb, 0);
               r.SetGeoInfo("UTM32", 9.5, 53.25, 12.0);
           },
           -1,
           0,
           {fileLines[0], fileLines[1], fileLines[2], fileLines[3], "Item type=" + TypeName(kb)}});
}

// A request for a reference fails against a file without one and describes no reference lines.
// Without such a request the same file passes.
TEST_F(VqRqVilkFileValidation, UnreadableGeographicReferenceFails) {
    VilkHeader* header = GeoFile(false);
    ASSERT_NE(header, nullptr);
    // A nonzero result confirms that the file really carries no readable reference.
    ASSERT_NE(vilkGetGeoInfoUTMProj(header, nullptr, nullptr, nullptr, nullptr), 0);
    Check(header, {"file without reference",
                   [](CVqRqVilkItem& r) { r.SetGeoInfo("", 0.0, 0.0, 0.0); },
                   -1,
                   0,
                   {"Any item type accepted"}});
    Check(header, {"no reference asked", [](CVqRqVilkItem&) {}, -1, 1, {"Any item type accepted"}});
}

TEST_F(VqRqVilkFileValidation, WithoutAFile) {
    // Without a file, the verdict follows the optional flag alone: 0 when mandatory and 1 when
    // optional.
    Check(nullptr, {"mandatory", [](CVqRqVilkItem&) {}, -1, 0, {"Any item type accepted"}});
    Check(nullptr, {"optional",
                    [](CVqRqVilkItem& r) { r.SetItemRequestOptional(1); },
                    -1,
                    1,
                    {"Any item type accepted", "Item request is optional"}});
}

}  // namespace
