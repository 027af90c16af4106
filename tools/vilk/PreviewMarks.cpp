// The value range and period of a request file, for `vilk preview --request`.
#include "tools/vilk/PreviewMarks.h"

#include <requests/RequestFile.h>

#include <cmath>

#include "core/RequestValueRange.h"
#include "selector/SelectorAccess.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

// Seconds since 1970-01-01 00:00:00 of a date counted in days since 1899-12-30.
std::int64_t Seconds(const COleDateTime& date) {
    return static_cast<std::int64_t>(std::llround((double(DATE(date)) - 25569.0) * 86400.0));
}

}  // namespace

VqPreviewRequestFile::VqPreviewRequestFile()
    : m_selector(new CVqFileSelectorDlg(".vilk", "", "Vilk files (*.vilk)|*.vilk||")) {}

VqPreviewRequestFile::~VqPreviewRequestFile() = default;

bool VqPreviewRequestFile::Apply(const std::string& path, std::string* message) {
    try {
        ApplyRequestFile(path, *m_selector);
    } catch (const RequestError& e) {
        *message = e.what();
        return false;
    }
    return true;
}

void VqPreviewRequestFile::MarkOptions(VilkHeader* header, const VqPreviewRequest& asked,
                                       VqPreviewOptions* options) {
    // Item requests are about dynamic items: a static item takes the first request's range.
    absItemS* item = asked.isStatic ? nullptr : vilkItemD(header, asked.item);
    const VqRequestValueRange range =
        VqRequestRangeForItem(*CVqSelectorAccess(*m_selector).GetRqVilkItemList(), item);
    options->range = VqPreviewValueRange{range.hasMin, range.min, range.hasMax, range.max};
    const CVqRqVilkPeriod* period = m_selector->GetRequestPeriod();
    options->period.hasStart = period->IsStartDateDefined() != 0;
    if (options->period.hasStart) options->period.start = Seconds(period->GetStartDate());
    options->period.hasEnd = period->IsEndDateDefined() != 0;
    if (options->period.hasEnd) options->period.end = Seconds(period->GetEndDate());
}
