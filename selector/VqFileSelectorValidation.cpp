// CVqFileSelectorDlg: the validation entry points, which combine the item, period and global
// requests into one verdict and one message buffer.
#include <vector>

#include "core/CheckSupport.h"
#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/UnreadableFile.h"
#include "core/pexa/VilkOpenFile.h"
#include "selector/SelectorPrivate.h"
#include "selector/VqFileSelectorDlg.h"

using vq::detail::FormatText;
using vq::detail::LoadText;

using SelectorTexts = VqSelectorTexts;

namespace {

// Opens `path` for one validation, with the plug-ins switched on when the selector asks for them.
CVilkOpenFile OpenForValidation(const CString& path, int plugin) {
    CVilkOpenFile opened(path.GetString());
    if (opened.IsOpen() && plugin) vilkEnablePlugin(opened.Header(), opened.File());
    return opened;
}

// The selector's texts, with a header for each of `requests` item requests; null without a
// buffer, which needs none.
std::shared_ptr<const SelectorTexts> TextsFor(vq::detail::PreparedTexts<SelectorTexts>& texts,
                                              CValidationMessageBuffer* buffer, int requests) {
    if (!buffer) return nullptr;
    auto make = [requests](SelectorTexts& t) {
        for (int number = 1; number <= requests; ++number)
            t.requestHeaders.push_back(FormatText(IDS_ITEM_REQUEST_NO, number));
        t.fileRequired = LoadText(IDS_A_VILK_FILE_REQUIRED);
        t.countMismatch = LoadText(IDS_THE_NUMBER_OF_PRESELECTED_ITEMS_IS);
    };
    const std::shared_ptr<const SelectorTexts>& made = texts.Get(make);
    if (static_cast<int>(made->requestHeaders.size()) >= requests) return made;
    // Requests added since the texts were made need headers of their own.
    texts.Reset();
    return texts.Get(make);
}

}  // namespace

int CVqFileSelectorDlg::IsVilkFileValid(pexaFile* file, VilkHeader* header,
                                        CValidationMessageBuffer* buffer, CUIntArray* selected) {
    CVqComponentResourceScope scope;
    const vq::detail::Messages<SelectorTexts> messages(
        buffer, TextsFor(m_pPrivate->texts, buffer, m_RqVilkItemList.GetCount()));
    if (!header) {
        if (buffer) messages.Add(0, messages.Text().fileRequired);
        return 0;
    }
    int items = 1;
    int number = 0;
    for (POSITION pos = m_RqVilkItemList.GetHeadPosition(); pos; ++number) {
        CVqRqVilkItem* request = static_cast<CVqRqVilkItem*>(m_RqVilkItemList.GetNext(pos));
        vq::detail::BufferAccess::BeginSection(buffer, {VqSection::kItemRequest, number + 1});
        if (buffer) messages.AddHeader(messages.Text().requestHeaders[number]);
        if (!request->IsVilkFileValid(header, buffer, selected)) items = 0;
    }
    const int period = m_RqPeriod.IsVilkFileValid(header, buffer);
    const int global = m_RqGlobal.IsVilkFileValid(file, header, buffer);
    return items && period && global ? 1 : 0;
}

int CVqFileSelectorDlg::IsVilkFileValid(pexaFile* file, VilkHeader* header, CString& message,
                                        CUIntArray* selected) {
    CValidationMessageBuffer buffer;
    vq::detail::BufferAccess::DropFound(buffer);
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
int CVqFileSelectorDlg::IsSelectedItemValid(CVqRqVilkItem* request, VilkHeader* header, UINT number,
                                            CValidationMessageBuffer* buffer) {
    if (number == CVqRqVilkItem::kDontUseItem && request->IsItemRequestOptional()) {
        if (buffer) buffer->AddValidationMessage(1, LoadText(IDS_DON_T_USE));
        return 1;
    }
    absItemS* item = number <= static_cast<UINT>(vilkGetNoOfItems(header))
                         ? vilkItemD(header, static_cast<int>(number))
                         : nullptr;
    if (item) return request->IsVilkItemValid(item, buffer) ? 1 : 0;
    vq::detail::Add(buffer, 0,
                    FormatText(IDS_THE_SPECIFIED_ITEM_NUMBER_IS_NOT, static_cast<int>(number)));
    return 0;
}

int CVqFileSelectorDlg::IsVilkFileValid(const CString& path, CUIntArray& selected,
                                        CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const CVilkOpenFile opened = OpenForValidation(path, m_bPlugin);
    VilkHeader* header = opened.Header();
    const int requests = m_RqVilkItemList.GetCount();
    const vq::detail::Messages<SelectorTexts> messages(
        buffer, TextsFor(m_pPrivate->texts, buffer, requests));
    if (!header) {
        if (buffer) {
            messages.Add(0, messages.Text().fileRequired);
            messages.Found([&] {
                return VqUnreadableText(VqWhyUnreadable(path.GetString(), opened.Result()));
            });
        }
        return 0;
    }

    int items = 1;
    CVqRqVilkItem* first =
        requests > 0 ? static_cast<CVqRqVilkItem*>(m_RqVilkItemList.GetHead()) : nullptr;
    if (first && first->IsAnyNoOfItem()) {
        vq::detail::BufferAccess::BeginSection(buffer, {VqSection::kItemRequest, 1});
        for (int i = 0; i < selected.GetSize(); ++i)
            if (!IsSelectedItemValid(first, header, selected.GetAt(i), buffer)) items = 0;
    } else if (selected.GetSize() == requests) {
        int k = 0;
        for (POSITION pos = m_RqVilkItemList.GetHeadPosition(); pos; ++k) {
            CVqRqVilkItem* request = static_cast<CVqRqVilkItem*>(m_RqVilkItemList.GetNext(pos));
            vq::detail::BufferAccess::BeginSection(buffer, {VqSection::kItemRequest, k + 1});
            if (buffer) messages.AddHeader(messages.Text().requestHeaders[k]);
            if (!IsSelectedItemValid(request, header, selected.GetAt(k), buffer)) items = 0;
        }
    } else {
        if (buffer) messages.Add(0, messages.Text().countMismatch);
        items = 0;
    }

    const int period = m_RqPeriod.IsVilkFileValid(header, buffer);
    const int global = m_RqGlobal.IsVilkFileValid(opened.File(), header, buffer);
    return items && period && global ? 1 : 0;
}

int CVqFileSelectorDlg::IsVilkFileValid(const CString& path, CUIntArray& selected,
                                        CString& message) {
    CValidationMessageBuffer buffer;
    vq::detail::BufferAccess::DropFound(buffer);
    const int valid = IsVilkFileValid(path, selected, &buffer);
    message = buffer.GetBufferAsText();
    return valid;
}

// The summary check loads its texts from the resource module that is current: its only caller
// runs inside the dialog, which has made the component's own module current. Without a buffer
// it still decides, it only writes nothing.
int CVqFileSelectorDlg::IsVilkFileValid(pexaFile* file, VilkHeader* header,
                                        CValidationMessageBuffer* buffer) {
    int items = header ? 1 : 0;
    if (header) {
        // A request is named by its place in the list (from 1), as every other view of the
        // messages names it, so that the user is sent to the request that cannot be met.
        int place = 0;
        for (POSITION pos = m_RqVilkItemList.GetHeadPosition(); pos;) {
            CVqRqVilkItem* request = static_cast<CVqRqVilkItem*>(m_RqVilkItemList.GetNext(pos));
            ++place;
            if (request->IsItemRequestOptional() || request->GetNoOfValidItemInVilk(header))
                continue;
            items = 0;
            if (!buffer) continue;
            vq::detail::BufferAccess::BeginSection(buffer, {VqSection::kItemRequest, place});
            buffer->AddHeader(FormatText(IDS_ITEM_REQUEST_NO, place));
            long type = 0;
            if (request->IsRimoItemType()) {
                if (request->GetRimoType(type))
                    buffer->AddValidationMessage(0, vq::detail::ItemTypeText(type));
            } else if (request->IsMultiRimoType()) {
                buffer->AddValidationMessage(
                    0, vq::detail::ItemTypeText(*request->GetMultiRimoType()));
            } else {
                buffer->AddValidationMessage(0, LoadText(IDS_NO_VALID_ITEMS));
            }
        }
    }
    if (m_RqVilkItemList.IsEmpty() && buffer) {
        vq::detail::BufferAccess::BeginSection(buffer, {VqSection::kItemRequest, 1});
        buffer->AddHeader(FormatText(IDS_ITEM_REQUEST_NO, 1));
        CString text;
        if (items) {
            if (!text.LoadString(IDS_VALID_ITEMS) || text.IsEmpty()) text = "Valid items";
        } else {
            text = LoadText(IDS_NO_VALID_ITEMS);
        }
        buffer->AddValidationMessage(items, text);
    }
    const int period = m_RqPeriod.IsVilkFileValid(header, buffer);
    const int global = m_RqGlobal.IsVilkFileValid(file, header, buffer);
    return items && period && global ? 1 : 0;
}
