// How the component's grids look and behave: the columns, headings and wrapped texts of a grid of
// validation messages (filled by CValidationMessageBuffer::SetupGridCtrl), keyboard use among a
// dialog's controls and the user's font.
#pragma once

#include <wx/grid.h>

/// The columns of a grid of messages. The found column ("In the file": what the file has for the
/// message) exists only when some message of the shown buffer has such a text.
enum VqMessageGridColumn { kMessageStatusCol = 0, kMessageTextCol = 1, kMessageFoundCol = 2 };

/// The column titles of a grid of messages (and no row labels), also for a grid that has no
/// messages yet: it is headed as one, not with the toolkit's spreadsheet letters.
void VqSetMessageGridLabels(wxGrid* grid);

/// Wraps the texts of a grid of messages at `textWidth` pixels (the message column; what the
/// file has, when the grid has that column, wraps at its column's width) and makes each row as
/// high as its text.
void VqWrapMessageTexts(wxGrid* grid, int textWidth);

/// Keyboard use of a grid among a dialog's controls: Tab and Shift+Tab leave the grid for the
/// next or previous control wherever its cursor stands (the arrow keys move the cursor inside);
/// the cursor cell is framed while the grid has the focus, read-only cells as well. A second
/// call changes nothing.
void VqSetGridKeyboard(wxGrid* grid);

/// Makes the user's grid font (the language library's VqLangGetUserFont) the grid's cell and
/// label font.
void VqApplyUserGridFont(wxGrid* grid);
