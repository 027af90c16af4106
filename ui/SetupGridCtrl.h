// SetupGridCtrl: shows a validation message buffer in a wxGrid.
#pragma once

#include <wx/grid.h>

#include "core/ValidationMessageBuffer.h"

/// Replaces the grid's whole content with the buffer's table: column 0 " Status " with a centred
/// check mark (bitmap 6610, verdict nonzero) or cross (bitmap 6608, verdict 0), column 1
/// "Constraints" with the texts, column 2 "In the file" with what the file has for each message
/// (beside the first line of a message of several lines); a header entry is one raised, button-
/// face coloured row; a message of n lines is n rows whose status cells form one covered cell.
/// No row labels; read-only. Column 1 is at least the grid's default column width. Texts come
/// from the component's own resource module, which is current for the duration of the call.
void SetupGridCtrl(const CValidationMessageBuffer& buffer, wxGrid* grid);

/// The column titles of a grid of messages (and no row labels), also for a grid that has no
/// messages yet: it is headed as one, not with the toolkit's spreadsheet letters.
void VqSetMessageGridLabels(wxGrid* grid);

/// Wraps the texts of a grid of messages at `textWidth` pixels (the message column; what the
/// file has wraps at its column's width) and makes each row as high as its text.
void VqWrapMessageTexts(wxGrid* grid, int textWidth);

/// Keyboard use of a grid among a dialog's controls: Tab and Shift+Tab leave the grid for the
/// next or previous control wherever its cursor stands (the arrow keys move the cursor inside);
/// the cursor cell is framed while the grid has the focus, read-only cells as well. A second
/// call changes nothing.
void VqSetGridKeyboard(wxGrid* grid);

/// Makes the user's grid font (the language library's VqLangGetUserFont) the grid's cell and
/// label font.
void VqApplyUserGridFont(wxGrid* grid);
