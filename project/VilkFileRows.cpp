// The file rows: what a validation says of a file.
#include "project/VilkFileRows.h"

bool VqHasFailedMessage(const CValidationMessageBuffer& buffer) {
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if ((item->m_kind == CValidationItem::kMessage ||
             item->m_kind == CValidationItem::kLines) &&
            item->m_verdict == 0)
            return true;
    }
    return false;
}

CString VqFirstFailedMessage(const CValidationMessageBuffer& buffer) {
    CString header;
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (item->m_kind == CValidationItem::kHeader) header = item->m_text;
        if (item->m_verdict != 0) continue;
        CString text;
        if (item->m_kind == CValidationItem::kMessage) {
            text = item->m_text;
        } else if (item->m_kind == CValidationItem::kLines) {
            for (int i = 0; i < item->m_lines.GetSize(); ++i) {
                CString line = item->m_lines[i];
                line.Trim();
                if (line.IsEmpty()) continue;
                if (!text.IsEmpty()) text += " ";
                text += line;
            }
        } else {
            continue;
        }
        text.Trim();
        return header.IsEmpty() ? text : header + ": " + text;
    }
    return CString();
}
