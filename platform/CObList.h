// CObList: an ordered list of CObject pointers addressed by positions. It never owns the objects.
#pragma once

#include "platform/CObject.h"
#include "platform/Types.h"

class CObList {
public:
    explicit CObList(int blockSize = 10);
    ~CObList();
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    CObject*& GetHead();
    CObject*& GetTail();
    POSITION AddHead(CObject* object);
    POSITION AddTail(CObject* object);
    /// Removes the first entry and returns it; raises CInvalidArgException on an empty list.
    CObject* RemoveHead();
    CObject* RemoveTail();
    void RemoveAll();

    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    /// Returns the entry at `pos` and moves `pos` to the next one (null after the last).
    CObject*& GetNext(POSITION& pos);
    CObject* GetNext(POSITION& pos) const;
    CObject*& GetPrev(POSITION& pos);
    CObject*& GetAt(POSITION pos);
    CObject* GetAt(POSITION pos) const;
    void SetAt(POSITION pos, CObject* object);
    void RemoveAt(POSITION pos);
    POSITION InsertBefore(POSITION pos, CObject* object);
    POSITION InsertAfter(POSITION pos, CObject* object);

    /// Position of the first entry equal to `object` after `startAfter`, or null.
    POSITION Find(const CObject* object, POSITION startAfter = nullptr) const;
    /// Position of the entry at zero-based `index`, or null.
    POSITION FindIndex(int index) const;

private:
    struct Node;
    static Node* ToNode(POSITION pos);
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};
