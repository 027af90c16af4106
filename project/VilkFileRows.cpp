// The file rows: what a validation says of a file, and which rows are usable.
#include "project/VilkFileRows.h"

#include <algorithm>

#include "core/MessageReading.h"

bool VqHasFailedMessage(const CValidationMessageBuffer& buffer) {
    return VqHasFailedMark(buffer);
}

void CVilkFileRows::SetOnlyUsable(bool only) {
    m_onlyUsable = only;
    SetRowTest(only ? [](const CVilkFileRow& row) { return row.IsUsable(); }
                    : std::function<bool(const CVilkFileRow&)>());
}

int CVilkFileRows::GetUsableCount() const {
    const std::vector<CVilkFileRow>& rows = GetAllRows();
    return int(std::count_if(rows.begin(), rows.end(),
                             [](const CVilkFileRow& row) { return row.IsUsable(); }));
}
