// Reading a message buffer back.
#include "core/MessageReading.h"

#include "core/MessageBufferImpl.h"

// Only the one-line and several-line kinds are messages; headers and any other kind are not.
bool VqIsMessage(const CValidationItem& item) {
    return item.m_kind == CValidationItem::kMessage || item.m_kind == CValidationItem::kLines;
}

bool VqPasses(const CValidationItem& item) {
    return VqIsMessage(item) && item.m_verdict == 1;
}

// A header never fails. Verdicts such as 2 or -1 fail here, though VqMarkedFailed does not mark
// them.
bool VqFails(const CValidationItem& item) {
    return VqIsMessage(item) && item.m_verdict != 1;
}

bool VqMarkedFailed(const CValidationItem& item) {
    return VqIsMessage(item) && item.m_verdict == 0;
}

// Other kinds return their text unchanged. For example, lines "a" and "b" give "a, b"; a kLines
// entry with no lines gives an empty text.
CString VqJoinLines(const CValidationItem& item) {
    if (item.m_kind != CValidationItem::kLines) return item.m_text;
    CString text;
    for (int i = 0; i < item.m_lines.GetSize(); ++i) {
        if (i > 0) text += ", ";
        text += item.m_lines[i];
    }
    return text;
}

VqSection VqSectionOf(const CValidationMessageBuffer& buffer, int index) {
    return CValidationMessageBuffer::Access::Of(buffer).SectionOf(index);
}

// The walk starts at the head because positions only move forward. Entries before `from` still
// advance `index`, so the index stays counted from the start.
VqFirstFailure VqFindFirstFailure(const CValidationMessageBuffer& buffer, int from) {
    VqFirstFailure failure;
    int index = 0;
    for (POSITION pos = buffer.GetHeadPosition(); pos; ++index) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (index < from) continue;
        // Each header replaces the one before, so the failure gets the nearest header above it.
        if (item->m_kind == CValidationItem::kHeader) {
            failure.header = item->m_text;
        } else if (VqFails(*item)) {
            failure.item = item;
            failure.index = index;
            failure.section = VqSectionOf(buffer, index);
            return failure;
        }
    }
    // When nothing fails, any header seen is dropped so that it is not reported without a failure.
    failure.header.Empty();
    return failure;
}

bool VqHasFailedMark(const CValidationMessageBuffer& buffer) {
    for (POSITION pos = buffer.GetHeadPosition(); pos;)
        if (VqMarkedFailed(*buffer.GetNext(pos))) return true;
    return false;
}
