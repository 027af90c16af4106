// The component's own resource module: the language variant of its string table (and dialogs,
// images) that the language library chose when the component was loaded.
#pragma once

#include "platform/ResourceModule.h"

/// The component's resource module. Chosen when the component is loaded: its resources are
/// registered and the language library gives the user's language variant of "VqVilkSelection".
HINSTANCE VqGetComponentResourceHandle();
/// Replaces the component's resource module (a host or a test choosing another language variant).
void VqSetComponentResourceHandle(HINSTANCE module);

/// Makes the component's resource module current for the lifetime of the object and restores the
/// previous one afterwards.
class CVqComponentResourceScope : public CVqResourceSwitch {
public:
    CVqComponentResourceScope() : CVqResourceSwitch(VqGetComponentResourceHandle()) {}
};
