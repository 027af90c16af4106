// CVqSelectorWindow: the classic selector dialog as the selector sees it. The user-interface
// library implements it; the selector's dialog logic reaches the window only through it, so the
// selector itself links no GUI toolkit.
#pragma once

#include "core/ValidationMessageBuffer.h"
#include "core/pexa/pexa.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Types.h"

/// The window of the classic dialog: a file chooser with a property sheet of information pages
/// below it and the OK and Cancel buttons.
class CVqSelectorWindow {
public:
    virtual ~CVqSelectorWindow() = default;

    /// Creates the sheet with the select item page (only when `selectItemPage` is nonzero), then
    /// the period, item info and constraints pages. 1 = done; on failure the window has told the
    /// user and goes on without the sheet.
    virtual int CreateSheet(int selectItemPage) = 0;
    /// Tells the select item, item info and period pages about a new file (or none), in this
    /// order.
    virtual void UpdatePages(VilkHeader* header) = 0;
    /// The file chosen is still being read (its open has not answered): the pages say so and
    /// show nothing of a file. The window then polls CVqSelectorAccess::FinishFileRead, which
    /// shows the file once it has answered.
    virtual void ShowFileReading() = 0;
    /// Shows the messages of a validation on the constraints page.
    virtual void ShowValidationMessages(CValidationMessageBuffer* buffer) = 0;
    /// The select item page's current choice. 0, `items` untouched, when there is no such page.
    virtual int GetSelectedItemNumbers(CUIntArray* items) = 0;
    /// Enables or disables the OK button.
    virtual void EnableOK(int enable) = 0;
    /// Full path of the chooser's current selection; empty when nothing is selected.
    virtual CString GetFilePath() = 0;
    /// IDOK: confirm the current file (the dialog closes when the selector accepts it);
    /// IDCANCEL: close the dialog.
    virtual void SendCommand(UINT id) = 0;
};
