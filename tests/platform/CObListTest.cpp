// CObList: positions walk the list in insertion order, entries come off the head, and misuse
// raises CInvalidArgException instead of touching freed memory. The list never owns its objects.
#include <gtest/gtest.h>

#include <vector>

#include "platform/CObList.h"
#include "platform/Exceptions.h"

namespace {

class CNumber : public CObject {
public:
    explicit CNumber(int value) : m_value(value) {}
    int m_value;
};

std::vector<int> Values(const CObList& list) {
    std::vector<int> values;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        values.push_back(static_cast<const CNumber*>(list.GetNext(pos))->m_value);
    return values;
}

TEST(CObList, KeepsOrderAndComesOffTheHead) {
    std::vector<CNumber> numbers{CNumber(0), CNumber(1), CNumber(2)};
    CObList list;
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    for (CNumber& n : numbers) list.AddTail(&n);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.GetHead(), &numbers[0]);
    EXPECT_EQ(list.RemoveHead(), &numbers[0]);
    EXPECT_EQ(list.RemoveHead(), &numbers[1]);
    list.AddTail(&numbers[0]);  // the tail is right after removals from the head
    EXPECT_EQ(Values(list), (std::vector<int>{2, 0}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(&numbers[1]);  // a list emptied by removals takes entries again
    EXPECT_EQ(Values(list), (std::vector<int>{1}));
}

TEST(CObList, MisuseThrows) {
    CObList list;
    EXPECT_THROW(list.GetHead(), CInvalidArgException);
    EXPECT_THROW(list.RemoveHead(), CInvalidArgException);
    POSITION none = nullptr;
    EXPECT_THROW(list.GetNext(none), CInvalidArgException);
    CNumber one(1);
    list.AddTail(&one);
    list.RemoveHead();
    EXPECT_THROW(list.RemoveHead(), CInvalidArgException);
    EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
