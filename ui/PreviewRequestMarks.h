// What a preview marks for a selector: the value range of the request that applies to an item,
// and the selector's requested period.
#pragma once

#include "core/pexa/pexa.h"
#include "preview/PreviewPicture.h"

class CVqFileSelectorDlg;
class CVqRqVilkItem;

/// The range and period a preview panel marks (CItemPreviewPanel::SetMarks).
struct VqPreviewMarks {
    VqPreviewValueRange range;
    VqPreviewPeriod period;
};

/// The selector's requested period, and the range of `request` when given, else the range that
/// applies to `item` among the selector's item requests (VqRequestRangeForItem; a null item
/// takes the first request with a range).
VqPreviewMarks VqPreviewMarksOf(CVqFileSelectorDlg& selector, absItemS* item,
                                const CVqRqVilkItem* request = nullptr);
