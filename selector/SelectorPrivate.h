// What a selector keeps out of its header: its prepared texts and what its dialogs remember.
#pragma once

#include <vector>

#include "core/PreparedTexts.h"
#include "platform/CString.h"
#include "selector/VqFileSelectorDlg.h"

/// The selector's own messages: a header per item request, and the texts of files and
/// selections it cannot validate.
struct VqSelectorTexts {
    std::vector<CString> requestHeaders;  ///< "Item Request No. %d" for 1, 2, …
    CString fileRequired;
    CString countMismatch;
};

struct CVqFileSelectorDlg::Private {
    /// The selector's own validation messages for the current language.
    vq::detail::PreparedTexts<VqSelectorTexts> texts;
    /// Why the file last chosen in a dialog could not be read; empty when it was read.
    CString readProblem;
};
