// The inside of a message buffer: its entries, the texts they show, and what the buffer's text
// will need. For the component's checks, which add texts they prepared once without copying them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/MessageReading.h"
#include "core/ValidationMessageBuffer.h"

struct CValidationMessageBuffer::Impl {
    /// Keeps a set of shared texts alive as long as the entries: once, however many entries use
    /// it (a validation shares a few sets; past those, a set may be kept more than once).
    template <typename T>
    void KeepOwner(const std::shared_ptr<T>& owner) {
        for (int i = 0; i < sharedCount; ++i)
            if (shared[i].get() == owner.get()) return;
        if (sharedCount < kShared)
            shared[sharedCount++] = owner;
        else
            own.push_back(owner);
    }
    /// Appends an entry of kind 1 or 2 showing `text`, or of kind 3 showing `lines`.
    void Append(int kind, int verdict, const CString& text);
    void AppendLines(int verdict, const CStringArray& lines);
    void Clear();

    /// The entries added from now on belong to `section`.
    void BeginSection(const VqSection& section);
    /// The section of entry `index`.
    VqSection SectionOf(int index) const;

    std::vector<CValidationItem> items;
    /// The sets of shared texts the entries show, held without asking for memory.
    static constexpr int kShared = 8;
    std::shared_ptr<const void> shared[kShared];
    int sharedCount = 0;
    /// The entries' own texts (added through the public calls), and more shared sets.
    std::vector<std::shared_ptr<const void>> own;
    /// What the text of the entries will need: the bytes of their texts with the separators
    /// that do not depend on the language, and how many status words and " and"s end lines.
    std::size_t textBytes = 0;
    std::size_t okEnds = 0;
    std::size_t invalidEnds = 0;
    std::size_t andEnds = 0;
    /// The checks make found texts for this buffer (not for one used only for its text).
    bool keepFound = true;
    /// Where each section begins: the entry it begins at, in order. A validation has a few
    /// sections (one per item request, the period's, the global one, the host's), held without
    /// asking for memory; past kMarks, further sections are not told apart from the last one.
    struct Mark {
        int from = 0;
        VqSection section;
    };
    static constexpr int kMarks = 32;
    Mark marks[kMarks];
    int markCount = 0;
};

struct CValidationMessageBuffer::Access {
    static Impl& Of(CValidationMessageBuffer& buffer) { return *buffer.m_pImpl; }
    static const Impl& Of(const CValidationMessageBuffer& buffer) { return *buffer.m_pImpl; }
};
