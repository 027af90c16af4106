// The component's resources compiled into the program: one string table per language variant.
#pragma once

#include <cstddef>

/// Registers the resource modules "VqVilkSelection" of every language variant with the platform
/// layer's resource registry. Safe to call more than once.
void VqVilkSelectionRegisterResources();

/// Empties the string tables registered by VqVilkSelectionRegisterResources: their texts are
/// static data of the component, which is being unloaded. The handles stay valid.
void VqVilkSelectionUnregisterResources();

/// A text of a dialog template in one language variant: the caption (empty control name) or the
/// label of the control with that template name.
struct VqDialogText {
    unsigned templateId;
    const char* control;
    const char* text;
};

/// The template texts of language `language` that differ from the templates' own (English) texts;
/// `count` receives their number (0 for English or an unknown language).
const VqDialogText* VqVilkSelectionDialogTexts(const char* language, size_t* count);
