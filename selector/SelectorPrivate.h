// What a selector keeps out of its header: its prepared texts and what its dialogs remember.
#pragma once

#include <memory>
#include <vector>

#include "core/PreparedTexts.h"
#include "platform/CString.h"
#include "selector/PendingOpen.h"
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
    /// The open of the file chosen last in the classic dialog while it has not answered; null
    /// otherwise. The dialog's window polls it (CVqSelectorAccess::FinishFileRead).
    std::unique_ptr<CVqPendingOpen> reading;
    /// The path being read.
    CString readingPath;
    /// The path of the open file (m_pFile), or of the file whose open failed; empty when none
    /// was opened in a dialog.
    CString openPath;
    /// What the path of the file last opened named (see CVqPendingOpen::Opened::mode).
    mode_t openMode = 0;

    /// Makes `opened` the selector's open file in place of the one open so far (plug-ins and
    /// unit conversion as the selector is set), and keeps why it could not be read.
    static void Adopt(CVqFileSelectorDlg& s, const CString& path, CVqPendingOpen::Opened&& opened);
    /// The core check of the open file with the selected items into the message buffer, the
    /// reason of a file that could not be read as what the file has. 1 = valid.
    static int Check(CVqFileSelectorDlg& s);
    /// Check, then the pages, the host's own check, the messages and OK, as the classic dialog
    /// shows a file. 1 = the file may be confirmed.
    static int Show(CVqFileSelectorDlg& s, const CString& path);
    /// Takes the open of the file being read once it has answered by `deadline` and shows the
    /// file. -1 while it is still being read.
    static int TakeReading(CVqFileSelectorDlg& s, CVqPendingOpen::Clock::time_point deadline);
};
