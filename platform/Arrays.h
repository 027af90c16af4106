// CStringArray, CUIntArray and CDWordArray: growable arrays with the framework's interface.
#pragma once

#include <vector>

#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/Types.h"

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

/// Common implementation of the framework's typed arrays. An index out of range raises
/// CInvalidArgException, never undefined behaviour.
template <typename T>
class CVqArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }

    /// Resizes; new elements are value-initialised. A negative size raises CInvalidArgException.
    void SetSize(int newSize, int growBy = -1) {
        (void)growBy;
        if (newSize < 0) AfxThrowInvalidArgException();
        m_items.resize(static_cast<size_t>(newSize));
    }
    void RemoveAll() { m_items.clear(); }

    const T& GetAt(int index) const { return m_items[Checked(index)]; }
    T& ElementAt(int index) { return m_items[Checked(index)]; }
    void SetAt(int index, const T& value) { m_items[Checked(index)] = value; }
    T& operator[](int index) { return ElementAt(index); }
    const T& operator[](int index) const { return GetAt(index); }

    /// Appends and returns the new element's index.
    int Add(const T& value) {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    int Append(const CVqArray& other) {
        int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CVqArray& other) {
        if (this != &other) m_items = other.m_items;
    }
    void RemoveAt(int index, int count = 1) {
        if (index < 0 || count < 0 || index + count > GetSize()) AfxThrowInvalidArgException();
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    const T* GetData() const { return m_items.data(); }
    T* GetData() { return m_items.data(); }

private:
    size_t Checked(int index) const {
        if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
        return static_cast<size_t>(index);
    }

    std::vector<T> m_items;
};

class CStringArray : public CVqArray<CString> {
public:
    using CVqArray<CString>::Add;
    int Add(const char* text) { return CVqArray<CString>::Add(CString(text)); }
};

class CUIntArray : public CVqArray<UINT> {};

class CDWordArray : public CVqArray<DWORD> {};

#pragma GCC visibility pop
