// Tests of CVqRqVilkItem's names (and the windows' label of a request) and the matching of a
// file's items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RequestLabel.h"
#include "core/VqRqVilkItem.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using vqtest::EqAxis;
using vqtest::MakeItem;
using vqtest::TypeKey;
using vqtest::TypeName;

constexpr UINT kDontUse = 0xFFFFFFFFu;

std::vector<UINT> ToVector(const CUIntArray& a) {
    return std::vector<UINT>(a.GetData(), a.GetData() + a.GetSize());
}

// --- Names of a request ----------------------------------------------------------------------

// What the host's interface (GetSelectionDescr) and the windows (VqRequestLabel) call a request
// that is described, of one type, of an unknown type, of a list of types, of an empty list, and
// one with nothing set.
class VqRqVilkItemDescr : public vqtest::CoreFileTest {
protected:
    static constexpr const char* kDescribed = "Water level for the boundary";

    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        m_a = vqtest::GermanNamedTypeKey();
        m_b = TypeKey(m_a == TypeKey(0) ? 1 : 0);
        CUIntArray types;
        types.Add(static_cast<UINT>(m_a));
        types.Add(static_cast<UINT>(m_b));
        m_described.SetSelectionDescr(kDescribed);
        m_described.SetRimoType(m_a, 0);
        m_described.SetMultiRimoType(types);
        m_typed.SetRimoType(m_a, 0);
        m_unknown.SetRimoType(-987654, 0);
        m_accepted.SetMultiRimoType(types);
        m_emptyList.SetMultiRimoType(CUIntArray());
    }
    void ExpectNames(const std::vector<std::string>& descriptions,
                     const std::vector<std::string>& labels) {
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
        const std::string unknown = "This rimo type is unknown in this version ";
        ExpectNames(
            {kDescribed, TypeName(m_a), unknown, any, any, any},
            {kDescribed, TypeName(m_a), unknown, TypeName(m_a) + " or " + TypeName(m_b), any, any});
    }

    int m_a = 0, m_b = 0;
    CVqRqVilkItem m_described, m_typed, m_unknown, m_accepted, m_emptyList, m_any;
};

TEST_F(VqRqVilkItemDescr, English) {
    ASSERT_EQ(rimoGetItemTypeKey(-987654, nullptr), 0) << "key chosen as unknown is known";
    ExpectEnglishNames();
}

// The component's texts follow its language; the interface names a type by the unit library's
// key text, the windows by its German name.
TEST_F(VqRqVilkItemDescr, German) {
    const auto german = [](int key) {
        const char* text = nullptr;
        rimoGetItemTypeName(key, "de", &text);
        return std::string(text ? text : "");
    };
    ASSERT_NE(german(m_a), TypeName(m_a));
    vqtest::ComponentLanguage scope("de");
    const std::string any = "Beliebiger Elementtyp";
    const std::string unknown = "Dieser Rimo-Typ ist in dieser Version unbekannt ";
    ExpectNames({kDescribed, TypeName(m_a), unknown, any, any, any},
                {kDescribed, german(m_a), unknown, german(m_a) + " oder " + german(m_b), any, any});
}

TEST_F(VqRqVilkItemDescr, TextsComeFromTheComponentWhateverModuleIsCurrent) {
    static const VqStringEntry kHost[] = {
        {6628, "host text"}, {6767, "host dont"}, {6839, " host or "}};
    HINSTANCE host = AfxRegisterResourceModule("ItemTestHost", "en", kHost, std::size(kHost));
    CVqResourceSwitch hostCurrent(host);
    ExpectEnglishNames();
    m_any.SetItemRequestOptional(1);
    EXPECT_EQ(m_any.GetNameOfFirstValidItem(nullptr), "Don't use\r\n");
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

// --- Matching ------------------------------------------------------------------------------

class VqRqVilkItemMatching : public vqtest::CoreFileTest {
protected:
    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        if (HasFatalFailure()) return;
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
    int count;
    std::vector<UINT> numbers;
    std::string names;   // with line breaks
    std::string joined;  // without
    std::string first;
};

TEST_F(VqRqVilkItemMatching, CountsNumbersAndNames) {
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
    const int types[] = {0, m_a, m_b, -987654};
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        CVqRqVilkItem request;
        if (c.type) request.SetRimoType(types[c.type], 0);
        request.SetItemRequestOptional(c.optional);
        EXPECT_EQ(request.GetNoOfValidItemInVilk(m_header), c.count);
        CUIntArray numbers;
        numbers.Add(555);  // emptied first
        request.GetVilkItemsNumbers(m_header, &numbers);
        EXPECT_EQ(ToVector(numbers), c.numbers);
        EXPECT_EQ(request.GetNamesOfValidItems(m_header, 1).str(), c.names);
        EXPECT_EQ(request.GetNamesOfValidItems(m_header, 0).str(), c.joined);
        EXPECT_EQ(request.GetNameOfFirstValidItem(m_header).str(), c.first);
        // Asking again gives the same answer.
        EXPECT_EQ(request.GetNoOfValidItemInVilk(m_header), c.count);
    }
}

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
            int itemNo = 99;
            EXPECT_EQ(request.GetNameOfValidItem(m_header, c.n, itemNo).str(), c.name);
            EXPECT_EQ(itemNo, c.itemNo);
        }
    }
}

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

TEST_F(VqRqVilkItemMatching, SameRequestOnAnotherFile) {
    CVqRqVilkItem request;
    request.SetRimoType(m_b, 0);
    VilkHeader* other = OpenItems({MakeItem("x", m_a, 0, EqAxis({2}, {1.0f})),
                                   MakeItem("y", m_b, 0, EqAxis({2}, {1.0f})),
                                   MakeItem("z", m_b, 0, EqAxis({2}, {1.0f}))});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(request.GetNoOfValidItemInVilk(other), 2);
    EXPECT_EQ(request.GetNoOfValidItemInVilk(m_header), 1);
    EXPECT_EQ(request.GetNamesOfValidItems(other, 0), "yz");
}

}  // namespace
