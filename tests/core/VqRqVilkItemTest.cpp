// Tests of CVqRqVilkItem: its names (and the windows' label of a request), the matching of a
// file's items, and the item and file checks with the exact messages they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/RequestLabel.h"
#include "core/VqRqVilkItem.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using vqtest::EqAxis;
using vqtest::MakeItem;
using vqtest::Msg;
using vqtest::TypeKey;
using vqtest::TypeName;
using vqtest::UnitName;

// The number a request puts first in its item numbers when it is optional, standing for the "Don't
// use" choice; converted to int it reads as -1, which the position cases use to show it names no
// item.
constexpr UINT kDontUse = 0xFFFFFFFFu;

// Copies the array's contents into a std::vector so that EXPECT_EQ can compare and print it; an
// empty array gives an empty vector.
std::vector<UINT> ToVector(const CUIntArray& a) {
    return std::vector<UINT>(a.GetData(), a.GetData() + a.GetSize());
}

// --- Names of a request --------------------------------------------------------------------------

// What the host's interface (GetSelectionDescr) and the windows (VqRequestLabel) call a request
// that is described, of one type, of an unknown type, of a list of types, of an empty list, and
// one with nothing set.
class VqRqVilkItemDescr : public vqtest::CoreFileTest {
protected:
    // Set on m_described only; the expected names show that a set description replaces the type
    // names in both the interface and the windows.
    static constexpr const char* kDescribed = "Water level for the boundary";

    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        // The German test requires m_a to have a German name that differs from its key text. m_b
        // is the first or second test key, whichever is not m_a, so the list always holds two
        // distinct types.
        m_a = vqtest::GermanNamedTypeKey();
        m_b = TypeKey(m_a == TypeKey(0) ? 1 : 0);
        CUIntArray types;
        types.Add(static_cast<UINT>(m_a));
        types.Add(static_cast<UINT>(m_b));
        // m_described has a description, a single type and a list all at once, and still both
        // names are the description.
        m_described.SetSelectionDescr(kDescribed);
        m_described.SetRimoType(m_a, 0);
        m_described.SetMultiRimoType(types);
        m_typed.SetRimoType(m_a, 0);
        // A key taken to be unknown to the unit library; the English test checks this before
        // relying on it.
        m_unknown.SetRimoType(-987654, 0);
        m_accepted.SetMultiRimoType(types);
        // An empty list is named like a request with nothing set, "Any Item Type", in both
        // outputs.
        m_emptyList.SetMultiRimoType(CUIntArray());
    }
    // Both vectors are read in the order of the requests array below. The index is streamed into
    // each failure to show which request differs.
    void ExpectNames(const std::vector<std::string>& descriptions,
                     const std::vector<std::string>& labels) {
        // m_any is never configured, so it stands for a request with nothing set.
        const CVqRqVilkItem* requests[] = {&m_described, &m_typed,     &m_unknown,
                                           &m_accepted,  &m_emptyList, &m_any};
        for (std::size_t i = 0; i < std::size(requests); ++i) {
            EXPECT_EQ(requests[i]->GetSelectionDescr().str(), descriptions[i]) << i;
            EXPECT_EQ(VqRequestLabel(*requests[i]).str(), labels[i]) << i;
        }
    }
    // The interface names no list of types (the host describes such a request); the windows do.
    void ExpectEnglishNames() {
        const std::string any = "Any Item Type";
        // The trailing space belongs to the expected text.
        const std::string unknown = "This rimo type is unknown in this version ";
        ExpectNames(
            {kDescribed, TypeName(m_a), unknown, any, any, any},
            {kDescribed, TypeName(m_a), unknown, TypeName(m_a) + " or " + TypeName(m_b), any, any});
    }

    // Both start at 0 and are filled in SetUp before any request is configured.
    int m_a = 0, m_b = 0;
    CVqRqVilkItem m_described, m_typed, m_unknown, m_accepted, m_emptyList, m_any;
};

TEST_F(VqRqVilkItemDescr, English) {
    // Without this check, the unknown-type expectation could pass or fail for the wrong reason.
    ASSERT_EQ(rimoGetItemTypeKey(-987654, nullptr), 0) << "key chosen as unknown is known";
    ExpectEnglishNames();
}

// The component's texts follow its language; the interface names a type by the unit library's
// key text, the windows by its German name.
TEST_F(VqRqVilkItemDescr, German) {
    // Gives an empty string when the library returns no text for the key.
    const auto german = [](int key) {
        const char* text = nullptr;
        rimoGetItemTypeName(key, "de", &text);
        return std::string(text ? text : "");
    };
    // If the German name equalled the key text, the test could not tell which one the windows use.
    ASSERT_NE(german(m_a), TypeName(m_a));
    // Sets the component's language to German for the rest of this test body.
    vqtest::ComponentLanguage scope("de");
    const std::string any = "Beliebiger Elementtyp";
    const std::string unknown = "Dieser Rimo-Typ ist in dieser Version unbekannt ";
    // Even in German, the interface still names the type by TypeName, while the windows use the
    // German name.
    ExpectNames({kDescribed, TypeName(m_a), unknown, any, any, any},
                {kDescribed, german(m_a), unknown, german(m_a) + " oder " + german(m_b), any, any});
}

TEST_F(VqRqVilkItemDescr, TextsComeFromTheComponentWhateverModuleIsCurrent) {
    // A host string table registered as the current resource module. If the request took its texts
    // from the current module, these host texts would appear instead of the component's.
    static const VqStringEntry kHost[] = {
        {6628, "host text"}, {6767, "host dont"}, {6839, " host or "}};
    // The registered module handle is kept so that the last check can compare it with the current
    // one.
    HINSTANCE host = AfxRegisterResourceModule("ItemTestHost", "en", kHost, std::size(kHost));
    // Makes the host module current for the rest of the test.
    CVqResourceSwitch hostCurrent(host);
    ExpectEnglishNames();
    // An optional request with no file gives only the "Don't use" text, which must be the
    // component's text and not "host dont".
    m_any.SetItemRequestOptional(1);
    EXPECT_EQ(m_any.GetNameOfFirstValidItem(nullptr), "Don't use\r\n");
    // Looking up the texts must leave the host module current.
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

// --- Matching ------------------------------------------------------------------------------------

class VqRqVilkItemMatching : public vqtest::CoreFileTest {
protected:
    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        // Stops when the base fixture failed, so no file is built on a broken setup.
        if (HasFatalFailure()) return;
        // The file's items are a1, b2, a3 and a4, numbered 1 to 4 in file order; the expected
        // numbers below use these positions.
        m_a = TypeKey(0);
        m_b = TypeKey(1);
        vilk::FileDesc desc;
        desc.title = "matching";
        desc.items = {MakeItem("a1", m_a, 0, EqAxis({3}, {1.0f})),
                      MakeItem("b2", m_b, 0, EqAxis({3}, {1.0f})),
                      MakeItem("a3", m_a, 0, EqAxis({3}, {1.0f})),
                      MakeItem("a4", m_a, 0, EqAxis({3}, {1.0f}))};
        // Static items are never candidates, whatever their type.
        desc.staticItems = {MakeItem("static a", m_a, 0, EqAxis({3}, {1.0f}))};
        // Open returns nullptr when the file cannot be made, and every matching test needs it.
        m_header = Open(desc);
        ASSERT_NE(m_header, nullptr);
    }

    int m_a = 0, m_b = 0;
    VilkHeader* m_header = nullptr;
};

// What each matching query gives for one request on the file a1, b2, a3, a4.
struct MatchCase {
    const char* name;
    int type;  // 0 = any, 1 = type a, 2 = type b, 3 = a type no item has
    bool optional;
    // For an optional request this count includes the "Don't use" entry.
    int count;
    std::vector<UINT> numbers;
    std::string names;   // with line breaks
    std::string joined;  // without
    std::string first;
};

TEST_F(VqRqVilkItemMatching, CountsNumbersAndNames) {
    // As an example, "optional type a" counts 4 (Don't use plus a1, a3 and a4), lists kDontUse
    // first, and its joined form keeps the line break after "Don't use" but puts none between the
    // item names.
    const MatchCase cases[] = {
        {"no constraint matches every item",
         0,
         false,
         4,
         {1, 2, 3, 4},
         "a1\r\nb2\r\na3\r\na4\r\n",
         "a1b2a3a4",
         "a1"},
        {"type a", 1, false, 3, {1, 3, 4}, "a1\r\na3\r\na4\r\n", "a1a3a4", "a1"},
        {"type b", 2, false, 1, {2}, "b2\r\n", "b2", "b2"},
        {"no match", 3, false, 0, {}, "", "", ""},
        {"optional type a",
         1,
         true,
         4,
         {kDontUse, 1, 3, 4},
         "Don't use\r\na1\r\na3\r\na4\r\n",
         "Don't use\r\na1a3a4",
         "Don't use\r\n"},
        {"optional no match",
         3,
         true,
         1,
         {kDontUse},
         "Don't use\r\n",
         "Don't use\r\n",
         "Don't use\r\n"},
    };
    // Indexed by MatchCase::type. Entry 0 is never used, because type 0 skips SetRimoType.
    const int types[] = {0, m_a, m_b, -987654};
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        CVqRqVilkItem request;
        // Leaving the type unset is what makes case 0 match every item.
        if (c.type) request.SetRimoType(types[c.type], 0);
        request.SetItemRequestOptional(c.optional);
        EXPECT_EQ(request.GetNoOfValidItemInVilk(m_header), c.count);
        CUIntArray numbers;
        numbers.Add(555);  // emptied first
        // The expected lists show that the array is replaced, not appended to: the 555 never
        // survives.
        request.GetVilkItemsNumbers(m_header, &numbers);
        EXPECT_EQ(ToVector(numbers), c.numbers);
        // A second argument of 1 ends every name with a line break; 0 joins the names directly.
        EXPECT_EQ(request.GetNamesOfValidItems(m_header, 1).str(), c.names);
        EXPECT_EQ(request.GetNamesOfValidItems(m_header, 0).str(), c.joined);
        EXPECT_EQ(request.GetNameOfFirstValidItem(m_header).str(), c.first);
        // Asking again gives the same answer.
        EXPECT_EQ(request.GetNoOfValidItemInVilk(m_header), c.count);
    }
}

// Positions count from 1 along the number list. Without "Don't use" the list is 1, 3, 4, so item 3
// sits at 2. With it the list is kDontUse, 1, 3, 4, so item 1 sits at 2 and item 4 at 4. Items
// that do not match, or that are not in the file, give -1.
TEST_F(VqRqVilkItemMatching, PositionsFollowTheNumberList) {
    struct Case {
        bool optional;
        int itemNo;
        int position;
    };
    const Case cases[] = {
        {false, 1, 1},  {false, 3, 2},  {false, 4, 3},   {false, 2, -1},
        {false, 0, -1}, {false, 5, -1}, {false, -1, -1}, {true, 1, 2},
        {true, 4, 4},   {true, 2, -1},  {true, -1, -1},  // the "Don't use" number as an int names
                                                         // no item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "optional " << c.optional << " item " << c.itemNo);
        CVqRqVilkItem request;
        request.SetRimoType(m_a, 0);
        request.SetItemRequestOptional(c.optional);
        EXPECT_EQ(request.GetIndexOfValidItems(m_header, c.itemNo), c.position);
    }
}

// n counts only matching items, from 1, and skips the "Don't use" entry even for an optional
// request. An n of 0, a negative n, or an n past the last match gives an empty name and sets the
// item number to 0.
TEST_F(VqRqVilkItemMatching, NthValidItemIgnoresDontUse) {
    struct Case {
        int n;
        std::string name;
        int itemNo;
    };
    const Case cases[] = {{1, "a1", 1}, {2, "a3", 3}, {3, "a4", 4},
                          {4, "", 0},   {0, "", 0},   {-2, "", 0}};
    for (bool optional : {false, true}) {
        CVqRqVilkItem request;
        request.SetRimoType(m_a, 0);
        request.SetItemRequestOptional(optional);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "optional " << optional << " n " << c.n);
            // The 99 shows that the call writes the item number even when it finds nothing.
            int itemNo = 99;
            EXPECT_EQ(request.GetNameOfValidItem(m_header, c.n, itemNo).str(), c.name);
            EXPECT_EQ(itemNo, c.itemNo);
        }
    }
}

// Without a file there are no candidates, and an optional request adds no "Don't use" entry
// either.
TEST_F(VqRqVilkItemMatching, WithoutAFile) {
    CVqRqVilkItem request;
    EXPECT_EQ(request.GetNoOfValidItemInVilk(nullptr), 0);
    request.SetItemRequestOptional(1);
    EXPECT_EQ(request.GetNoOfValidItemInVilk(nullptr), 0);  // no file, no choices
    EXPECT_EQ(request.GetIndexOfValidItems(nullptr, 1), -1);
    int itemNo = 5;
    EXPECT_EQ(request.GetNameOfValidItem(nullptr, 1, itemNo), "");
    EXPECT_EQ(itemNo, 0);
    request.GetVilkItemsNumbers(m_header, nullptr);  // no array: nothing to fill, no crash
}

// The same request object answers for whichever file it is given each time; the result for one
// file does not carry over to the next.
TEST_F(VqRqVilkItemMatching, SameRequestOnAnotherFile) {
    CVqRqVilkItem request;
    request.SetRimoType(m_b, 0);
    VilkHeader* other = OpenItems({MakeItem("x", m_a, 0, EqAxis({2}, {1.0f})),
                                   MakeItem("y", m_b, 0, EqAxis({2}, {1.0f})),
                                   MakeItem("z", m_b, 0, EqAxis({2}, {1.0f}))});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(request.GetNoOfValidItemInVilk(other), 2);
    EXPECT_EQ(request.GetNoOfValidItemInVilk(m_header), 1);
    // Only y and z have type b, and they are joined without line breaks.
    EXPECT_EQ(request.GetNamesOfValidItems(other, 0), "yz");
}

// --- Item checks ---------------------------------------------------------------------------------

using Configure = std::function<void(CVqRqVilkItem&)>;

class VqRqVilkItemValidation : public vqtest::CoreFileTest {
protected:
    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        m_a = TypeKey(0);
        m_b = TypeKey(1);
        m_c = TypeKey(2);
    }

    // A 2-D equidistant item of type a in seconds: 10 x 5 points, intervals 100 and 50, values
    // from 0 to 10.
    vilk::ItemDesc Standard() const {
        // 10 x 5 gives 50 values, and the value range 0 to 10 is what the minimum and maximum
        // cases measure against.
        return MakeItem("standard", m_a, RIMO_UNIT_SECOND, EqAxis({10, 5}, {100.0f, 50.0f}), 0.0,
                        10.0);
    }

    struct ItemCase {
        const char* name;
        Configure setup;
        vilk::ItemDesc item;
        // 1 for a valid item, 0 for an invalid one; each message carries its own verdict in the
        // same way.
        int verdict;
        std::vector<Msg> messages;
    };

    // Checks one case with a buffer (verdict and messages) and without (same verdict).
    void Check(const ItemCase& c) {
        // Names the case in any failure, since all cases share one loop.
        SCOPED_TRACE(c.name);
        // OneItem returns nullptr when the item cannot be built; the assertion stops this case
        // before the request is used.
        absItemS* item = OneItem(c.item);
        ASSERT_NE(item, nullptr);
        CVqRqVilkItem request;
        c.setup(request);
        CValidationMessageBuffer buffer;
        // A fresh request and buffer per case keep messages from one case out of the next.
        EXPECT_EQ(request.IsVilkItemValid(item, &buffer), c.verdict);
        EXPECT_EQ(vqtest::Messages(buffer), c.messages);
        // Compares the raw count too, so that extra entries in the buffer cannot be hidden by how
        // Messages reads it.
        EXPECT_EQ(buffer.GetCount(), static_cast<int>(c.messages.size()));
        // Asking again without a buffer must give the same verdict, so collecting messages does
        // not change the outcome.
        EXPECT_EQ(request.IsVilkItemValid(item, nullptr), c.verdict);
    }

    int m_a = 0, m_b = 0, m_c = 0;
};

// Added as the last message by every item check that has no type constraint, with a verdict of 1.
const Msg kAnyType{1, "Any item type accepted"};

// The requested minimum passes when the item's minimum is at or below it, and the requested
// maximum when the item's maximum is at or above it. For the item's 0 to 10: a minimum of 0 holds
// and -0.5 fails; a maximum of 10 holds and 10.5 fails. A NaN minimum never holds.
TEST_F(VqRqVilkItemValidation, ValueRangeAtItsBounds) {
    vilk::ItemDesc noStats = Standard();
    // All 50 points are NaN, so the item has no value statistics to compare against.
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
             // These bounds would hold for the 0 to 10 item; they fail here only because the item
             // has no statistics.
             r.SetMinimum(100.0);
             r.SetMaximum(-100.0);
         },
         noStats,
         0,
         {{0, "Minimum data value less than or equal 100.000000"},
          {0, "Maximum data value greater than or equal -100.000000"},
          kAnyType}},
    };
    // Every case here has no type constraint, so each message list ends with kAnyType.
    for (const ItemCase& c : cases) Check(c);
}

TEST_F(VqRqVilkItemValidation, DimensionsAndAxesAtTheirBounds) {
    auto item1d = MakeItem("line", m_a, 0, EqAxis({10}, {100.0f}));
    // Builds a type-0 item whose X interval is fileX; the Y axis stays at 5 points with an
    // interval of 50.
    auto interval = [](float fileX) {
        return MakeItem("x", 0, 0, EqAxis({10, 5}, {fileX, 50.0f}));
    };
    // The interval cases show a tolerance somewhere between 0.05 and 0.2; do not read an exact
    // bound from them. Axis checks run only on axes 1 up to the requested number of dimensions,
    // and only when a number of dimensions is set. An exact point count is checked by equality and
    // a least count by at least.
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
             // Even a file interval equal to the requested one fails when it is negative.
             r.SetDimensions(2);
             r.SetInterval(1, -100.0f);
         },
         interval(-100.0f),
         0,
         {{1, "Number of dimensions=2"}, {0, "X-Axis interval equal to -100.000000"}, kAnyType}},
        {"points exact and least",
         [](CVqRqVilkItem& r) {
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
             r.SetDimensions(2);
             r.SetInterval(3, 1.0f);
             r.SetNoPoints(4, 1);
         },
         Standard(),
         1,
         {{1, "Number of dimensions=2"}, kAnyType}},
        {"axis constraints without dimensions are not tested",
         [](CVqRqVilkItem& r) {
             r.SetInterval(1, 1.0f);
             r.SetNoPoints(1, 1);
             r.SetMinNoPoints(2, 99);
         },
         Standard(),
         1,
         {kAnyType}},
        {"Y points on a 1-D item fail without an axis message",
         [](CVqRqVilkItem& r) {
             // The 1-D item fails the dimension check, and no Y-axis message follows, although Y
             // points were asked for.
             r.SetDimensions(2);
             r.SetNoPoints(2, 5);
         },
         item1d,
         0,
         {{0, "Number of dimensions=2"}, kAnyType}},
        {"axis numbers outside 1 to 4 are ignored",
         [](CVqRqVilkItem& r) {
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

// Axes 1 to 4 are named X, Y, Z and F. Interval messages come in axis order, not in the order they
// were set. The Z axis has 4 points, short of the least 5 asked, so only that check fails.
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

// On a curvilinear grid each measurable constraint (the X interval and the Y points) fails with
// the same message. An item without a spatial axis fails the dimension check and gets no axis
// messages at all.
TEST_F(VqRqVilkItemValidation, AxisKindsThatCannotBeMeasured) {
    const vilk::AxisDesc curve = vqtest::GridAxis(12, {2, 2});
    const vilk::AxisDesc none;  // kind 1
    auto constraints = [](CVqRqVilkItem& r) {
        r.SetDimensions(2);
        r.SetInterval(1, 1.0f);
        r.SetNoPoints(2, 2);
        // With the dimensions set to 2, axis 3 is never tested, so no third message appears.
        r.SetMinNoPoints(3, 1);  // beyond the requested dimensions: not tested
    };
    const Msg expected{0, "Equidistant spatial axis expected"};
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
    // Minutes and seconds are equivalent units; without this check, the "equivalent unit is not
    // enough" case would show nothing.
    ASSERT_NE(rimoUnitsEqv(RIMO_UNIT_SECOND, RIMO_UNIT_MINUTE), 0);
    const std::string a = "Item type=" + TypeName(m_a);
    const std::string aSecond = a + ", Item unit=" + UnitName(RIMO_UNIT_SECOND);
    auto inMinutes = MakeItem("min", m_a, RIMO_UNIT_MINUTE, EqAxis({2}, {1.0f}));
    const int ka = m_a, kb = m_b, kc = m_c;
    auto multi = [](std::vector<int> keys) {
        return [keys](CVqRqVilkItem& r) {
            CUIntArray list;
            for (int k : keys) list.Add(static_cast<UINT>(k));
            r.SetMultiRimoType(list);
        };
    };
    // A unit of 0 accepts any unit; a set unit must be the same unit, not an equivalent one. A
    // list of types is joined with " or " in list order, and an empty list fails with an empty
    // text. Once a type is set, kAnyType no longer appears, including for an empty list.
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
             // The list is set first and then the single type; the single type alone decides and
             // is the only one named.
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
             // Being optional adds an informative message with a verdict of 1 before the type
             // message, but does not turn a failing type into a valid item.
             r.SetItemRequestOptional(1);
             r.SetRimoType(kb, 0);
         },
         Standard(),
         0,
         {{1, "Item request is optional"}, {0, "Item type=" + TypeName(kb)}}},
    };
    for (const ItemCase& c : cases) Check(c);
}

// The setters are called in roughly reverse order, yet the messages keep a fixed order: minimum,
// maximum, dimensions, intervals, exact points, least points, optional, type. A failure does not
// stop the checks that follow it. For the item, the Y interval of 50 is not 10, and its 10 X
// points are neither 9 nor at least 11.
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

// A null item is rejected before any check runs, so nothing is written to the buffer.
TEST_F(VqRqVilkItemValidation, NullItemIsNeverValid) {
    CVqRqVilkItem request;
    CValidationMessageBuffer buffer;
    EXPECT_EQ(request.IsVilkItemValid(nullptr, &buffer), 0);
    EXPECT_EQ(buffer.GetCount(), 0);
}

// --- Whole file ----------------------------------------------------------------------------------

class VqRqVilkFileValidation : public VqRqVilkItemValidation {
protected:
    // A file of one standard item with a geographic reference.
    VilkHeader* GeoFile(bool present = true) {
        // present decides whether the file carries the reference; the values match those the equal
        // geo case asks for.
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

    struct FileCase {
        const char* name;
        Configure setup;
        // Otherwise the number of entries, each set to 1, in the selection passed to
        // IsVilkFileValid.
        int selected;  // -1 = no selection array
        int verdict;
        std::vector<std::string> lines;
    };

    void Check(VilkHeader* header, const FileCase& c) {
        SCOPED_TRACE(c.name);
        CVqRqVilkItem request;
        c.setup(request);
        CUIntArray selection;
        for (int i = 0; i < c.selected; ++i) selection.Add(1);
        CUIntArray* selected = c.selected < 0 ? nullptr : &selection;
        CValidationMessageBuffer buffer;
        EXPECT_EQ(request.IsVilkFileValid(header, &buffer, selected), c.verdict);
        // The -5 shows that OnlyLines writes a verdict, and that this verdict must equal the one
        // the call returned.
        int verdict = -5;
        EXPECT_EQ(vqtest::OnlyLines(buffer, &verdict), c.lines);
        EXPECT_EQ(verdict, c.verdict);
        // Repeating the call without a buffer must give the same verdict.
        EXPECT_EQ(request.IsVilkFileValid(header, nullptr, selected), c.verdict);
    }
};

// The file description has its own fixed order: minimum, maximum, dimensions, intervals, exact
// points, least points, geographic reference, type, optional, number of items. It writes " = "
// where item messages write "=". The verdict is 1 even with an X interval no item meets; the cases
// below show that a request for any number of items is judged by the size of the selection.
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
                       // Axis 3 lies beyond the two dimensions asked, so it is left out of the
                       // description.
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
    // Accepted types are described one line each here, unlike the " or " joined item message. With
    // any number asked, no selection array fails, two of three fails, and three of three passes
    // even without a matching item. Six dimensions fail on the 2-D item, yet the F-axis point
    // count is still described.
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

TEST_F(VqRqVilkFileValidation, GeographicReferenceComparedExactly) {
    VilkHeader* header = GeoFile();
    ASSERT_NE(header, nullptr);
    // These are the file's own values and are expected unchanged in every case, whatever the
    // request asks, so the description shows the reference read from the file.
    const std::vector<std::string> fileLines = {"Orientation = 12.000000", "Latitude = 53.250000",
                                                "Longitude = 9.500000", "Projection = UTM32",
                                                "Any item type accepted"};
    struct GeoCase {
        const char* name;
        const char* projection;
        double longitude, latitude, orientation;
        int verdict;
    };
    // Every field must match exactly: a projection that differs only in letter case fails, and so
    // does a longitude off by 1e-7.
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
    // The reference matches but the type does not, and the verdict stays 0.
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

TEST_F(VqRqVilkFileValidation, UnreadableGeographicReferenceFails) {
    VilkHeader* header = GeoFile(false);
    ASSERT_NE(header, nullptr);
    // A non-zero result here means the reference cannot be read from this file, which is the
    // precondition of the cases below.
    ASSERT_NE(vilkGetGeoInfoUTMProj(header, nullptr, nullptr, nullptr, nullptr), 0);
    // Asking for any reference fails on such a file, and no reference lines appear; not asking
    // passes.
    Check(header, {"file without reference",
                   [](CVqRqVilkItem& r) { r.SetGeoInfo("", 0.0, 0.0, 0.0); },
                   -1,
                   0,
                   {"Any item type accepted"}});
    Check(header, {"no reference asked", [](CVqRqVilkItem&) {}, -1, 1, {"Any item type accepted"}});
}

// Without a file, a mandatory request fails and an optional one passes. The constraint lines are
// still written either way.
TEST_F(VqRqVilkFileValidation, WithoutAFile) {
    Check(nullptr, {"mandatory", [](CVqRqVilkItem&) {}, -1, 0, {"Any item type accepted"}});
    Check(nullptr, {"optional",
                    [](CVqRqVilkItem& r) { r.SetItemRequestOptional(1); },
                    -1,
                    1,
                    {"Any item type accepted", "Item request is optional"}});
}

}  // namespace
