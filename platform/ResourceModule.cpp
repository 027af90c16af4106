// The registry of resource modules and the current resource module.
#include "platform/ResourceModule.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct VqResourceModule {
    std::string name;
    std::string language;
    std::map<UINT, const char*> strings;
    std::map<std::string, std::pair<const void*, size_t>> data;
};

namespace {
std::vector<std::unique_ptr<VqResourceModule>>& Modules() {
    static std::vector<std::unique_ptr<VqResourceModule>> modules;
    return modules;
}
HINSTANCE g_current = nullptr;
}  // namespace

HINSTANCE AfxFindResourceModule(const char* name, const char* language) {
    if (!name || !language) return nullptr;
    for (auto& m : Modules())
        if (m->name == name && m->language == language) return m.get();
    return nullptr;
}

HINSTANCE AfxRegisterResourceModule(const char* name, const char* language,
                                    const VqStringEntry* strings, size_t count) {
    if (!name || !language) return nullptr;
    HINSTANCE module = AfxFindResourceModule(name, language);
    if (!module) {
        Modules().push_back(std::make_unique<VqResourceModule>());
        module = Modules().back().get();
        module->name = name;
        module->language = language;
    }
    module->strings.clear();
    for (size_t i = 0; i < count; ++i) module->strings[strings[i].id] = strings[i].text;
    return module;
}

BOOL AfxAddResourceData(HINSTANCE module, const char* resourceName, const void* data, size_t size) {
    if (!module || !resourceName) return FALSE;
    module->data[resourceName] = {data, size};
    return TRUE;
}

const char* AfxGetResourceModuleName(HINSTANCE module) {
    return module ? module->name.c_str() : "";
}

const char* AfxGetResourceModuleLanguage(HINSTANCE module) {
    return module ? module->language.c_str() : "";
}

const char* AfxLoadResourceString(HINSTANCE module, UINT id) {
    if (!module) return nullptr;
    auto it = module->strings.find(id);
    return it == module->strings.end() ? nullptr : it->second;
}

const void* AfxLoadResourceData(HINSTANCE module, const char* resourceName, size_t* size) {
    if (size) *size = 0;
    if (!module || !resourceName) return nullptr;
    auto it = module->data.find(resourceName);
    if (it == module->data.end()) return nullptr;
    if (size) *size = it->second.second;
    return it->second.first;
}

HINSTANCE AfxGetResourceHandle() {
    return g_current;
}
void AfxSetResourceHandle(HINSTANCE module) {
    g_current = module;
}
