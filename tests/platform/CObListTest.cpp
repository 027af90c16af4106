// CObList: positions walk the list in order, removal at any position keeps the rest linked,
// and misuse raises CInvalidArgException instead of touching freed memory.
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

class CObListTest : public ::testing::Test {
protected:
    CObListTest() {
        for (int i = 0; i < 5; ++i) numbers.emplace_back(i);
    }
    void Fill() {
        for (CNumber& n : numbers) list.AddTail(&n);
    }
    std::vector<CNumber> numbers;
    CObList list;
};

TEST_F(CObListTest, WalksForwardAndBackward) {
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    Fill();
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));
    std::vector<int> backward;
    for (POSITION pos = list.GetTailPosition(); pos;)
        backward.push_back(static_cast<CNumber*>(list.GetPrev(pos))->m_value);
    EXPECT_EQ(backward, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(list.GetHead(), &numbers[0]);
    EXPECT_EQ(list.GetTail(), &numbers[4]);
}

TEST_F(CObListTest, RemoveAtEveryKindOfPosition) {
    struct Case {
        int removed;
        std::vector<int> rest;
    } cases[] = {{0, {1, 2, 3, 4}}, {2, {0, 1, 3, 4}}, {4, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        list.RemoveAll();
        Fill();
        list.RemoveAt(list.FindIndex(c.removed));
        EXPECT_EQ(Values(list), c.rest) << c.removed;
        EXPECT_EQ(list.GetCount(), 4);
        EXPECT_EQ(static_cast<CNumber*>(list.GetHead())->m_value, c.rest.front());
        EXPECT_EQ(static_cast<CNumber*>(list.GetTail())->m_value, c.rest.back());
    }
    // Removing while walking: take the next position before removing the current one.
    list.RemoveAll();
    Fill();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION current = pos;
        if (static_cast<CNumber*>(list.GetNext(pos))->m_value % 2 == 0) list.RemoveAt(current);
    }
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
    list.RemoveAt(list.GetHeadPosition());
    list.RemoveAt(list.GetHeadPosition());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    list.AddTail(&numbers[2]);
    EXPECT_EQ(Values(list), (std::vector<int>{2}));
}

TEST_F(CObListTest, FindInsertAndHeadTail) {
    Fill();
    list.AddTail(&numbers[1]);  // 0 1 2 3 4 1
    POSITION first = list.Find(&numbers[1]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, list.FindIndex(1));
    EXPECT_EQ(list.Find(&numbers[1], first), list.FindIndex(5));
    EXPECT_EQ(list.Find(&numbers[1], list.FindIndex(5)), nullptr);
    CNumber other(9);
    EXPECT_EQ(list.Find(&other), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(6), nullptr);

    list.InsertBefore(list.GetHeadPosition(), &other);
    list.InsertAfter(list.GetTailPosition(), &other);
    list.InsertAfter(list.FindIndex(2), &other);
    EXPECT_EQ(Values(list), (std::vector<int>{9, 0, 1, 9, 2, 3, 4, 1, 9}));
    list.SetAt(list.FindIndex(0), &numbers[4]);
    EXPECT_EQ(list.RemoveHead(), &numbers[4]);
    EXPECT_EQ(list.RemoveTail(), &other);
    POSITION added = list.AddHead(&numbers[3]);
    EXPECT_EQ(added, list.GetHeadPosition());
    EXPECT_EQ(Values(list), (std::vector<int>{3, 0, 1, 9, 2, 3, 4, 1}));
}

TEST_F(CObListTest, MisuseThrows) {
    POSITION none = nullptr;
    EXPECT_THROW(list.GetHead(), CInvalidArgException);
    EXPECT_THROW(list.GetTail(), CInvalidArgException);
    EXPECT_THROW(list.RemoveHead(), CInvalidArgException);
    EXPECT_THROW(list.RemoveTail(), CInvalidArgException);
    EXPECT_THROW(list.GetNext(none), CInvalidArgException);
    EXPECT_THROW(list.GetAt(none), CInvalidArgException);
    EXPECT_THROW(list.RemoveAt(none), CInvalidArgException);
    EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
