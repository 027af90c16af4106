// The component's resources compiled into the program: one string table per language variant.
#pragma once

/// Registers the resource modules "VqVilkSelection" of every language variant with the platform
/// layer's resource registry. Safe to call more than once.
void VqVilkSelectionRegisterResources();
