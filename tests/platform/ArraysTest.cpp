// The typed arrays: every index out of range raises CInvalidArgException, the valid calls keep
// order and contents.
#include <gtest/gtest.h>

#include "platform/Arrays.h"

namespace {

// Each TYPED_TEST runs once for every type listed in ArrayTypes.
template <typename Array>
class ArrayTest : public ::testing::Test {};

using ArrayTypes = ::testing::Types<CStringArray, CUIntArray, CDWordArray>;
TYPED_TEST_SUITE(ArrayTest, ArrayTypes);

// A value of the array's element type made from a small number.
template <typename Array>
auto Value(int n) {
    // if constexpr chooses the branch at compile time, so the CString branch is instantiated only
    // for CStringArray.
    if constexpr (std::is_same_v<Array, CStringArray>) {
        CString s;
        s.Format("v%d", n);
        return s;
    } else {
        // For the numeric arrays the element type is taken from GetAt's return type with reference
        // and const stripped, and n is converted to it.
        return static_cast<std::decay_t<decltype(Array().GetAt(0))>>(n);
    }
}

TYPED_TEST(ArrayTest, IndexOutOfRangeThrows) {
    TypeParam a;
    EXPECT_THROW(a.GetAt(0), CInvalidArgException);
    a.Add(Value<TypeParam>(1));
    a.Add(Value<TypeParam>(2));
    const TypeParam& constant = a;
    // -1, the size 2 and a far index are all out of range; the const operator[] is checked apart
    // from the mutable one.
    for (int bad : {-1, 2, 1000}) {
        EXPECT_THROW(a.GetAt(bad), CInvalidArgException) << bad;
        EXPECT_THROW(a.SetAt(bad, Value<TypeParam>(9)), CInvalidArgException) << bad;
        EXPECT_THROW(a[bad], CInvalidArgException) << bad;
        EXPECT_THROW(constant[bad], CInvalidArgException) << bad;
    }
    EXPECT_THROW(a.RemoveAt(-1), CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(2), CInvalidArgException);
    // Removing 2 entries from index 1 would run past the end of a 2-entry array.
    EXPECT_THROW(a.RemoveAt(1, 2), CInvalidArgException);
    EXPECT_THROW(a.SetSize(-1), CInvalidArgException);
    // A failed call leaves the array as it was.
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0], Value<TypeParam>(1));
    EXPECT_EQ(a[1], Value<TypeParam>(2));
}

TYPED_TEST(ArrayTest, EditingKeepsOrder) {
    TypeParam a;
    // Add returns the index of the new element, 0 to 4 in turn.
    for (int n : {0, 1, 2, 3, 4}) EXPECT_EQ(a.Add(Value<TypeParam>(n)), n);
    // Removing entries 0 and 1 leaves 2, 3, 4; removing index 2 next drops the 4, leaving 2 and 3.
    a.RemoveAt(0, 2);
    a.RemoveAt(2);
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0], Value<TypeParam>(2));
    a.SetAt(0, Value<TypeParam>(7));
    a[1] = Value<TypeParam>(8);
    EXPECT_EQ(a.GetAt(0), Value<TypeParam>(7));
    EXPECT_EQ(a.GetAt(1), Value<TypeParam>(8));

    TypeParam copy;
    copy.Add(Value<TypeParam>(99));
    copy.Copy(a);
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(copy[1], Value<TypeParam>(8));
    // Copying an array into itself must keep its size.
    copy.Copy(copy);
    EXPECT_EQ(copy.GetSize(), 2);

    a.SetSize(5);
    EXPECT_EQ(a.GetSize(), 5);
    // Growing fills the new slots with a default-constructed element: an empty string or zero.
    EXPECT_EQ(a[4], typename std::decay_t<decltype(a[4])>());
    a.SetSize(1);
    EXPECT_EQ(a[0], Value<TypeParam>(7));
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

}  // namespace
