// SetupGridCtrl: shows a validation message buffer in a wxGrid.
#pragma once

#include <wx/grid.h>

#include "core/ValidationMessageBuffer.h"

/// Replaces the grid's whole content with the buffer's table: column 0 " Status " with a centred
/// check mark (bitmap 6610, verdict nonzero) or cross (bitmap 6608, verdict 0), column 1
/// "Constraints" with the texts; a header entry is one raised, button-face coloured row; a message
/// of n lines is n rows whose status cells form one covered cell. No row labels; read-only.
/// Column 1 is at least the grid's default column width. Texts come from the component's own
/// resource module, which is current for the duration of the call.
void SetupGridCtrl(const CValidationMessageBuffer& buffer, wxGrid* grid);

/// Makes the user's grid font (the language library's VqLangGetUserFont) the grid's cell and
/// label font.
void VqApplyUserGridFont(wxGrid* grid);
