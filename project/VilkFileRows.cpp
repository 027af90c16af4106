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
