// CObList: a doubly linked list of CObject pointers.
#include "platform/CObList.h"

#include "platform/Exceptions.h"

struct CObList::Node {
    Node* prev;
    Node* next;
    CObject* data;
};

CObList::CObList(int blockSize) {
    (void)blockSize;
}

CObList::~CObList() {
    RemoveAll();
}

CObList::Node* CObList::ToNode(POSITION pos) {
    if (!pos) AfxThrowInvalidArgException();
    return reinterpret_cast<Node*>(pos);
}

CObject*& CObList::GetHead() {
    if (!m_head) AfxThrowInvalidArgException();
    return m_head->data;
}

CObject*& CObList::GetTail() {
    if (!m_tail) AfxThrowInvalidArgException();
    return m_tail->data;
}

POSITION CObList::AddHead(CObject* object) {
    Node* n = new Node{nullptr, m_head, object};
    if (m_head)
        m_head->prev = n;
    else
        m_tail = n;
    m_head = n;
    ++m_count;
    return reinterpret_cast<POSITION>(n);
}

POSITION CObList::AddTail(CObject* object) {
    Node* n = new Node{m_tail, nullptr, object};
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
    CObject* data = m_head->data;
    RemoveAt(reinterpret_cast<POSITION>(m_head));
    return data;
}

CObject* CObList::RemoveTail() {
    if (!m_tail) AfxThrowInvalidArgException();
    CObject* data = m_tail->data;
    RemoveAt(reinterpret_cast<POSITION>(m_tail));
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
POSITION CObList::GetTailPosition() const {
    return reinterpret_cast<POSITION>(m_tail);
}

CObject*& CObList::GetNext(POSITION& pos) {
    Node* n = ToNode(pos);
    pos = reinterpret_cast<POSITION>(n->next);
    return n->data;
}

CObject* CObList::GetNext(POSITION& pos) const {
    Node* n = ToNode(pos);
    pos = reinterpret_cast<POSITION>(n->next);
    return n->data;
}

CObject*& CObList::GetPrev(POSITION& pos) {
    Node* n = ToNode(pos);
    pos = reinterpret_cast<POSITION>(n->prev);
    return n->data;
}

CObject*& CObList::GetAt(POSITION pos) {
    return ToNode(pos)->data;
}
CObject* CObList::GetAt(POSITION pos) const {
    return ToNode(pos)->data;
}
void CObList::SetAt(POSITION pos, CObject* object) {
    ToNode(pos)->data = object;
}

void CObList::RemoveAt(POSITION pos) {
    Node* n = ToNode(pos);
    if (n->prev)
        n->prev->next = n->next;
    else
        m_head = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        m_tail = n->prev;
    delete n;
    --m_count;
}

POSITION CObList::InsertBefore(POSITION pos, CObject* object) {
    if (!pos) return AddHead(object);
    Node* at = ToNode(pos);
    Node* n = new Node{at->prev, at, object};
    if (at->prev)
        at->prev->next = n;
    else
        m_head = n;
    at->prev = n;
    ++m_count;
    return reinterpret_cast<POSITION>(n);
}

POSITION CObList::InsertAfter(POSITION pos, CObject* object) {
    if (!pos) return AddTail(object);
    Node* at = ToNode(pos);
    Node* n = new Node{at, at->next, object};
    if (at->next)
        at->next->prev = n;
    else
        m_tail = n;
    at->next = n;
    ++m_count;
    return reinterpret_cast<POSITION>(n);
}

POSITION CObList::Find(const CObject* object, POSITION startAfter) const {
    Node* n = startAfter ? ToNode(startAfter)->next : m_head;
    for (; n; n = n->next)
        if (n->data == object) return reinterpret_cast<POSITION>(n);
    return nullptr;
}

POSITION CObList::FindIndex(int index) const {
    if (index < 0 || index >= m_count) return nullptr;
    Node* n = m_head;
    while (index-- > 0) n = n->next;
    return reinterpret_cast<POSITION>(n);
}
