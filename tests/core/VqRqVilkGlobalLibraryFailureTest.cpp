// The global request when the data-file library fails a call: the item facts and the
// equidistant grid of a 2-D item are read through wrappers (linked with --wrap) that fail on
// demand, so that the checks meet the failures a damaged file would give.
#include "core/VqRqVilkGlobal.h"
#include "tests/core/VqRqVilkItemTestSupport.h"

namespace {

// Number of the call (counted from 1) that fails, 0 = none; and the calls made so far.
struct FailingCall {
    int failAt = 0;
    int calls = 0;
    bool Fails() { return ++calls == failAt; }
};

FailingCall g_itemInfo;
FailingCall g_eqD2;

}  // namespace

extern "C" {
int __real_vilkGetItemInfo(absItemS* item, int* itemType, const char** itemTypeText,
                           const char** name, int* unit, const char** unitText, int* dataType);
int __real_vilkGetItemAxisEqD2(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                               float* dx, int* ny, float* y0, float* dy);

int __wrap_vilkGetItemInfo(absItemS* item, int* itemType, const char** itemTypeText,
                           const char** name, int* unit, const char** unitText, int* dataType) {
    if (g_itemInfo.Fails()) return 1;
    return __real_vilkGetItemInfo(item, itemType, itemTypeText, name, unit, unitText, dataType);
}

int __wrap_vilkGetItemAxisEqD2(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                               float* dx, int* ny, float* y0, float* dy) {
    if (g_eqD2.Fails()) return 1;
    return __real_vilkGetItemAxisEqD2(item, unit, unitText, nx, x0, dx, ny, y0, dy);
}
}

namespace {

using vqtest::EqAxis;
using vqtest::MakeItem;
using vqtest::Messages;
using vqtest::Msg;

class GlobalLibraryFailureTest : public vqtest::VilkFileTest {
protected:
    void SetUp() override {
        vqtest::VilkFileTest::SetUp();
        g_itemInfo = FailingCall();
        g_eqD2 = FailingCall();
        vilk::FileDesc desc;
        desc.title = "failing";
        for (int i = 0; i < 2; ++i)
            desc.items.push_back(MakeItem("d" + std::to_string(i), vqtest::TypeKey(0), 1000,
                                          EqAxis({4, 5}, {1.0f, 2.0f})));
        desc.staticItems.push_back(
            MakeItem("s", vqtest::TypeKey(0), 1000, EqAxis({4, 5}, {1.0f, 2.0f})));
        m_header = Open(desc);
        m_file = m_open.back().second;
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

    VilkHeader* m_header = nullptr;
    pexaFile* m_file = nullptr;
};

// The float check reads dynamic items 1 and 2, then the static item: a failure at any of them
// fails the check, and the checks after it still run.
TEST_F(GlobalLibraryFailureTest, FloatCheckFailsWithTheLibrary) {
    CVqRqVilkGlobal global;
    global.Set_PexaFloat();
    global.Set_NoItems(2);
    const char* kFloat = "All items must be of floating point type";
    const char* kCount = "Total number of items in file = 2";
    EXPECT_EQ((std::vector<Msg>{{1, kFloat}, {1, kCount}}), Run(global, &g_itemInfo, 0, 1));
    for (int failAt : {1, 2, 3}) {
        EXPECT_EQ((std::vector<Msg>{{0, kFloat}, {1, kCount}}),
                  Run(global, &g_itemInfo, failAt, 0));
        EXPECT_EQ(failAt, g_itemInfo.calls) << "a failing item ends the pass";
    }
    // With static items skipped, the third call is never made.
    global.Set_SkipStaticItemCheck();
    EXPECT_EQ((std::vector<Msg>{{1, kFloat}, {1, kCount}}), Run(global, &g_itemInfo, 3, 1));
}

// An item type that cannot be read does not match the requested one.
TEST_F(GlobalLibraryFailureTest, ItemTypeListFailsWithTheLibrary) {
    CVqRqVilkGlobal global;
    CUIntArray types;
    types.Add(static_cast<UINT>(vqtest::TypeKey(0)));
    types.Add(static_cast<UINT>(vqtest::TypeKey(0)));
    global.Set_ItemTypeForAllItems(&types);
    Run(global, &g_itemInfo, 0, 1);
    Run(global, &g_itemInfo, 1, 0);
}

// A grid that cannot be read fails the item in every per-axis check, on every requested axis,
// and fails the same-grid check at its reference or at any other item.
TEST_F(GlobalLibraryFailureTest, GridChecksFailWithTheLibrary) {
    struct Case {
        void (*request)(CVqRqVilkGlobal&);
        int calls;  // the grid reads one validation makes
    };
    const Case cases[] = {
        {[](CVqRqVilkGlobal& g) { g.Set_NoPoints(1, 4); }, 3},
        {[](CVqRqVilkGlobal& g) { g.Set_MinNoPoints(2, 5); }, 3},
        {[](CVqRqVilkGlobal& g) { g.Set_NoPointsDynamic(1, 4); }, 2},
        {[](CVqRqVilkGlobal& g) { g.Set_Interval(2, 2.0f); }, 3},
        {[](CVqRqVilkGlobal& g) { g.Set_DynamicInterval(1, 1.0f); }, 2},
        {[](CVqRqVilkGlobal& g) { g.Set_SameDimesionsAndSize(); }, 4},
        {[](CVqRqVilkGlobal& g) { g.Set_SameDimesionsAndSizeAndEquidistant(); }, 4},
    };
    for (const Case& c : cases) {
        CVqRqVilkGlobal global;
        c.request(global);
        Run(global, &g_eqD2, 0, 1);
        EXPECT_EQ(c.calls, g_eqD2.calls);
        for (int failAt = 1; failAt <= c.calls; ++failAt) {
            const std::vector<Msg> messages = Run(global, &g_eqD2, failAt, 0);
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(0, messages.back().verdict) << failAt;
        }
    }
}

}  // namespace
