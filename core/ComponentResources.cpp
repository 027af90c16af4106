// The component's own resource module, set up when the component is loaded and released when it
// is unloaded.
#include "core/ComponentResources.h"

#include "libs/vqlang/VqLanguage.h"
#include "resources/VqVilkSelectionResources.h"

namespace {

HINSTANCE g_component = nullptr;

/// The component as a loaded library: when the library is loaded, its resources are registered
/// with the platform and the language library chooses the user's variant of them; when it is
/// unloaded (or the process ends), that variant is given back and the registered tables, whose
/// texts are the library's own static data, are forgotten, so that nothing in the platform
/// library points into a library that is gone.
struct CComponentModule {
    CComponentModule() { VqGetComponentResourceHandle(); }
    ~CComponentModule() {
        VqLangFreeResDll(g_component);
        g_component = nullptr;
        VqVilkSelectionUnregisterResources();
    }
    CComponentModule(const CComponentModule&) = delete;
    CComponentModule& operator=(const CComponentModule&) = delete;
} g_module;

}  // namespace

HINSTANCE VqGetComponentResourceHandle() {
    // Normally chosen at load time; a call from another library's start-up code, before this
    // library's own, chooses it then.
    if (!g_component) {
        VqVilkSelectionRegisterResources();
        g_component = VqLangLoadResDll("VqVilkSelection", 1);
    }
    return g_component;
}

void VqSetComponentResourceHandle(HINSTANCE module) {
    g_component = module;
}
