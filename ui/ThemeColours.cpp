// Theme-derived text colours with a guaranteed contrast.
#include "ui/ThemeColours.h"

#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

namespace {

/// One sRGB channel (0 to 255) in linear light.
double Linear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

/// `colour` mixed with `pole` (black or white) by `t`, 0 to 1.
wxColour Towards(const wxColour& colour, const wxColour& pole, double t) {
    auto mix = [t](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(std::lround(a + (b - a) * t));
    };
    return wxColour(mix(colour.Red(), pole.Red()), mix(colour.Green(), pole.Green()),
                    mix(colour.Blue(), pole.Blue()));
}

// The hues of the coloured texts before they are fitted to a background.
const wxColour kErrorHue(200, 0, 0);
const wxColour kSuccessHue(0, 140, 0);

}  // namespace

double VqRelativeLuminance(const wxColour& colour) {
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) +
           0.0722 * Linear(colour.Blue());
}

double VqContrastRatio(const wxColour& a, const wxColour& b) {
    const double la = VqRelativeLuminance(a), lb = VqRelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

wxColour VqWithContrast(const wxColour& colour, const wxColour& background, double ratio) {
    if (VqContrastRatio(colour, background) >= ratio) return colour;
    // Towards black when the colour is darker than the background and black reaches the ratio,
    // else towards the pole that stands further from the background; one of black and white
    // reaches at least 4.58:1 against any colour. The least step that reaches the ratio wins, so
    // the colour changes no more than it must.
    const bool darker = VqRelativeLuminance(colour) <= VqRelativeLuminance(background);
    wxColour pole = VqTextColourOn(background);
    if (darker && VqContrastRatio(*wxBLACK, background) >= ratio) pole = *wxBLACK;
    if (!darker && VqContrastRatio(*wxWHITE, background) >= ratio) pole = *wxWHITE;
    for (int step = 1; step < 255; ++step) {
        const wxColour fitted = Towards(colour, pole, step / 255.0);
        if (VqContrastRatio(fitted, background) >= ratio) return fitted;
    }
    return pole;
}

wxColour VqTextColourOn(const wxColour& background) {
    return VqContrastRatio(*wxBLACK, background) >= VqContrastRatio(*wxWHITE, background)
               ? *wxBLACK
               : *wxWHITE;
}

wxColour VqErrorTextColour(const wxColour& background) {
    return VqWithContrast(kErrorHue, background);
}

wxColour VqSuccessTextColour(const wxColour& background) {
    return VqWithContrast(kSuccessHue, background);
}

wxColour VqMutedTextColour(const wxColour& background) {
    return VqWithContrast(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), background);
}

wxColour VqTextBackgroundOf(const wxWindow* window) {
    for (const wxWindow* w = window; w; w = w->GetParent())
        if (w->UseBgCol() || w->IsTopLevel()) return w->GetBackgroundColour();
    return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}
