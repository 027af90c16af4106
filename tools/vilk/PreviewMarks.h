// What `vilk preview --request` marks: the value range and period of a request file, applied as
// vilk-select applies it.
#pragma once

#include <memory>
#include <string>

#include "core/pexa/pexa.h"
#include "preview/PreviewData.h"
#include "preview/PreviewPicture.h"

class CVqFileSelectorDlg;

/// A request file applied to a selector of its own.
class VqPreviewRequestFile {
public:
    VqPreviewRequestFile();
    ~VqPreviewRequestFile();
    /// Reads and applies `path`; false with `*message` ("REQUEST: key: why") when it cannot be
    /// read or applied, as vilk-select refuses it.
    bool Apply(const std::string& path, std::string* message);
    /// Sets `options`' range to the one that applies to the item `asked` names (see
    /// VqRequestRangeForItem) and its period to the request's period.
    void MarkOptions(VilkHeader* header, const VqPreviewRequest& asked, VqPreviewOptions* options);

private:
    std::unique_ptr<CVqFileSelectorDlg> m_selector;
};
