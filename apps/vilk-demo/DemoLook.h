// How the demo's windows look in any theme: text colours that keep their contrast, and the
// columns of a grid of validation messages fitted to its width.
#pragma once

#include <wx/colour.h>
#include <wx/grid.h>

/// The colours of the demo's coloured texts.
enum class DemoTone { Success, Failure, Muted };

/// The colour of a `tone` text on `background`: green, red or the theme's grey text, darkened
/// or lightened as far as needed for a contrast of at least 4.5:1 (WCAG) against it.
wxColour DemoTextColour(DemoTone tone, const wxColour& background);

/// Makes the text columns of a grid the message buffer filled (SetupGridCtrl: status, text and
/// perhaps what the file has) wrap their texts. Call after each fill.
void DemoWrapMessageColumns(wxGrid* grid);
/// Shares the grid's width out: what the file has gets `foundWidth` (the width of its texts),
/// at most a third, the messages the rest; the rows grow to their wrapped texts.
void DemoFitMessageColumns(wxGrid* grid, int foundWidth);
