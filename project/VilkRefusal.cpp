// Why a listed file was refused, found by the full check of the file.
#include "project/VilkRefusal.h"

#include "core/ClosestItem.h"
#include "core/ComponentResources.h"
#include "core/MessageReading.h"
#include "core/RequestLabel.h"
#include "core/VqRqVilkItem.h"
#include "core/pexa/VilkOpenFile.h"
#include "selector/SelectorAccess.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

/// How the full check of a file ended.
struct FullCheckOutcome {
    /// The selector's requests passed, so the host's own check ran.
    bool passed = false;
    /// The entry of the buffer from which on the messages are the host's.
    int hostFrom = 0;
};

// The full check of an open file. A check list's request is judged with every item that fits it
// ticked: what the user could choose at best. When the requests pass, the host's own check runs
// on the same buffer with the file open, as the classic dialog runs it, so its messages stand
// with the file's.
FullCheckOutcome CheckOpenFile(CVqFileSelectorDlg& selector, const CString& path,
                               const CVilkOpenFile& opened, CValidationMessageBuffer& buffer) {
    if (CVqSelectorAccess(selector).IsPluginEnabled())
        vilkEnablePlugin(opened.Header(), opened.File());
    CUIntArray fitting;
    CObList* requests = CVqSelectorAccess(selector).GetRqVilkItemList();
    auto* first = requests->IsEmpty() ? nullptr : static_cast<CVqRqVilkItem*>(requests->GetHead());
    const bool checkList = first && first->IsAnyNoOfItem();
    if (checkList) first->GetVilkItemsNumbers(opened.Header(), &fitting);
    FullCheckOutcome outcome;
    outcome.passed = selector.IsVilkFileValid(opened.File(), opened.Header(), &buffer,
                                              checkList ? &fitting : nullptr) != 0;
    if (!outcome.passed) return outcome;
    outcome.hostFrom = buffer.GetCount();
    CVqSelectorAccess(selector).IsAcceptedByHost(path, opened.File(), opened.Header(), &buffer);
    return outcome;
}

}  // namespace

bool VqFullCheck(CVqFileSelectorDlg& selector, const CString& path, const CVilkOpenFile& opened,
                 VqUnreadable why, CValidationMessageBuffer& buffer) {
    CVqComponentResourceScope scope;
    buffer.ClearBuffer();
    if (!opened.IsOpen()) {
        // As the check of a choice words a file it cannot read: the file is required, and why
        // it could not be read is what the file "has".
        selector.IsVilkFileValid(nullptr, nullptr, &buffer, nullptr);
        buffer.SetFound(VqUnreadableText(why));
        return false;
    }
    CheckOpenFile(selector, path, opened, buffer);
    return true;
}

CVilkRefusal VqFindRefusal(CVqFileSelectorDlg& selector, const CString& path,
                           const CVilkOpenFile& opened) {
    CVilkRefusal refusal;
    CValidationMessageBuffer buffer;
    CVqComponentResourceScope scope;
    if (!opened.IsOpen()) return refusal;
    const FullCheckOutcome outcome = CheckOpenFile(selector, path, opened, buffer);
    // The requests passed: whatever refused the file was the host's own check, under the header
    // the host put above its message (none when it put none of its own).
    const VqFirstFailure failure =
        VqFindFirstFailure(buffer, outcome.passed ? outcome.hostFrom : 0);
    if (!failure.item) return refusal;
    // A failed item request is told by the item of the file that comes closest to it, named.
    CObList* requests = CVqSelectorAccess(selector).GetRqVilkItemList();
    const int number = failure.section.request;
    if (!outcome.passed && failure.section.kind == VqSection::kItemRequest && number >= 1 &&
        number <= requests->GetCount()) {
        POSITION at = requests->GetHeadPosition();
        for (int i = 1; i < number; ++i) requests->GetNext(at);
        auto* request = static_cast<CVqRqVilkItem*>(requests->GetNext(at));
        refusal.request = number;
        refusal.label = VqRequestLabel(*request);
        const VqClosestItem closest = VqFindClosestItem(*request, opened.Header());
        if (closest.number > 0) {
            refusal.item = closest.number;
            refusal.condition = VqClosestItemCondition(closest);
            refusal.found = closest.found;
            return refusal;
        }
    } else {
        refusal.section = failure.header;
    }
    refusal.condition = VqJoinLines(*failure.item);
    refusal.found = failure.item->m_found;
    return refusal;
}
