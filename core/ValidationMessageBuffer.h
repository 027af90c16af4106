// CValidationMessageBuffer: the ordered headers and verdict-bearing messages of one validation run.
#pragma once

#include "platform/Arrays.h"
#include "platform/CObList.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Types.h"

/// One entry of a message buffer.
class CValidationItem : public CObject {
    DECLARE_DYNAMIC(CValidationItem)
public:
    enum Kind { kNone = 0, kHeader = 1, kMessage = 2, kLines = 3 };

    CValidationItem() = default;
    ~CValidationItem() override = default;

    /// 1 = header, 2 = single message, 3 = message of several lines; 0 after construction.
    int m_kind = kNone;
    /// Header text (kind 1) or message text (kind 2); empty for kind 3.
    CString m_text;
    /// The message lines (kind 3); empty otherwise.
    CStringArray m_lines;
    /// 1 = the tested condition holds; any other value = it does not. 0 for headers.
    int m_verdict = 0;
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
    void ClearBuffer();
    int GetCount() const;

    /// The whole buffer as text: headers end in ": ", messages start with a tab (except a message
    /// that is the very first entry) and end in ": OK" or ": Invalid" and two blanks. The status
    /// words come from the component's own string table.
    CString GetBufferAsText();

    /// Read access for views of the buffer (grids): the entries in insertion order.
    POSITION GetHeadPosition() const { return m_items.GetHeadPosition(); }
    const CValidationItem* GetNext(POSITION& pos) const;

private:
    /// Makes `module` the current resource module and returns the previous one.
    HINSTANCE _SetResourceHandle(HINSTANCE module);
    void _Append(CValidationItem* item);

    CObList m_items{10};
};
