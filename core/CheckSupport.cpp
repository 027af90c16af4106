// What the checks of the requests share: verdicts, texts and messages.
#include "core/CheckSupport.h"

#include "core/rimo/rimo.h"

namespace vq::detail {

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

CString ItemTypeName(long key) {
    const char* text = nullptr;
    rimoGetItemTypeKey(static_cast<int>(key), &text);
    return CString(text);
}

CString UnitName(long key) {
    const char* text = nullptr;
    rimoGetUnitKey(static_cast<int>(key), &text);
    return CString(text);
}

CString ItemTypeText(const CUIntArray& types) {
    CString text = "Item type=";
    for (int i = 0; i < types.GetSize(); ++i) {
        if (i > 0) text += " or ";
        text += ItemTypeName(static_cast<long>(types[i]));
    }
    return text;
}

CString ItemTypeText(long type) {
    return "Item type=" + ItemTypeName(type);
}

void Add(CValidationMessageBuffer* buffer, int verdict, const CString& text) {
    if (buffer) buffer->AddValidationMessage(verdict, text);
}

void AddLines(CValidationMessageBuffer* buffer, int verdict, CStringArray&& lines) {
    if (!buffer) return;
    auto owned = std::make_shared<const CStringArray>(std::move(lines));
    BufferAccess::AddLines(*buffer, verdict, *owned, owned);
}

}  // namespace vq::detail
