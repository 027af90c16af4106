// The registry of resource modules and the current resource module.
#include "platform/ResourceModule.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One registered module: its key (name and language) and its table, whose text pointers refer to
// the caller's static data.
struct VqResourceModule {
    std::string name;
    std::string language;
    std::unordered_map<UINT, const char*> strings;
};

namespace {
// Each module has its own heap allocation, so handles stay valid when the vector grows; entries
// are only ever appended, so a handle lasts for the whole process.
std::vector<std::unique_ptr<VqResourceModule>>& Modules() {
    static std::vector<std::unique_ptr<VqResourceModule>> modules;
    return modules;
}
HINSTANCE g_current = nullptr;
}  // namespace

// Clears only the table; the module stays registered, so AfxFindResourceModule still finds it and
// registering again reuses this handle.
void AfxUnregisterResourceModule(HINSTANCE module) {
    if (module) module->strings.clear();
}

HINSTANCE AfxFindResourceModule(const char* name, const char* language) {
    if (!name || !language) return nullptr;
    for (auto& m : Modules())
        if (m->name == name && m->language == language) return m.get();
    return nullptr;
}

HINSTANCE AfxRegisterResourceModule(const char* name, const char* language,
                                    const VqStringEntry* strings, size_t count) {
    if (!name || !language) return nullptr;
    // Registering an existing name and language again replaces its table in place and keeps the
    // handle hosts may hold.
    HINSTANCE module = AfxFindResourceModule(name, language);
    if (!module) {
        Modules().push_back(std::make_unique<VqResourceModule>());
        module = Modules().back().get();
        module->name = name;
        module->language = language;
    }
    module->strings.clear();
    // A repeated id keeps the text of its last entry.
    for (size_t i = 0; i < count; ++i) module->strings[strings[i].id] = strings[i].text;
    return module;
}

const char* AfxGetResourceModuleLanguage(HINSTANCE module) {
    return module ? module->language.c_str() : "";
}

const char* AfxLoadResourceString(HINSTANCE module, UINT id) {
    if (!module) return nullptr;
    auto it = module->strings.find(id);
    return it == module->strings.end() ? nullptr : it->second;
}

HINSTANCE AfxGetResourceHandle() {
    return g_current;
}
void AfxSetResourceHandle(HINSTANCE module) {
    g_current = module;
}
