// CObList: an ordered list of CObject pointers addressed by positions. It never owns the objects.
#pragma once

#include "platform/CObject.h"
#include "platform/Types.h"

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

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
    POSITION AddTail(CObject* object);
    /// Removes the first entry and returns it; raises CInvalidArgException on an empty list.
    CObject* RemoveHead();
    void RemoveAll();

    POSITION GetHeadPosition() const;
    /// Returns the entry at `pos` and moves `pos` to the next one (null after the last).
    CObject*& GetNext(POSITION& pos);
    CObject* GetNext(POSITION& pos) const;

private:
    struct Node;
    static Node* ToNode(POSITION pos);
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};

#pragma GCC visibility pop
