// The item and global requests when the data-file library fails a call: the item facts, the
// equidistant grid of a 2-D item and the walk over the static items fail on demand
// (FailingLibrary.h), so that the checks meet the failures a damaged file would give.
#include <algorithm>

#include "core/VqRqVilkGlobal.h"
#include "core/VqRqVilkItem.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/FailingLibrary.h"

namespace {

using vqtest::EqAxis;
using vqtest::FailingCall;
using vqtest::g_eqD2;
using vqtest::g_findStatic;
using vqtest::g_itemInfo;
using vqtest::g_staticRead;
using vqtest::MakeItem;
using vqtest::Messages;
using vqtest::Msg;

class LibraryFailureTest : public vqtest::CoreFileTest {
protected:
    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        vqtest::ResetFailingCalls();
        vilk::FileDesc desc;
        desc.title = "failing";
        for (int i = 0; i < 2; ++i)
            desc.items.push_back(MakeItem("d" + std::to_string(i), vqtest::TypeKey(0), 1000,
                                          EqAxis({4, 5}, {1.0f, 2.0f})));
        for (int i = 0; i < m_staticItems; ++i)
            desc.staticItems.push_back(MakeItem("s" + std::to_string(i), vqtest::TypeKey(0), 1000,
                                                EqAxis({4, 5}, {1.0f, 2.0f})));
        m_header = Open(desc);
        m_file = LastFile();
    }

    // Validates with the given call failing; the messages, and the verdict checked.
    std::vector<Msg> Run(CVqRqVilkGlobal& global, FailingCall* call, int failAt, int expected) {
        call->calls = 0;
        call->failAt = failAt;
        CValidationMessageBuffer buffer;
        EXPECT_EQ(expected, global.IsVilkFileValid(m_file, m_header, &buffer)) << failAt;
        call->failAt = 0;
        return Messages(buffer);
    }

    int m_staticItems = 1;
    VilkHeader* m_header = nullptr;
    pexaFile* m_file = nullptr;
};

// The float check reads dynamic items 1 and 2, then the static item: a failure at any of them
// fails the check, and the checks after it still run.
TEST_F(LibraryFailureTest, FloatCheckFailsWithTheLibrary) {
    CVqRqVilkGlobal global;
    global.Set_PexaFloat();
    global.Set_NoItems(2);
    const char* kFloat = "All items must be of floating point type";
    const char* kCount = "Total number of items in file = 2";
    EXPECT_EQ((std::vector<Msg>{{1, kFloat}, {1, kCount}}), Run(global, &g_itemInfo, 0, 1));
    for (int failAt : {1, 2, 3})
        EXPECT_EQ((std::vector<Msg>{{0, kFloat}, {1, kCount}}),
                  Run(global, &g_itemInfo, failAt, 0));
    // With static items skipped, the third call is never made.
    global.Set_SkipStaticItemCheck();
    EXPECT_EQ((std::vector<Msg>{{1, kFloat}, {1, kCount}}), Run(global, &g_itemInfo, 3, 1));
}

// An item type that cannot be read does not match the requested one, also where the item
// before it has the requested type.
TEST_F(LibraryFailureTest, ItemTypeListFailsWithTheLibrary) {
    CVqRqVilkGlobal global;
    CUIntArray types;
    types.Add(static_cast<UINT>(vqtest::TypeKey(0)));
    types.Add(static_cast<UINT>(vqtest::TypeKey(0)));
    global.Set_ItemTypeForAllItems(&types);
    Run(global, &g_itemInfo, 0, 1);
    for (int failAt : {1, 2}) Run(global, &g_itemInfo, failAt, 0);
}

// A grid that cannot be read fails the item in every per-axis check, on every requested axis,
// and fails the same-grid check at its reference or at any other item.
TEST_F(LibraryFailureTest, GridChecksFailWithTheLibrary) {
    struct Case {
        void (*request)(CVqRqVilkGlobal&);
        int items;  // the items whose grid the check looks at
    };
    const Case cases[] = {
        {[](CVqRqVilkGlobal& g) { g.Set_NoPoints(1, 4); }, 3},
        {[](CVqRqVilkGlobal& g) { g.Set_MinNoPoints(2, 5); }, 3},
        {[](CVqRqVilkGlobal& g) { g.Set_NoPointsDynamic(1, 4); }, 2},
        {[](CVqRqVilkGlobal& g) { g.Set_Interval(2, 2.0f); }, 3},
        {[](CVqRqVilkGlobal& g) { g.Set_DynamicInterval(1, 1.0f); }, 2},
        {[](CVqRqVilkGlobal& g) { g.Set_SameDimesionsAndSize(); }, 3},
        {[](CVqRqVilkGlobal& g) { g.Set_SameDimesionsAndSizeAndEquidistant(); }, 3},
    };
    for (const Case& c : cases) {
        CVqRqVilkGlobal global;
        c.request(global);
        Run(global, &g_eqD2, 0, 1);
        const int reads = g_eqD2.calls;
        EXPECT_GE(reads, c.items);
        for (int failAt = 1; failAt <= reads; ++failAt) {
            const std::vector<Msg> messages = Run(global, &g_eqD2, failAt, 0);
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(0, messages.back().verdict) << failAt;
        }
    }
}

// The variables that receive type and unit start at 0; an item whose description cannot be
// read must not pass a request for type 0, nor any type list, nor count as a valid item.
TEST_F(LibraryFailureTest, AnUnreadableItemMatchesNoItemTypeRequest) {
    const int type = vqtest::TypeKey(0);
    absItemS* item = vilkItemD(m_header, 1);
    CVqRqVilkItem single;
    single.SetRimoType(type, 0);
    CVqRqVilkItem zero;
    zero.SetRimoType(0, 0);
    CVqRqVilkItem list;
    CUIntArray types;
    types.Add(0);
    types.Add(static_cast<UINT>(type));
    list.SetMultiRimoType(types);
    for (CVqRqVilkItem* request : {&single, &list}) {
        EXPECT_EQ(1, request->IsVilkItemValid(item, nullptr));
        EXPECT_EQ(2, request->GetNoOfValidItemInVilk(m_header));
    }
    for (CVqRqVilkItem* request : {&single, &zero, &list}) {
        g_itemInfo = FailingCall();
        g_itemInfo.failAt = 1;
        CValidationMessageBuffer buffer;
        EXPECT_EQ(0, request->IsVilkItemValid(item, &buffer));
        const std::vector<Msg> messages = Messages(buffer);
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ(0, messages[0].verdict);
        g_itemInfo = FailingCall();
        g_itemInfo.failAt = 1;
        EXPECT_EQ(request == &zero ? 0 : 1, request->GetNoOfValidItemInVilk(m_header))
            << "only the readable item counts";
    }
}

// The same file with two static items, for failures at every position of the static walk.
class StaticWalkFailureTest : public LibraryFailureTest {
protected:
    StaticWalkFailureTest() { m_staticItems = 2; }
};

// Every check that looks at static items reads them all on the intact file. A read error at any
// position of the walk (first item, second item, or where the end should be reported), or a
// static block that cannot be found, is no end of the list: the check fails, with the message
// it writes on the intact file and verdict 0. With static items skipped nothing is read.
TEST_F(StaticWalkFailureTest, EveryCheckThatWalksStaticItemsFailsWhenTheWalkFails) {
    struct Case {
        const char* what;
        void (*request)(CVqRqVilkGlobal&);
    };
    const Case cases[] = {
        {"float", [](CVqRqVilkGlobal& g) { g.Set_PexaFloat(); }},
        {"dimensions", [](CVqRqVilkGlobal& g) { g.Set_Dimensions(2); }},
        {"same size", [](CVqRqVilkGlobal& g) { g.Set_SameDimesionsAndSize(); }},
        {"same size equidistant",
         [](CVqRqVilkGlobal& g) { g.Set_SameDimesionsAndSizeAndEquidistant(); }},
        {"points", [](CVqRqVilkGlobal& g) { g.Set_NoPoints(1, 4); }},
        {"minimum points", [](CVqRqVilkGlobal& g) { g.Set_MinNoPoints(2, 5); }},
        {"interval", [](CVqRqVilkGlobal& g) { g.Set_Interval(2, 2.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVqRqVilkGlobal global;
        c.request(global);
        const std::vector<Msg> intact = Run(global, &g_staticRead, 0, 1);
        const int reads = g_staticRead.calls;
        EXPECT_GE(reads, 3) << "two items and the end of the list";
        for (int failAt = 1; failAt <= reads; ++failAt) {
            const std::vector<Msg> damaged = Run(global, &g_staticRead, failAt, 0);
            ASSERT_FALSE(damaged.empty());
            EXPECT_EQ(0, damaged.back().verdict) << failAt;
            for (const Msg& m : damaged)
                EXPECT_NE(std::find_if(intact.begin(), intact.end(),
                                       [&](const Msg& i) { return i.text == m.text; }),
                          intact.end())
                    << m;
        }
        Run(global, &g_findStatic, 1, 0);

        global.Set_SkipStaticItemCheck();
        Run(global, &g_staticRead, 1, 1);
        EXPECT_EQ(0, g_staticRead.calls);
    }
}

}  // namespace
