// The value range and period of a selector's requests, as a preview marks them.
#include "ui/PreviewRequestMarks.h"

#include <cmath>

#include "core/RequestValueRange.h"
#include "core/VqRqVilkItem.h"
#include "selector/SelectorAccess.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

// Seconds since 1970-01-01 00:00:00 of a date counted in days since 1899-12-30.
std::int64_t Seconds(const COleDateTime& date) {
    return static_cast<std::int64_t>(std::llround((double(DATE(date)) - 25569.0) * 86400.0));
}

}  // namespace

VqPreviewMarks VqPreviewMarksOf(CVqFileSelectorDlg& selector, absItemS* item,
                                const CVqRqVilkItem* request) {
    const VqRequestValueRange range =
        request ? VqRequestRangeOf(*request)
                : VqRequestRangeForItem(*CVqSelectorAccess(selector).GetRqVilkItemList(), item);
    VqPreviewMarks marks;
    marks.range = VqPreviewValueRange{range.hasMin, range.min, range.hasMax, range.max};
    const CVqRqVilkPeriod* period = selector.GetRequestPeriod();
    marks.period.hasStart = period->IsStartDateDefined() != 0;
    if (marks.period.hasStart) marks.period.start = Seconds(period->GetStartDate());
    marks.period.hasEnd = period->IsEndDateDefined() != 0;
    if (marks.period.hasEnd) marks.period.end = Seconds(period->GetEndDate());
    return marks;
}
