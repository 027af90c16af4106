// Why a listed file was refused, found by the full check of the file.
#include "project/VilkRefusal.h"

#include "core/ComponentResources.h"
#include "core/VqRqVilkItem.h"
#include "core/pexa/VilkOpenFile.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

// A message's text: a message of several lines with its lines joined by ", ".
CString TextOf(const CValidationItem& item) {
    if (item.m_kind != CValidationItem::kLines) return item.m_text;
    CString text;
    for (int i = 0; i < item.m_lines.GetSize(); ++i) {
        if (i > 0) text += ", ";
        text += item.m_lines[i];
    }
    return text;
}

// The first failed message of `buffer` and the number of failed ones.
const CValidationItem* FirstFailed(const CValidationMessageBuffer& buffer, int* failed) {
    const CValidationItem* first = nullptr;
    *failed = 0;
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (item->m_kind == CValidationItem::kHeader || item->m_verdict == 1) continue;
        ++*failed;
        if (!first) first = item;
    }
    return first;
}

// The condition that fails first for the item that comes closest to `request`; false when the
// file has no item.
bool ClosestItem(CVqRqVilkItem& request, VilkHeader* header, CVilkRefusal& refusal) {
    int fewest = -1;
    for (int number = 1; number <= vilkGetNoOfItems(header); ++number) {
        absItemS* item = vilkItemD(header, number);
        if (!item) continue;
        CValidationMessageBuffer buffer;
        request.IsVilkItemValid(item, &buffer);
        int failed = 0;
        const CValidationItem* first = FirstFailed(buffer, &failed);
        if (!first || (fewest >= 0 && failed >= fewest)) continue;
        fewest = failed;
        refusal.condition = TextOf(*first);
        refusal.found = first->m_found;
    }
    return fewest >= 0;
}

// The full check of an open file. A check list's request is judged with every item that fits it
// ticked: what the user could choose at best.
void CheckOpenFile(CVqFileSelectorDlg& selector, const CVilkOpenFile& opened,
                   CValidationMessageBuffer& buffer) {
    if (selector.IsPluginEnabled()) vilkEnablePlugin(opened.Header(), opened.File());
    CUIntArray fitting;
    CObList* requests = selector.GetRqVilkItemList();
    auto* first = requests->IsEmpty() ? nullptr : static_cast<CVqRqVilkItem*>(requests->GetHead());
    const bool checkList = first && first->IsAnyNoOfItem();
    if (checkList) first->GetVilkItemsNumbers(opened.Header(), &fitting);
    selector.IsVilkFileValid(opened.File(), opened.Header(), &buffer,
                             checkList ? &fitting : nullptr);
}

}  // namespace

bool VqFullCheck(CVqFileSelectorDlg& selector, const CString& path,
                 CValidationMessageBuffer& buffer) {
    CUIntArray none;
    buffer.ClearBuffer();
    // The check of a choice opens the file with the selector's plug-ins and names the reason of
    // a file it cannot read; an empty choice is not looked at for the item requests' verdicts.
    const CVilkOpenFile opened(path.GetString());
    if (!opened.IsOpen()) {
        selector.IsVilkFileValid(path, none, &buffer);
        return false;
    }
    CheckOpenFile(selector, opened, buffer);
    return true;
}

CVilkRefusal VqFindRefusal(CVqFileSelectorDlg& selector, const CString& path) {
    CVilkRefusal refusal;
    CValidationMessageBuffer buffer;
    CVqComponentResourceScope scope;
    const CVilkOpenFile opened(path.GetString());
    if (!opened.IsOpen()) return refusal;
    CheckOpenFile(selector, opened, buffer);

    // The first headers are the item requests' in their order; the period's and the global
    // section's follow.
    CObList* requests = selector.GetRqVilkItemList();
    const int requestCount = requests->GetCount();
    int headers = 0;
    CString section;
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (item->m_kind == CValidationItem::kHeader) {
            ++headers;
            section = item->m_text;
            continue;
        }
        if (item->m_verdict == 1) continue;
        if (headers >= 1 && headers <= requestCount) {
            POSITION at = requests->GetHeadPosition();
            for (int i = 1; i < headers; ++i) requests->GetNext(at);
            auto* request = static_cast<CVqRqVilkItem*>(requests->GetNext(at));
            refusal.request = headers;
            refusal.label = request->GetSelectionDescr();
            if (ClosestItem(*request, opened.Header(), refusal)) return refusal;
        } else {
            refusal.section = section;
        }
        refusal.condition = TextOf(*item);
        refusal.found = item->m_found;
        return refusal;
    }
    return refusal;
}
