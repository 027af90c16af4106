// The item request when the data-file library cannot read an item's description (a wrapper
// fails the call on demand, FailingLibrary.h): no type request holds for such an item.
#include "core/VqRqVilkItem.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/FailingLibrary.h"

namespace {

using vqtest::g_itemInfo;

class ItemLibraryFailureTest : public vqtest::CoreFileTest {
protected:
    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        vqtest::ResetFailingCalls();
    }
};

// The variables that receive type and unit start at 0; an item whose description cannot be
// read must not pass a request for type 0, nor any type list, nor count as a valid item.
TEST_F(ItemLibraryFailureTest, AnUnreadableItemMatchesNoTypeRequest) {
    const int type = vqtest::TypeKey(0);
    absItemS* item = OneItem(vqtest::MakeItem("a", type, 0, vqtest::EqAxis({2}, {1.0f})));
    VilkHeader* header = m_open.back().Header();
    ASSERT_NE(nullptr, item);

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
        EXPECT_EQ(1, request->GetNoOfValidItemInVilk(header));
    }
    for (CVqRqVilkItem* request : {&single, &zero, &list}) {
        g_itemInfo = vqtest::FailingCall();
        g_itemInfo.failAt = 1;
        CValidationMessageBuffer buffer;
        EXPECT_EQ(0, request->IsVilkItemValid(item, &buffer));
        const std::vector<vqtest::Msg> messages = vqtest::Messages(buffer);
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ(0, messages[0].verdict);
        g_itemInfo = vqtest::FailingCall();
        g_itemInfo.failAt = 1;
        EXPECT_EQ(0, request->GetNoOfValidItemInVilk(header));
    }
}

}  // namespace
