// CValidationMessageBuffer: the ordered headers and verdict-bearing messages of one validation run.
#pragma once

#include <memory>
#include <vector>

#include "platform/Arrays.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Types.h"

namespace vq::detail {
struct BufferAccess;
}

class wxGrid;

/// One entry of a message buffer. Its texts are not copies: they belong to the buffer that holds
/// the entry (a request's prepared texts, which the buffer keeps alive, or a text of its own),
/// and never change while it holds them. An entry, and a copy of one, is valid as long as that
/// buffer holds it.
class CValidationItem : public CObject {
    DECLARE_DYNAMIC(CValidationItem)
public:
    enum Kind { kNone = 0, kHeader = 1, kMessage = 2, kLines = 3 };

    /// An entry of kind 0 with empty texts.
    CValidationItem();
    /// An entry showing `text` (kinds 1 and 2) or `lines` (kind 3).
    CValidationItem(int kind, int verdict, const CString& text, const CStringArray& lines);
    ~CValidationItem() override = default;

    /// 1 = header, 2 = single message, 3 = message of several lines; 0 after construction.
    int m_kind = kNone;
    /// 1 = the tested condition holds; any other value = it does not. 0 for headers.
    int m_verdict = 0;
    /// Header text (kind 1) or message text (kind 2); empty for kind 3.
    const CString& m_text;
    /// The message lines (kind 3); empty otherwise.
    const CStringArray& m_lines;
    /// What the file has for the conditions of the message, in a few words ("min -2.1, max
    /// 2.3"); empty when the check has nothing to show. Not part of GetBufferAsText.
    CString m_found;
};

/// Collects, in order, section headers and messages with verdicts. Owns its entries.
class CValidationMessageBuffer {
public:
    CValidationMessageBuffer();
    virtual ~CValidationMessageBuffer();
    CValidationMessageBuffer(const CValidationMessageBuffer&) = delete;
    CValidationMessageBuffer& operator=(const CValidationMessageBuffer&) = delete;

    void AddHeader(const CString& header);
    void AddValidationMessage(int verdict, const CString& message);
    /// Adds a message of several lines; the lines are copied.
    void AddValidationMessage(int verdict, CStringArray& lines);
    /// Gives the last entry, a message, the short text of what the file has for its conditions
    /// (CValidationItem::m_found). Nothing happens when the last entry is no message.
    void SetFound(const CString& found);
    void ClearBuffer();
    int GetCount() const;

    /// The whole buffer as text: headers end in ": ", messages start with a tab (except a message
    /// that is the very first entry) and end in ": OK" or ": Invalid" and two blanks. The status
    /// words come from the component's own string table.
    CString GetBufferAsText();

    /// Read access for views of the buffer (grids): the entries in insertion order.
    POSITION GetHeadPosition() const;
    const CValidationItem* GetNext(POSITION& pos) const;

    /// Replaces the grid's whole content with the buffer's table: " Status " with a check mark or
    /// a cross, "Constraints" with the headers and messages, and "In the file" (what the file has,
    /// CValidationItem::m_found) only when some message has such a text. The grid keeps copies
    /// of the texts. Defined in the user-interface library (VqVilkSelection::ui), which a host
    /// that calls it links.
    void SetupGridCtrl(wxGrid* grid);

private:
    // The checks add texts they prepared once, without copying them (core/CheckSupport.h).
    friend struct vq::detail::BufferAccess;

    /// Makes `module` the current resource module and returns the previous one.
    HINSTANCE _SetResourceHandle(HINSTANCE module);

    /// Keeps a set of shared texts alive as long as the entries: once, however many entries use
    /// it (a validation shares a few sets; past those, a set may be kept more than once).
    template <typename T>
    void KeepOwner(const std::shared_ptr<T>& owner) {
        for (int i = 0; i < m_sharedCount; ++i)
            if (m_shared[i].get() == owner.get()) return;
        if (m_sharedCount < kShared)
            m_shared[m_sharedCount++] = owner;
        else
            m_own.push_back(owner);
    }
    /// Appends an entry of kind 1 or 2 showing `text`, or of kind 3 showing `lines`.
    void Append(int kind, int verdict, const CString& text);
    void AppendLines(int verdict, const CStringArray& lines);

    std::vector<CValidationItem> m_items;
    /// The sets of shared texts the entries show, held without asking for memory.
    static constexpr int kShared = 8;
    std::shared_ptr<const void> m_shared[kShared];
    int m_sharedCount = 0;
    /// The entries' own texts (added through the public calls), and more shared sets.
    std::vector<std::shared_ptr<const void>> m_own;
    /// What the text of the entries will need: the bytes of their texts with the separators
    /// that do not depend on the language, and how many status words and " and"s end lines.
    std::size_t m_textBytes = 0;
    std::size_t m_okEnds = 0;
    std::size_t m_invalidEnds = 0;
    std::size_t m_andEnds = 0;
    /// The checks make found texts for this buffer (not for one used only for its text).
    bool m_keepFound = true;
};
