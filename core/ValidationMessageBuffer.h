// CValidationMessageBuffer: the ordered headers and verdict-bearing messages of one validation run.
#pragma once

#include <memory>

#include "platform/Arrays.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Export.h"
#include "platform/Types.h"

class wxGrid;

/// One entry of a message buffer. Its texts are not copies: they belong to the buffer that holds
/// the entry (a request's prepared texts, which the buffer keeps alive, or a text of its own),
/// and never change while it holds them. An entry, and a copy of one, is valid as long as that
/// buffer holds it.
class VQ_API CValidationItem : public CObject {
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
class VQ_API CValidationMessageBuffer {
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

    /// Reserved for the component's own checks, which add texts they prepared once without
    /// copying them; defined where they are.
    struct VQ_INTERNAL Access;

private:
    /// Makes `module` the current resource module and returns the previous one.
    VQ_INTERNAL HINSTANCE _SetResourceHandle(HINSTANCE module);

    /// The entries and what their text will need.
    struct VQ_INTERNAL Impl;
    std::unique_ptr<Impl> m_pImpl;
};
