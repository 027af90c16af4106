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

/// Fits the columns of a grid of messages to the grid's width, so that none is cut off and none
/// scrolls sideways: the status column keeps its width, the text column and "In the file" share
/// the rest (what the file has at its full width when the texts leave room for it, else at least
/// a third), each column at least as wide as its heading. Texts wrap at their column's width and
/// each row is as high as its texts, never lower than a row of the status images.
void VqFitMessageColumns(wxGrid* grid);
/// Fits the columns now and again whenever the grid's size changes. A second call changes
/// nothing more.
void VqKeepMessageColumnsFitted(wxGrid* grid);

/// Keyboard use of a grid among a dialog's controls: Tab and Shift+Tab leave the grid for the
/// next or previous control wherever its cursor stands (the arrow keys move the cursor inside);
/// the cursor cell is framed while the grid has the focus, read-only cells as well. A second
/// call changes nothing.
void VqSetGridKeyboard(wxGrid* grid);

/// Makes the user's grid font (the language library's VqLangGetUserFont) the grid's cell and
/// label font.
void VqApplyUserGridFont(wxGrid* grid);
