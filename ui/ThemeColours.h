// Text colours that read well in every desktop theme: a warning red and a success green derived
// from the theme's background, and black or white on a coloured cell, each with a contrast of at
// least 4.5:1 (the WCAG measure for normal text) against what it is drawn on.
#pragma once

#include <wx/colour.h>

class wxWindow;

/// The contrast every coloured text of the component reaches against its background.
constexpr double kVqTextContrast = 4.5;

/// Relative luminance of a colour (WCAG 2): 0 for black, 1 for white.
double VqRelativeLuminance(const wxColour& colour);
/// Contrast ratio of two colours (WCAG 2): from 1 (the same) to 21 (black on white).
double VqContrastRatio(const wxColour& a, const wxColour& b);

/// `colour` darkened (on a light background) or lightened (on a dark one) just enough to reach
/// `ratio` against `background`; unchanged when it reaches it already. Its hue stays; at worst it
/// becomes black or white, one of which reaches 4.5:1 on any background.
wxColour VqWithContrast(const wxColour& colour, const wxColour& background,
                        double ratio = kVqTextContrast);
/// Black or white, whichever reads better on `background` (a cell with a colour of its own).
wxColour VqTextColourOn(const wxColour& background);

/// The colour of a warning or refusal text on `background`: a red that reaches 4.5:1 against it.
wxColour VqErrorTextColour(const wxColour& background);
/// The colour of a text that reports success on `background`: a green that reaches 4.5:1.
wxColour VqSuccessTextColour(const wxColour& background);
/// A muted text (a hint, a placeholder) on `background`: the theme's grey text, darkened or
/// lightened until it reaches 4.5:1.
wxColour VqMutedTextColour(const wxColour& background);

/// The background a control's text is drawn on: its own when set, else its parent's, else the
/// theme's dialog background.
wxColour VqTextBackgroundOf(const wxWindow* window);
