// CObList: a linked list of CObject pointers.
#include "platform/CObList.h"

#include "platform/Exceptions.h"

// Nodes form a singly linked list; freeing them never frees the CObject they point to.
struct CObList::Node {
    Node* next;
    CObject* data;
};

CObList::CObList(int blockSize) {
    (void)blockSize;
}

CObList::~CObList() {
    RemoveAll();
}

// A POSITION is simply the node's address cast both ways; null is the only value refused.
CObList::Node* CObList::ToNode(POSITION pos) {
    if (!pos) AfxThrowInvalidArgException();
    return reinterpret_cast<Node*>(pos);
}

CObject*& CObList::GetHead() {
    if (!m_head) AfxThrowInvalidArgException();
    return m_head->data;
}

POSITION CObList::AddTail(CObject* object) {
    Node* n = new Node{nullptr, object};
    // An empty list has no tail, so the first node becomes the head as well.
    if (m_tail)
        m_tail->next = n;
    else
        m_head = n;
    m_tail = n;
    ++m_count;
    return reinterpret_cast<POSITION>(n);
}

CObject* CObList::RemoveHead() {
    if (!m_head) AfxThrowInvalidArgException();
    Node* head = m_head;
    CObject* data = head->data;
    m_head = head->next;
    // Emptying the list must clear the tail too, or the next AddTail would link onto the deleted
    // node.
    if (!m_head) m_tail = nullptr;
    delete head;
    --m_count;
    return data;
}

void CObList::RemoveAll() {
    Node* n = m_head;
    while (n) {
        Node* next = n->next;
        delete n;
        n = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
}

POSITION CObList::GetHeadPosition() const {
    return reinterpret_cast<POSITION>(m_head);
}

CObject*& CObList::GetNext(POSITION& pos) {
    Node* n = ToNode(pos);
    // Null after the last node, which ends a loop started with GetHeadPosition.
    pos = reinterpret_cast<POSITION>(n->next);
    return n->data;
}

CObject* CObList::GetNext(POSITION& pos) const {
    Node* n = ToNode(pos);
    pos = reinterpret_cast<POSITION>(n->next);
    return n->data;
}
