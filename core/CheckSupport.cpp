// What the checks of the requests share: verdicts, texts and messages.
#include "core/CheckSupport.h"

#include "core/StringIds.h"
#include "core/rimo/rimo.h"
#include "platform/ResourceModule.h"

namespace vq::detail {

// The returned text is empty when the module's string table lacks `id`, so callers that build on
// it get only their other parts.
CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

const char* TextLanguage() {
    // The resource handle is read at each call, and the default arguments of ItemTypeName and
    // UnitName call this each time, so names follow whatever module is current at that moment.
    return AfxGetResourceModuleLanguage(AfxGetResourceHandle());
}

CString ItemTypeName(long key, const char* language) {
    const char* text = nullptr;
    // The key is narrowed to int for the unit library; `text` stays null when the library gives no
    // name.
    rimoGetItemTypeName(static_cast<int>(key), language, &text);
    return CString(text);
}

CString UnitName(long key, const char* language) {
    const char* text = nullptr;
    rimoGetUnitName(static_cast<int>(key), language, &text);
    return CString(text);
}

CString ItemTypeText(const CUIntArray& types) {
    CString text = LoadText(IDS_ITEM_TYPE_IS);
    const CString separator = LoadText(IDS_OR_BETWEEN);
    // Types {3, 7} give the prefix, the name of 3, the separator, then the name of 7; an empty
    // array gives the prefix alone.
    for (int i = 0; i < types.GetSize(); ++i) {
        if (i > 0) text += separator;
        text += ItemTypeName(static_cast<long>(types[i]));
    }
    return text;
}

CString ItemTypeText(long type) {
    return LoadText(IDS_ITEM_TYPE_IS) + ItemTypeName(type);
}

void Add(CValidationMessageBuffer* buffer, int verdict, const CString& text) {
    // A null buffer is skipped, so checks can run without collecting messages.
    if (buffer) buffer->AddValidationMessage(verdict, text);
}

void AddLines(CValidationMessageBuffer* buffer, int verdict, CStringArray&& lines) {
    if (!buffer) return;
    // The moved lines go into a shared array that the buffer keeps alive as owner, so it holds the
    // lines without a second copy.
    auto owned = std::make_shared<const CStringArray>(std::move(lines));
    BufferAccess::AddLines(*buffer, verdict, *owned, owned);
}

}  // namespace vq::detail
