// The component's own resource module.
#include "core/ComponentResources.h"

#include "libs/vqlang/VqLanguage.h"
#include "resources/VqVilkSelectionResources.h"

namespace {
HINSTANCE g_component = nullptr;
}

HINSTANCE VqGetComponentResourceHandle() {
    if (!g_component) {
        VqVilkSelectionRegisterResources();
        g_component = VqLangLoadResDll("VqVilkSelection");
    }
    return g_component;
}

void VqSetComponentResourceHandle(HINSTANCE module) {
    g_component = module;
}
