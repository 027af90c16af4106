// CVqFileSelectorDlg: the validation entry points, which combine the item, period and global
// requests into one verdict and one message buffer.
#include <string>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/pexa/VilkOpenFile.h"
#include "core/rimo/rimo.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

CString Loaded(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

void AddRequestHeader(CValidationMessageBuffer* buffer, int number) {
    if (!buffer) return;
    CString header;
    header.Format(IDS_ITEM_REQUEST_NO, number);
    buffer->AddHeader(header);
}

CString ItemTypeName(long key) {
    const char* text = nullptr;
    rimoGetItemTypeKey(static_cast<int>(key), &text);
    return CString(text ? text : "");
}

// Opens `path` for one validation, with the plug-ins switched on when the selector asks for them.
CVilkOpenFile OpenForValidation(const CString& path, int plugin) {
    CVilkOpenFile opened(path.GetString());
    if (opened.IsOpen() && plugin) vilkEnablePlugin(opened.Header(), opened.File());
    return opened;
}

}  // namespace

int CVqFileSelectorDlg::IsVilkFileValid(pexaFile* file, VilkHeader* header,
                                        CValidationMessageBuffer* buffer, CUIntArray* selected) {
    CVqComponentResourceScope scope;
    if (!header) {
        if (buffer) buffer->AddValidationMessage(0, Loaded(IDS_A_VILK_FILE_REQUIRED));
        return 0;
    }
    int items = 1;
    int number = 1;
    for (POSITION pos = m_RqVilkItemList.GetHeadPosition(); pos; ++number) {
        CVqRqVilkItem* request = static_cast<CVqRqVilkItem*>(m_RqVilkItemList.GetNext(pos));
        AddRequestHeader(buffer, number);
        if (!request->IsVilkFileValid(header, buffer, selected)) items = 0;
    }
    const int period = m_RqPeriod.IsVilkFileValid(header, buffer);
    const int global = m_RqGlobal.IsVilkFileValid(file, header, buffer);
    return items && period && global ? 1 : 0;
}

int CVqFileSelectorDlg::IsVilkFileValid(pexaFile* file, VilkHeader* header, CString& message,
                                        CUIntArray* selected) {
    CValidationMessageBuffer buffer;
    const int valid = IsVilkFileValid(file, header, &buffer, selected);
    message = buffer.GetBufferAsText();
    return valid;
}

int CVqFileSelectorDlg::IsVilkFileValid(const CString& path, CString& message) {
    const CVilkOpenFile opened = OpenForValidation(path, m_bPlugin);
    return IsVilkFileValid(opened.File(), opened.Header(), message, nullptr);
}

// A selection of "Don't use" (kDontUseItem) names no item. For an optional request it is the
// user's choice not to use the request, so it passes with the message "Don't use"; for any
// other request it is reported like every number that names no item.
int CVqFileSelectorDlg::_IsSelectedItemValid(CVqRqVilkItem* request, VilkHeader* header,
                                             UINT number, CValidationMessageBuffer* buffer) {
    if (number == CVqRqVilkItem::kDontUseItem && request->IsItemRequestOptional()) {
        if (buffer) buffer->AddValidationMessage(1, Loaded(IDS_DON_T_USE));
        return 1;
    }
    absItemS* item = number <= static_cast<UINT>(vilkGetNoOfItems(header))
                         ? vilkItemD(header, static_cast<int>(number))
                         : nullptr;
    if (item) return request->IsVilkItemValid(item, buffer) ? 1 : 0;
    if (buffer) {
        CString text;
        text.Format(IDS_THE_SPECIFIED_ITEM_NUMBER_IS_NOT, static_cast<int>(number));
        buffer->AddValidationMessage(0, text);
    }
    return 0;
}

int CVqFileSelectorDlg::IsVilkFileValid(const CString& path, CUIntArray& selected,
                                        CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const CVilkOpenFile opened = OpenForValidation(path, m_bPlugin);
    VilkHeader* header = opened.Header();
    if (!header) {
        if (buffer) buffer->AddValidationMessage(0, Loaded(IDS_A_VILK_FILE_REQUIRED));
        return 0;
    }

    int items = 1;
    const int requests = m_RqVilkItemList.GetCount();
    CVqRqVilkItem* first =
        requests > 0 ? static_cast<CVqRqVilkItem*>(m_RqVilkItemList.GetHead()) : nullptr;
    if (first && first->IsAnyNoOfItem()) {
        for (int i = 0; i < selected.GetSize(); ++i)
            if (!_IsSelectedItemValid(first, header, selected.GetAt(i), buffer)) items = 0;
    } else if (selected.GetSize() == requests) {
        int k = 0;
        for (POSITION pos = m_RqVilkItemList.GetHeadPosition(); pos; ++k) {
            CVqRqVilkItem* request = static_cast<CVqRqVilkItem*>(m_RqVilkItemList.GetNext(pos));
            AddRequestHeader(buffer, k + 1);
            if (!_IsSelectedItemValid(request, header, selected.GetAt(k), buffer)) items = 0;
        }
    } else {
        if (buffer) buffer->AddValidationMessage(0, Loaded(IDS_THE_NUMBER_OF_PRESELECTED_ITEMS_IS));
        items = 0;
    }

    const int period = m_RqPeriod.IsVilkFileValid(header, buffer);
    const int global = m_RqGlobal.IsVilkFileValid(opened.File(), header, buffer);
    return items && period && global ? 1 : 0;
}

int CVqFileSelectorDlg::IsVilkFileValid(const CString& path, CUIntArray& selected,
                                        CString& message) {
    CValidationMessageBuffer buffer;
    const int valid = IsVilkFileValid(path, selected, &buffer);
    message = buffer.GetBufferAsText();
    return valid;
}

// Without a buffer the summary check still decides, it only writes nothing.
int CVqFileSelectorDlg::IsVilkFileValid(pexaFile* file, VilkHeader* header,
                                        CValidationMessageBuffer* buffer) {
    int items = header ? 1 : 0;
    if (header) {
        int reported = 0;
        for (POSITION pos = m_RqVilkItemList.GetHeadPosition(); pos;) {
            CVqRqVilkItem* request = static_cast<CVqRqVilkItem*>(m_RqVilkItemList.GetNext(pos));
            if (request->IsItemRequestOptional() || request->GetNoOfValidItemInVilk(header))
                continue;
            ++reported;
            AddRequestHeader(buffer, reported);
            items = 0;
            if (!buffer) continue;
            long type = 0;
            if (request->IsRimoItemType()) {
                if (request->GetRimoType(type))
                    buffer->AddValidationMessage(0, "Item type=" + ItemTypeName(type));
            } else if (request->IsMultiRimoType()) {
                const CUIntArray* types = request->GetMultiRimoType();
                CString text = "Item type=";
                for (int i = 0; i < types->GetSize(); ++i) {
                    if (i > 0) text += " or ";
                    text += ItemTypeName(static_cast<long>(types->GetAt(i)));
                }
                buffer->AddValidationMessage(0, text);
            } else {
                buffer->AddValidationMessage(0, Loaded(IDS_NO_VALID_ITEMS));
            }
        }
    }
    if (m_RqVilkItemList.IsEmpty() && buffer) {
        AddRequestHeader(buffer, 1);
        CString text;
        if (items) {
            if (!text.LoadString(IDS_VALID_ITEMS) || text.IsEmpty()) text = "Valid items";
        } else {
            text = Loaded(IDS_NO_VALID_ITEMS);
        }
        buffer->AddValidationMessage(items, text);
    }
    const int period = m_RqPeriod.IsVilkFileValid(header, buffer);
    const int global = m_RqGlobal.IsVilkFileValid(file, header, buffer);
    return items && period && global ? 1 : 0;
}
